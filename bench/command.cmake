# The karvo commands timed as processes, on synthetic files written by the benchmark.
if(TARGET karvo_cli)
  karvo_benchmark(command_bench command_bench.cpp synthetic_games.cpp)
  target_link_libraries(command_bench PRIVATE karvo_play)
  target_compile_definitions(command_bench PRIVATE KARVO_PROGRAM="$<TARGET_FILE:karvo_cli>")
  add_dependencies(command_bench karvo_cli)
endif()
