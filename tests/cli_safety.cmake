# The trellis command's refusals and failures against the simulated device:
# nothing it refuses or fails to do changes a file or the device.
# CLI_SAFETY_SEEDS: how many random books go device -> JSON -> device. Under
# the sanitizers each round costs a few seconds of command starts and the
# rounds differ only in their data, so two are enough there.
if(TRELLIS_SANITIZE)
  set(cli_safety_seeds 2)
else()
  set(cli_safety_seeds 5)
endif()
trellis_script_test(cli_safety SCRIPT ${CMAKE_CURRENT_LIST_DIR}/cli_safety_test.sh
                    ARGS $<TARGET_FILE:trellis_cli> $<TARGET_FILE:skoldrin_sim>
                    ENVIRONMENT CLI_SAFETY_SEEDS=${cli_safety_seeds})
