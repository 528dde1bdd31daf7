# The trellis command's import: its arguments, and the refusal without a
# display.
trellis_script_test(import_cli SCRIPT ${CMAKE_CURRENT_LIST_DIR}/import_cli_test.sh ARGS $<TARGET_FILE:trellis_cli>)
# The wizard through the command on a real X server, driven by xdotool.
trellis_script_test(import_x11 SCRIPT ${CMAKE_CURRENT_LIST_DIR}/import_x11_test.sh ARGS $<TARGET_FILE:trellis_cli>
                    TIMEOUT 240 LABELS x11)
# Whether the Thunderbird source can be used, as the library tells the command.
trellis_script_test(import_sources_cli SCRIPT ${CMAKE_CURRENT_LIST_DIR}/import_sources_cli_test.sh
                    ARGS $<TARGET_FILE:trellis_cli>)
