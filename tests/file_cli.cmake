# The trellis command's PC-fax address book file and CSV export actions;
# gad_peer holds the file from another process for the "in use" case.
trellis_script_test(file_cli SCRIPT ${CMAKE_CURRENT_LIST_DIR}/file_cli_test.sh
                    ARGS $<TARGET_FILE:trellis_cli> $<TARGET_FILE:gad_peer>)
