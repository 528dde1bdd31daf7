# The library's file writers against injected faults of the machine (I/O
# errors, a full disk, short writes, failed syncs and renames) at every call.
trellis_test_program(file_faults_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/file_faults_test.cpp
                     LINKS trellis_addrfile trellis_backup trellis_export trellis_testing
                     INCLUDES ${CMAKE_CURRENT_LIST_DIR})
