# Benchmarks of the analysis model: combinations and the rank history on synthetic 65,535-draw games, each
# against its reference version on a reduced size.
karvo_benchmark(analysis_bench analysis_bench.cpp)
target_link_libraries(analysis_bench PRIVATE karvo_analysis karvo_analysis_reference)

# The General Statistics and Number Cycle windows on the 65,535-draw keno-like game. Runs offscreen.
if(KARVO_BUILD_UI)
  karvo_benchmark(statistics_windows_bench ${CMAKE_CURRENT_LIST_DIR}/statistics_windows_bench.cpp
                  ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp ${CMAKE_CURRENT_LIST_DIR}/window_bench_main.cpp)
  target_include_directories(statistics_windows_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(statistics_windows_bench PRIVATE karvo_shell_ui karvo_play)
  target_compile_definitions(statistics_windows_bench PRIVATE KARVO_SAMPLE_DIR="${KARVO_SAMPLE_DIR}")
endif()
