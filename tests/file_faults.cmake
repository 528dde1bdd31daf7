# The library's file writers against injected faults of the machine (I/O
# errors, a full disk, short writes, failed syncs and renames) at every call.
add_executable(file_faults_test ${CMAKE_CURRENT_LIST_DIR}/file_faults_test.cpp)
target_include_directories(file_faults_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(file_faults_test PRIVATE trellis_addrfile trellis_backup trellis_export trellis_testing
                                               GTest::gtest_main)
gtest_discover_tests(file_faults_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
