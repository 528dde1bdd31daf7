# The launcher on a real X server (Xvfb), driven by xdotool or through the
# accessibility bus, with the companion probe in place of the companions;
# pictures of its windows go to launcher-shots.
function(launcher_x11_test name script)
  add_test(NAME ${name}
           COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script} $<TARGET_FILE:launcher>
                   $<TARGET_FILE:launcher_companion_probe> ${CMAKE_BINARY_DIR}/launcher-shots)
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 240
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
endfunction()

# With a real notification area (trayer) and no window manager.
launcher_x11_test(launcher_x11 launcher_x11_test.sh)
# Under a window manager (openbox), with and without a notification area.
launcher_x11_test(launcher_desktop launcher_desktop_test.sh)
# As a screen reader meets it: AT-SPI in a private D-Bus session.
launcher_x11_test(launcher_atspi launcher_atspi_test.sh)

# What an install puts on the machine.
add_test(NAME launcher_install COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/launcher_install_test.sh ${CMAKE_BINARY_DIR})

# A build tree's own companions, registered for its launcher and started
# from its buttons.
add_test(NAME launcher_companions
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/launcher_companions_test.sh $<TARGET_FILE:launcher>
                 $<TARGET_FILE:launcher_companion_probe> $<TARGET_FILE:roster_desk_install_data>
                 $<TARGET_FILE:roster_desk> $<TARGET_FILE:quorin_scan>
                 ${PROJECT_SOURCE_DIR}/tools/installdata/register_build_tree.cmake)
set_tests_properties(launcher_companions PROPERTIES TIMEOUT 240 ENVIRONMENT
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
