# The game program's start: from creating the GameBox to the first painted list of a full game.
if(KARVO_BUILD_UI)
  karvo_benchmark(shell_bench shell_bench.cpp window_bench_main.cpp)
  target_include_directories(shell_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(shell_bench PRIVATE karvo_shell_ui)
endif()
