# The trellis command killed at random moments while it writes to the
# simulated device, by every signal that stops a program.
add_executable(device_write_kill_test ${CMAKE_CURRENT_LIST_DIR}/device_write_kill_test.cpp)
target_link_libraries(device_write_kill_test PRIVATE trellis_testing GTest::gtest_main)
target_compile_definitions(device_write_kill_test PRIVATE TRELLIS_CLI_PATH="$<TARGET_FILE:trellis_cli>"
                           SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>")
add_dependencies(device_write_kill_test trellis_cli skoldrin_sim)
# DEVICE_KILL_RUNS: how many kills. Under the sanitizers every command start
# costs about a second and the runs differ only in their moment, so fewer.
if(TRELLIS_SANITIZE)
  set(device_kill_runs 24)
else()
  set(device_kill_runs 36)
endif()
gtest_discover_tests(device_write_kill_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT
                     "QT_QPA_PLATFORM=offscreen;DEVICE_KILL_RUNS=${device_kill_runs};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
