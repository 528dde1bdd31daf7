# The Debian package made by cpack: its files and computed dependencies
# (and, with TRELLIS_DEBIAN_ROOT_TEST=1, its install into a fresh Debian 12
# root made by debootstrap).
add_test(NAME package COMMAND trellis_test_env bash ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package PROPERTIES TIMEOUT 900 RUN_SERIAL ON)
