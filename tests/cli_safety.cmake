# The trellis command's refusals and failures against the simulated device:
# nothing it refuses or fails to do changes a file or the device.
add_test(NAME cli_safety
         COMMAND trellis_test_env bash ${CMAKE_CURRENT_LIST_DIR}/cli_safety_test.sh $<TARGET_FILE:trellis_cli> $<TARGET_FILE:skoldrin_sim>)
set_tests_properties(cli_safety PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
