# CSV import of large address lists through the shared library as shipped,
# side by side with libcsv and Python's csv module reading the same file in
# the same run. Each contender is a process of its own, so that its peak
# memory is its own.
find_path(LIBCSV_INCLUDE_DIR csv.h REQUIRED)
find_library(LIBCSV_LIBRARY csv REQUIRED)

add_executable(csv_bench_trellis ${CMAKE_CURRENT_LIST_DIR}/csv_bench_trellis.cpp)
target_link_libraries(csv_bench_trellis PRIVATE trellis)

add_executable(csv_bench_libcsv ${CMAKE_CURRENT_LIST_DIR}/csv_bench_libcsv.cpp)
target_include_directories(csv_bench_libcsv PRIVATE ${LIBCSV_INCLUDE_DIR})
target_link_libraries(csv_bench_libcsv PRIVATE ${LIBCSV_LIBRARY})

add_executable(csv_bench ${CMAKE_CURRENT_LIST_DIR}/csv_bench.cpp)
target_link_libraries(csv_bench PRIVATE bench_process benchmark::benchmark)
add_dependencies(csv_bench csv_bench_trellis csv_bench_libcsv)
