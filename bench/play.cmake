karvo_benchmark(play_bench ${CMAKE_CURRENT_LIST_DIR}/play_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp)
target_link_libraries(play_bench PRIVATE karvo_play)
karvo_benchmark(wheel_bench ${CMAKE_CURRENT_LIST_DIR}/wheel_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp)
target_link_libraries(wheel_bench PRIVATE karvo_play)
karvo_benchmark(wheel_search_bench ${CMAKE_CURRENT_LIST_DIR}/wheel_search_bench.cpp)
target_link_libraries(wheel_search_bench PRIVATE karvo_play)

# The PlayBox's list of 20,000 tickets: building its text, showing it, and scrolling it; the Winners Circle's
# check of them over 65,535 draws. Runs offscreen.
if(KARVO_BUILD_UI)
  karvo_benchmark(play_window_bench ${CMAKE_CURRENT_LIST_DIR}/play_window_bench.cpp
                  ${CMAKE_CURRENT_LIST_DIR}/window_bench_main.cpp ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp)
  target_include_directories(play_window_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(play_window_bench PRIVATE karvo_shell_ui Qt6::Test)
endif()
karvo_benchmark(filter_bench ${CMAKE_CURRENT_LIST_DIR}/filter_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp)
target_link_libraries(filter_bench PRIVATE karvo_play)
karvo_benchmark(backtest_bench ${CMAKE_CURRENT_LIST_DIR}/backtest_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp)
target_link_libraries(backtest_bench PRIVATE karvo_play)
# The backtest's calibration on many simulated histories (a tool, not a benchmark).
add_executable(backtest_calibration ${CMAKE_CURRENT_LIST_DIR}/backtest_calibration.cpp)
target_include_directories(backtest_calibration PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(backtest_calibration PRIVATE karvo_play)
karvo_warnings(backtest_calibration)

# A list of 20,000 tickets made into a PDF: its lines, its pages, both. Runs offscreen.
if(KARVO_BUILD_UI)
  karvo_benchmark(print_bench ${CMAKE_CURRENT_LIST_DIR}/print_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/window_bench_main.cpp
                  ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp)
  target_link_libraries(print_bench PRIVATE karvo_print karvo_play karvo Qt6::Widgets)
endif()
# What a ticket set is worth: the exact count over every draw, and the sampled one.
karvo_benchmark(worth_bench ${CMAKE_CURRENT_LIST_DIR}/worth_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp)
target_link_libraries(worth_bench PRIVATE karvo_play)
