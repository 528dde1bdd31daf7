# The launcher on a real X server (Xvfb), driven by xdotool or through the
# accessibility bus, with the companion probe in place of the companions;
# pictures of its windows go to launcher-shots.
function(launcher_x11_test name script)
  trellis_script_test(${name} SCRIPT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script} NO_TEST_FOLDER
                      ARGS $<TARGET_FILE:launcher> $<TARGET_FILE:launcher_companion_probe> ${CMAKE_BINARY_DIR}/launcher-shots
                      TIMEOUT 240 LABELS x11)
endfunction()

# With a real notification area (trayer) and no window manager.
launcher_x11_test(launcher_x11 launcher_x11_test.sh)
# Under a window manager (openbox), with and without a notification area.
launcher_x11_test(launcher_desktop launcher_desktop_test.sh)
# As a screen reader meets it: AT-SPI in a private D-Bus session.
launcher_x11_test(launcher_atspi launcher_atspi_test.sh)

# What an install puts on the machine.
trellis_script_test(launcher_install SCRIPT ${CMAKE_CURRENT_LIST_DIR}/launcher_install_test.sh ARGS ${CMAKE_BINARY_DIR}
                    NO_TEST_FOLDER)
# The mark the start-up benchmarks time: the frame is on the X server when
# the launcher says so.
launcher_x11_test(launcher_first_frame launcher_first_frame_test.sh)

# A build tree's own companions, registered for its launcher and started
# from its buttons.
trellis_script_test(launcher_companions SCRIPT ${CMAKE_CURRENT_LIST_DIR}/launcher_companions_test.sh NO_TEST_FOLDER
                    ARGS $<TARGET_FILE:launcher> $<TARGET_FILE:launcher_companion_probe>
                         $<TARGET_FILE:roster_desk_install_data> $<TARGET_FILE:roster_desk> $<TARGET_FILE:quorin_scan>
                         ${PROJECT_SOURCE_DIR}/tools/installdata/register_build_tree.cmake
                    TIMEOUT 240 LABELS x11)
