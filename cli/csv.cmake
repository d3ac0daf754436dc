# karvo's CSV commands: csv inspect / import / update.
list(APPEND KARVO_CLI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/csv_commands.cpp)
