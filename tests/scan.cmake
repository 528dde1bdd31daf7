# quorin-scan on PATH with stand-ins for the scanning applications, and its
# message box on Xvfb.
add_test(NAME quorin_scan COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/quorin_scan_test.sh $<TARGET_FILE:quorin_scan>)
set_tests_properties(quorin_scan PROPERTIES TIMEOUT 120 ENVIRONMENT
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
