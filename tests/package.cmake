# The Debian package made by cpack: its files and computed dependencies
# (and, with TRELLIS_DEBIAN_ROOT_TEST=1, its install into a fresh Debian 12
# root made by debootstrap).
trellis_script_test(package SCRIPT ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ARGS ${CMAKE_BINARY_DIR}
                    TIMEOUT 900 RUN_SERIAL)
