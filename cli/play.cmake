# karvo's ticket commands: tickets import / export / list, check, filter, prizes, and wheel.
list(APPEND KARVO_CLI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/play_commands.cpp ${CMAKE_CURRENT_LIST_DIR}/wheel_commands.cpp
     ${CMAKE_CURRENT_LIST_DIR}/ticket_loading.cpp
     ${CMAKE_CURRENT_LIST_DIR}/filter_commands.cpp ${CMAKE_CURRENT_LIST_DIR}/filter_options.cpp
     ${CMAKE_CURRENT_LIST_DIR}/prize_commands.cpp)
list(APPEND KARVO_CLI_LIBRARIES karvo_play)
