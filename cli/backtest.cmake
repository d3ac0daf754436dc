# karvo backtest: rules for picking numbers walked over the past draws against random portfolios.
list(APPEND KARVO_CLI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/backtest_commands.cpp)
list(APPEND KARVO_CLI_LIBRARIES karvo_play)
