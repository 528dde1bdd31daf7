# The trellis command's help, version, exit codes, JSON errors, standard
# input and output, messages and bash completion.
add_test(NAME cli_usage
         COMMAND trellis_test_env bash ${CMAKE_CURRENT_LIST_DIR}/cli_usage_test.sh $<TARGET_FILE:trellis_cli>
                 $<TARGET_FILE:skoldrin_sim> ${PROJECT_SOURCE_DIR}/tools/cli/trellis.bash-completion)
set_tests_properties(cli_usage PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
