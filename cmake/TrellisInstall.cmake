# What `cmake --install` puts on a machine: the library with its SONAME, the
# header, pkg-config and CMake package files for programs built against it,
# the trellis command with its manual page and bash completion, and the
# simulated device in the Windows directory of the prefix. The launcher, the
# editor and their companions install their own files from their folders.
#
# Every file belongs to a component, and each component is one Debian
# package (cmake/TrellisPackage.cmake): libtrellis1, libtrellis-dev,
# trellis, roster-desk, quorin-launcher, trellis-device-simulator.
include(CMakePackageConfigHelpers)

set_target_properties(trellis PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
target_include_directories(trellis PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

# The command finds the library of its own prefix wherever that prefix is.
file(RELATIVE_PATH _bin_to_lib "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}")
set_target_properties(trellis_cli PROPERTIES INSTALL_RPATH "$ORIGIN/${_bin_to_lib}")

# The run-time library with its SONAME link; the link the linker wants
# (libtrellis.so) goes with the development files.
install(TARGETS trellis EXPORT trellisTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT libtrellis1 NAMELINK_COMPONENT libtrellis-dev
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/trellis/trellis.h ${PROJECT_SOURCE_DIR}/include/trellis/companion.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/trellis COMPONENT libtrellis-dev)
install(TARGETS trellis_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT trellis)

# The simulated device where the library looks for the driver. It is a
# driver module that the library loads by its path and nothing links
# against: its SONAME is its own fixed name, SKOLDRIN.so, without a version
# (the product names the file and its folder), and no package declares it
# in a shlibs file.
file(RELATIVE_PATH _windir "${CMAKE_INSTALL_PREFIX}" "${TRELLIS_DEFAULT_WINDIR}")
install(TARGETS skoldrin_sim LIBRARY DESTINATION "${_windir}/twain_32/Varno Quorin 2950MFP"
        COMPONENT trellis-device-simulator)

# CMake package: find_package(trellis) gives the imported target trellis::trellis.
set(_cmakedir ${CMAKE_INSTALL_LIBDIR}/cmake/trellis)
install(EXPORT trellisTargets NAMESPACE trellis:: DESTINATION ${_cmakedir} COMPONENT libtrellis-dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/packaging/trellisConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/packaging/trellisConfig.cmake INSTALL_DESTINATION ${_cmakedir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/packaging/trellisConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/packaging/trellisConfig.cmake ${CMAKE_BINARY_DIR}/packaging/trellisConfigVersion.cmake
        DESTINATION ${_cmakedir} COMPONENT libtrellis-dev)

# pkg-config: the prefix is found from the .pc file's own place, so a tree
# installed under another prefix still points at itself.
set(_pcdir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH TRELLIS_PC_TO_PREFIX "${CMAKE_INSTALL_PREFIX}/${_pcdir}" "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "/$" "" TRELLIS_PC_TO_PREFIX "${TRELLIS_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/trellis.pc.in ${CMAKE_BINARY_DIR}/packaging/trellis.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/trellis.pc DESTINATION ${_pcdir} COMPONENT libtrellis-dev)

# The command's manual page and bash completion.
trellis_install_manual(${PROJECT_SOURCE_DIR}/tools/cli/trellis.1 COMPONENT trellis)
install(FILES ${PROJECT_SOURCE_DIR}/tools/cli/trellis.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME trellis COMPONENT trellis)
