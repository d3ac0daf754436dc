# karvo's statistics commands: stats, combos, toe, cycles, pair, evidence.
list(APPEND KARVO_CLI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/analysis_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/evidence_command.cpp)
list(APPEND KARVO_CLI_LIBRARIES karvo_analysis)
