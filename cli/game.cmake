# karvo's game file commands: import, export, list, info.
list(APPEND KARVO_CLI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_commands.cpp)
