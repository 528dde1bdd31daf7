# Writers of every kind of file killed at random moments by a test that then
# reads what they left, and the clean-up of their temporary files.
add_executable(writer_peer ${CMAKE_CURRENT_LIST_DIR}/writer_peer.cpp)
target_link_libraries(writer_peer PRIVATE trellis_backup trellis_export skoldrin_sim_core)

trellis_test_program(writer_kill_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/writer_kill_test.cpp
                     LINKS trellis_testing DEPENDS writer_peer DEFINITIONS WRITER_PEER_PATH="$<TARGET_FILE:writer_peer>")

# The trellis command killed at random moments while it writes a file, by
# every signal that ends a program cleanly. CLI_KILL_RUNS: runs of each of
# its seven writes; under the sanitizers every command start costs about a
# second, so fewer.
if(TRELLIS_SANITIZE)
  set(cli_kill_runs 8)
else()
  set(cli_kill_runs 16)
endif()
trellis_test_program(cli_file_kill_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_file_kill_test.cpp
                     LINKS trellis_testing DEPENDS trellis_cli
                     DEFINITIONS TRELLIS_CLI_PATH="$<TARGET_FILE:trellis_cli>" ENVIRONMENT CLI_KILL_RUNS=${cli_kill_runs})
