# CSV export through the public API: libtrellis.so loaded with dlopen writes
# files that are compared byte for byte with hand-made ones in data/csv.
add_executable(csv_export_api_test ${CMAKE_CURRENT_LIST_DIR}/csv_export_api_test.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp)
target_include_directories(csv_export_api_test PRIVATE ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(csv_export_api_test PRIVATE TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>"
                           CSV_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/data/csv")
# The platform's file class plays the other program that holds the file open.
target_link_libraries(csv_export_api_test PRIVATE trellis_platform trellis_testing GTest::gtest_main ${CMAKE_DL_LIBS})
add_dependencies(csv_export_api_test trellis)
gtest_discover_tests(csv_export_api_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
