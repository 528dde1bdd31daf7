# The launcher on a real X server (Xvfb) with a real notification area
# (trayer), driven by xdotool; pictures of its windows go to launcher-shots.
add_test(NAME launcher_x11
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/launcher_x11_test.sh $<TARGET_FILE:launcher>
                 $<TARGET_FILE:launcher_companion_probe> ${CMAKE_BINARY_DIR}/launcher-shots)
set_tests_properties(launcher_x11 PROPERTIES
  TIMEOUT 240
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")

# What an install puts on the machine.
add_test(NAME launcher_install COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/launcher_install_test.sh ${CMAKE_BINARY_DIR})

# The launcher under a window manager (openbox on Xvfb), with and without a
# notification area; pictures go to launcher-shots.
add_test(NAME launcher_desktop
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/launcher_desktop_test.sh $<TARGET_FILE:launcher>
                 $<TARGET_FILE:launcher_companion_probe> ${CMAKE_BINARY_DIR}/launcher-shots)
set_tests_properties(launcher_desktop PROPERTIES
  TIMEOUT 240
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")

# The launcher as a screen reader meets it: AT-SPI in a private D-Bus session.
add_test(NAME launcher_atspi
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/launcher_atspi_test.sh $<TARGET_FILE:launcher>
                 $<TARGET_FILE:launcher_companion_probe>)
set_tests_properties(launcher_atspi PROPERTIES
  TIMEOUT 240
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
