# Writers of every kind of file killed at random moments by a test that then
# reads what they left, and the clean-up of their temporary files.
add_executable(writer_peer ${CMAKE_CURRENT_LIST_DIR}/writer_peer.cpp)
target_link_libraries(writer_peer PRIVATE trellis_backup trellis_export skoldrin_sim_core)

add_executable(writer_kill_test ${CMAKE_CURRENT_LIST_DIR}/writer_kill_test.cpp)
target_link_libraries(writer_kill_test PRIVATE trellis_testing GTest::gtest_main)
target_compile_definitions(writer_kill_test PRIVATE WRITER_PEER_PATH="$<TARGET_FILE:writer_peer>")
add_dependencies(writer_kill_test writer_peer)
gtest_discover_tests(writer_kill_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
