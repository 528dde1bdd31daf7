# Buffer encoding: Abif_Encode / Abif_Decode through the shared library as
# shipped, side by side with OpenSSL's and libgcrypt's Blowfish in the same
# run, and called from code built for AVX2.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GCRYPT REQUIRED IMPORTED_TARGET libgcrypt)

add_executable(cipher_bench ${CMAKE_CURRENT_LIST_DIR}/cipher_bench.cpp)
target_link_libraries(cipher_bench PRIVATE trellis OpenSSL::Crypto PkgConfig::GCRYPT benchmark::benchmark_main)

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  # A caller built for AVX2 that leaves the upper YMM state dirty when it
  # calls: -mno-vzeroupper keeps the compiler from cleaning it up first.
  add_library(cipher_bench_avx_caller OBJECT ${CMAKE_CURRENT_LIST_DIR}/cipher_avx_caller.cpp)
  target_compile_options(cipher_bench_avx_caller PRIVATE -mavx2 -mno-vzeroupper)
  target_include_directories(cipher_bench_avx_caller PRIVATE ${PROJECT_SOURCE_DIR}/include)
  target_sources(cipher_bench PRIVATE $<TARGET_OBJECTS:cipher_bench_avx_caller>)
  target_compile_definitions(cipher_bench PRIVATE TRELLIS_BENCH_AVX_CALLER)
endif()
