# Files far larger than any file of their kind, through the loaded library
# and the trellis command: refused by their size before they are read.
trellis_test_program(size_limits_api_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/size_limits_api_test.cpp ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp
  LINKS trellis_testing ${CMAKE_DL_LIBS} INCLUDES ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}
  DEFINITIONS TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>" SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>"
  DEPENDS trellis skoldrin_sim)
trellis_script_test(size_limits_cli SCRIPT ${CMAKE_CURRENT_LIST_DIR}/size_limits_cli_test.sh
                    ARGS $<TARGET_FILE:trellis_cli> $<TARGET_FILE:skoldrin_sim>)
