# The device jobs against the simulated device. The job tests beside the
# code (device_test) load the simulated driver the build made.
if(TARGET device_test)
  target_compile_definitions(device_test PRIVATE SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>")
  add_dependencies(device_test skoldrin_sim)
endif()

# The four AbifDevice_ functions through the loaded library, against the
# simulated device, with the library's dialogs answered by the test.
add_executable(device_jobs_api_test ${CMAKE_CURRENT_LIST_DIR}/device_jobs_api_test.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp)
target_include_directories(device_jobs_api_test PRIVATE ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(device_jobs_api_test PRIVATE TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>"
                           SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>")
target_link_libraries(device_jobs_api_test PRIVATE trellis_testing GTest::gtest_main ${CMAKE_DL_LIBS})
add_dependencies(device_jobs_api_test trellis skoldrin_sim)
gtest_discover_tests(device_jobs_api_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The trellis command's device actions against the simulated device.
add_test(NAME device_cli
         COMMAND trellis_test_env bash ${CMAKE_CURRENT_LIST_DIR}/device_cli_test.sh $<TARGET_FILE:trellis_cli> $<TARGET_FILE:skoldrin_sim>)
set_tests_properties(device_cli PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")

# Every device job against a device that answers noise, half a reply or
# nothing from any of its commands on, through the loaded library and the
# trellis command.
add_executable(device_faults_api_test ${CMAKE_CURRENT_LIST_DIR}/device_faults_api_test.cpp
                                      ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp)
target_include_directories(device_faults_api_test PRIVATE ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(device_faults_api_test PRIVATE TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>"
                           SKOLDRIN_SIM_PATH="$<TARGET_FILE:skoldrin_sim>" TRELLIS_CLI_PATH="$<TARGET_FILE:trellis_cli>")
target_link_libraries(device_faults_api_test PRIVATE trellis_testing GTest::gtest_main ${CMAKE_DL_LIBS})
add_dependencies(device_faults_api_test trellis skoldrin_sim trellis_cli)
gtest_discover_tests(device_faults_api_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT
                     "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
