# The trellis command's PC-fax address book file and CSV export actions;
# gad_peer holds the file from another process for the "in use" case.
add_test(NAME file_cli
         COMMAND trellis_test_env bash ${CMAKE_CURRENT_LIST_DIR}/file_cli_test.sh $<TARGET_FILE:trellis_cli> $<TARGET_FILE:gad_peer>)
set_tests_properties(file_cli PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
