# `cpack -G DEB` (run in a build folder) makes trellis_<version>_<arch>.deb:
# everything `cmake --install` lays out, under /usr. The package's
# dependencies on shared libraries are computed by dpkg-shlibdeps from what
# the programs and libraries actually link; the Qt plugin the import's mail
# profile reader loads at run time is named by hand, as no link shows it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trellis)
set(CPACK_PACKAGE_VENDOR "Varno")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Varno desktop software team <desktop@varno.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "address books of the Varno Quorin 2950MFP, its command and launcher")
set(CPACK_PACKAGE_DESCRIPTION
    "The desktop software of the Varno Quorin 2950MFP printer, scanner and fax: libtrellis, the address book engine with its C interface, pkg-config and CMake files, the trellis command for scripts, the launcher tray program, and a simulated Quorin 2950MFP so that everything runs without the hardware.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# Debug information stays in the build folder; the tests and benchmarks
# are not installed at all.
set(CPACK_STRIP_FILES ON)
include(CPack)
