# The device jobs against the simulated device. The job tests beside the
# code (device_test) load the simulated driver the build made.
if(TARGET device_test)
  target_compile_definitions(device_test PRIVATE SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>")
  add_dependencies(device_test skoldrin_sim)
endif()
