karvo_benchmark(play_bench ${CMAKE_CURRENT_LIST_DIR}/play_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/synthetic_games.cpp)
target_link_libraries(play_bench PRIVATE karvo_play)
