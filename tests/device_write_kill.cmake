# The trellis command killed at random moments while it writes to the
# simulated device, by every signal that stops a program.
# DEVICE_KILL_RUNS: how many kills. Under the sanitizers every command start
# costs about a second and the runs differ only in their moment, so fewer.
if(TRELLIS_SANITIZE)
  set(device_kill_runs 24)
else()
  set(device_kill_runs 36)
endif()
trellis_test_program(device_write_kill_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_write_kill_test.cpp
                     LINKS trellis_testing DEPENDS trellis_cli skoldrin_sim
                     DEFINITIONS TRELLIS_CLI_PATH="$<TARGET_FILE:trellis_cli>" SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>"
                     ENVIRONMENT DEVICE_KILL_RUNS=${device_kill_runs})
