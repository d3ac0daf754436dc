# The Total/Odd/Even and combination windows' own paths beside the model computations they drive.
# They are made over the window tests' own fixture (tests/analysis_ui), hence the tests folder and Qt Test.
if(KARVO_BUILD_UI)
  karvo_benchmark(combination_windows_bench combination_windows_bench.cpp synthetic_games.cpp window_bench_main.cpp)
  target_include_directories(combination_windows_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(combination_windows_bench PRIVATE karvo_shell_ui Qt6::Test)
endif()
