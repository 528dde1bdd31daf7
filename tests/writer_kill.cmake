# Writers of every kind of file killed at random moments by a test that then
# reads what they left, and the clean-up of their temporary files.
add_executable(writer_peer ${CMAKE_CURRENT_LIST_DIR}/writer_peer.cpp)
target_link_libraries(writer_peer PRIVATE trellis_backup trellis_export skoldrin_sim_core)

trellis_test_program(writer_kill_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/writer_kill_test.cpp
                     LINKS trellis_testing DEPENDS writer_peer DEFINITIONS WRITER_PEER_PATH="$<TARGET_FILE:writer_peer>")
