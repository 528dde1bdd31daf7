# The device link through the real path: CDevCtrl loads the simulated
# SKOLDRIN.so from a temporary Windows directory and talks to it.

# A driver library that lacks "StiGetStatus", to show it is refused.
add_library(skoldrin_incomplete SHARED ${CMAKE_CURRENT_LIST_DIR}/device_incomplete_driver.c)
set_target_properties(skoldrin_incomplete PROPERTIES OUTPUT_NAME skoldrin_incomplete
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/lib)

trellis_test_program(device_sim_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_sim_test.cpp
                     LINKS trellis_device trellis_testing DEPENDS skoldrin_sim skoldrin_incomplete
                     DEFINITIONS SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>"
                                 SKOLDRIN_INCOMPLETE_PATH="$<TARGET_FILE:skoldrin_incomplete>")
