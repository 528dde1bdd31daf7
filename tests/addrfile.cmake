# The address book file between processes: a second process holds lock
# handles, writes books and is killed in the middle of a write.
add_executable(gad_peer ${CMAKE_CURRENT_LIST_DIR}/gad_peer.cpp)
target_link_libraries(gad_peer PRIVATE trellis_addrfile)

add_executable(addrfile_process_test ${CMAKE_CURRENT_LIST_DIR}/addrfile_process_test.cpp)
target_link_libraries(addrfile_process_test PRIVATE trellis_addrfile trellis_testing GTest::gtest_main)
target_compile_definitions(addrfile_process_test PRIVATE GAD_PEER_PATH="$<TARGET_FILE:gad_peer>")
add_dependencies(addrfile_process_test gad_peer)
gtest_discover_tests(addrfile_process_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
