# CSV import of a large file, side by side with Python's csv module reading
# the same file in the same run.
add_executable(csv_bench ${CMAKE_CURRENT_LIST_DIR}/csv_bench.cpp)
target_link_libraries(csv_bench PRIVATE trellis_import bench_process benchmark::benchmark)
