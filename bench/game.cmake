# The game model: loading and checking a full game, importing and exporting its text.
karvo_benchmark(game_bench game_bench.cpp)
target_link_libraries(game_bench PRIVATE karvo_game)
