# The trellis command's help, version, exit codes, JSON errors, standard
# input and output, messages and bash completion.
trellis_script_test(cli_usage SCRIPT ${CMAKE_CURRENT_LIST_DIR}/cli_usage_test.sh
                    ARGS $<TARGET_FILE:trellis_cli> $<TARGET_FILE:skoldrin_sim>
                         ${PROJECT_SOURCE_DIR}/tools/cli/trellis.bash-completion)
