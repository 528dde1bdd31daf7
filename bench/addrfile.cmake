# The address book file read and written through the shared library as
# shipped, each beside the plain file system calls for the same bytes.
add_executable(addrfile_bench ${CMAKE_CURRENT_LIST_DIR}/addrfile_bench.cpp)
target_link_libraries(addrfile_bench PRIVATE trellis benchmark::benchmark)
