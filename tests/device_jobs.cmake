# The device jobs against the simulated device. The job tests beside the
# code (device_test) load the simulated driver the build made.
if(TARGET device_test)
  target_compile_definitions(device_test PRIVATE SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>")
  add_dependencies(device_test skoldrin_sim)
endif()

# The four AbifDevice_ functions through the loaded library, against the
# simulated device, with the library's dialogs answered by the test.
trellis_test_program(device_jobs_api_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_jobs_api_test.cpp ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp
  LINKS trellis_testing ${CMAKE_DL_LIBS} INCLUDES ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}
  DEFINITIONS TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>" SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>"
  DEPENDS trellis skoldrin_sim)

# The trellis command's device actions against the simulated device.
trellis_script_test(device_cli SCRIPT ${CMAKE_CURRENT_LIST_DIR}/device_cli_test.sh
                    ARGS $<TARGET_FILE:trellis_cli> $<TARGET_FILE:skoldrin_sim>)

# The trellis command's device write when the replies go bad after the
# write is out, at every command from the first write packet on.
trellis_script_test(device_write_faults SCRIPT ${CMAKE_CURRENT_LIST_DIR}/device_write_faults_test.sh
                    ARGS $<TARGET_FILE:trellis_cli> $<TARGET_FILE:skoldrin_sim>)

# Every device job against a device that answers noise, half a reply or
# nothing from any of its commands on, through the loaded library and the
# trellis command.
trellis_test_program(device_faults_api_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_faults_api_test.cpp ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp
  LINKS trellis_testing ${CMAKE_DL_LIBS} INCLUDES ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}
  DEFINITIONS TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>" SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>"
              TRELLIS_CLI_PATH="$<TARGET_FILE:trellis_cli>"
  DEPENDS trellis skoldrin_sim trellis_cli)
