# Registers a build tree's own Roster Desk and quorin-scan as the installed
# companions, in the registry files of VARNO_REGISTRY_DIR, so that the
# build tree's launcher finds them (tests, trying a build without
# installing it). A build tree never writes the machine's /etc/varno.
#
#   VARNO_REGISTRY_DIR=<folder> cmake --build --preset default --target register_install_data
#
# cmake -DTOOL=<roster-desk-install-data> -DEDITOR=<roster-desk> -DSCANNER=<quorin-scan> -P register_build_tree.cmake
if("$ENV{VARNO_REGISTRY_DIR}" STREQUAL "")
  message(FATAL_ERROR "Set VARNO_REGISTRY_DIR to the folder of the registry files to register this build tree in; "
                      "a build tree does not write /etc/varno.")
endif()
execute_process(COMMAND "${TOOL}" --editor "${EDITOR}" --scanner "${SCANNER}" --locale-file /etc/default/locale
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "The install data could not be written (${_rc}).")
endif()
message(STATUS "Registered ${EDITOR} and ${SCANNER} in $ENV{VARNO_REGISTRY_DIR}/HKEY_LOCAL_MACHINE.reg")
