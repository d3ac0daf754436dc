# Benchmarks of the analysis model: combinations and the rank history on synthetic 65,535-draw games, each
# against its reference version on a reduced size.
karvo_benchmark(analysis_bench analysis_bench.cpp)
target_link_libraries(analysis_bench PRIVATE karvo_analysis karvo_analysis_reference)
