# Address sources: a large vCard file read into the source beside Python's
# vobject reading the same file, and a large Thunderbird address book.
add_executable(sources_bench ${CMAKE_CURRENT_LIST_DIR}/sources_bench.cpp)
target_link_libraries(sources_bench PRIVATE trellis_sources bench_process benchmark::benchmark)
