add_executable(addrfile_bench ${CMAKE_CURRENT_LIST_DIR}/addrfile_bench.cpp)
target_link_libraries(addrfile_bench PRIVATE trellis_addrfile benchmark::benchmark_main)
