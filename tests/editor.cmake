# Roster Desk on a real X server with a window manager and the
# accessibility bus, against the simulated device; pictures of its windows
# go to editor-shots.
# editor_x11: reading, editing and writing; editor_x11_transfer: import
# through the library's wizard, export, backup, restore, a file on the
# command line and the editor in German and Russian.
foreach(_test editor_x11 editor_x11_transfer)
  trellis_script_test(${_test} SCRIPT ${CMAKE_CURRENT_LIST_DIR}/editor_x11_test.sh NO_TEST_FOLDER
                      ARGS ${_test}_test.py $<TARGET_FILE:roster_desk> $<TARGET_FILE:trellis_cli>
                           $<TARGET_FILE:skoldrin_sim> ${CMAKE_BINARY_DIR}/editor-shots
                      TIMEOUT 400 LABELS x11)
endforeach()

# --version and --help answer on a terminal, without a display.
add_test(NAME editor_version COMMAND $<TARGET_FILE:roster_desk> --version)
set_tests_properties(editor_version PROPERTIES PASS_REGULAR_EXPRESSION "^roster-desk ${PROJECT_VERSION}\n$"
                     ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY=;QT_QPA_PLATFORM=")
add_test(NAME editor_help COMMAND $<TARGET_FILE:roster_desk> --help)
set_tests_properties(editor_help PROPERTIES PASS_REGULAR_EXPRESSION "Usage: .*roster-desk \\[options\\] \\[FILE...\\].*--version"
                     ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY=;QT_QPA_PLATFORM=")

# The desktop's files of the editor: the menu entry, the file types (read by
# the desktop's own type database), the AppStream metainfo and the manual page.
add_test(NAME editor_desktop_files
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/editor_desktop_files_test.sh ${PROJECT_SOURCE_DIR}/src/editor)
