# The address book file between processes: a second process holds lock
# handles, writes books and is killed in the middle of a write.
add_executable(gad_peer ${CMAKE_CURRENT_LIST_DIR}/gad_peer.cpp)
target_link_libraries(gad_peer PRIVATE trellis_addrfile)

trellis_test_program(addrfile_process_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/addrfile_process_test.cpp
                     LINKS trellis_addrfile trellis_testing DEPENDS gad_peer
                     DEFINITIONS GAD_PEER_PATH="$<TARGET_FILE:gad_peer>")
