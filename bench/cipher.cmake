# Buffer encoding: throughput of Abif_Encode / Abif_Decode and the fixed cost
# of the key schedule that every call pays, and a run against OpenSSL.
add_executable(cipher_bench ${CMAKE_CURRENT_LIST_DIR}/cipher_bench.cpp)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
target_link_libraries(cipher_bench PRIVATE trellis_core OpenSSL::Crypto benchmark::benchmark_main)
