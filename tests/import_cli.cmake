# The trellis command's import: its arguments, and the refusal without a
# display.
add_test(NAME import_cli COMMAND trellis_test_env bash ${CMAKE_CURRENT_LIST_DIR}/import_cli_test.sh $<TARGET_FILE:trellis_cli>)
set_tests_properties(import_cli PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
# The wizard through the command on a real X server, driven by xdotool.
add_test(NAME import_x11 COMMAND trellis_test_env bash ${CMAKE_CURRENT_LIST_DIR}/import_x11_test.sh $<TARGET_FILE:trellis_cli>)
set_tests_properties(import_x11 PROPERTIES TIMEOUT 240
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
# Whether the Thunderbird source can be used, as the library tells the command.
add_test(NAME import_sources_cli
         COMMAND trellis_test_env bash ${CMAKE_CURRENT_LIST_DIR}/import_sources_cli_test.sh $<TARGET_FILE:trellis_cli>)
set_tests_properties(import_sources_cli PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
