# `cpack -G DEB` (run in a build folder) makes one Debian package of each
# install component, named as Debian names them (<name>_<version>_<arch>.deb):
#
#   libtrellis1               the library (SONAME libtrellis.so.1)
#   libtrellis-dev            its headers, the libtrellis.so link, pkg-config and CMake files
#   trellis                   the command, its manual page and bash completion
#   roster-desk               the editor, quorin-scan, and the install data the launcher reads
#   quorin-launcher           the launcher, its resource files, menu and autostart entries
#   trellis-device-simulator  the simulated Quorin 2950MFP in the driver folder
#
# Dependencies on shared libraries are computed by dpkg-shlibdeps from what
# the programs and libraries link, those between the packages included: the
# shlibs file of libtrellis1 is put where dpkg-shlibdeps finds it beside a
# copy of the library's name (below). That shlibs file is written here, not
# by cpack's generator, which would also look for a SONAME in the driver
# module of the simulator (it has none, see TrellisInstall.cmake). Caches of the menu, the icons and the
# MIME types are refreshed by the file triggers of the packages that keep
# them (desktop-file-utils, gtk-update-icon-cache, shared-mime-info), as for
# any package; the maintainer scripts do only what the Windows installer did.
#
# The packages are built for the prefix /usr (the presets configure it), so
# that what the programs were built to look for is where the packages put it.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME trellis)
set(CPACK_PACKAGE_VENDOR "Varno")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Varno desktop software team <desktop@varno.invalid>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.varno.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE trellis)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debug information stays in the build folder; the tests and benchmarks
# are not installed at all.
set(CPACK_STRIP_FILES ON)

set(TRELLIS_DEB_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
# Until 1.0.0-1 one package, trellis, held everything; the packages that
# took over its files replace it.
set(_took_over "trellis (<< ${TRELLIS_DEB_VERSION})")

set(TRELLIS_PACKAGES libtrellis1 libtrellis-dev trellis roster-desk quorin-launcher trellis-device-simulator)
set(CPACK_COMPONENTS_ALL ${TRELLIS_PACKAGES})

# Descriptions: a summary line, then what a user should know, in lines of
# at most 79 characters.
set(CPACK_DEBIAN_LIBTRELLIS1_DESCRIPTION "address books of the Varno Quorin 2950MFP (shared library)
libtrellis is the engine behind Roster Desk and the trellis command: the
address books of the Varno Quorin 2950MFP printer, scanner and fax (its fax
speed dials, e-mail addresses and server entries) and of PC fax, read from
and written to the device through its scanner driver, the PC-fax address
book file, import from CSV, vCard and Thunderbird, CSV export and backups of
the device's book.
.
The device is reached through its driver in /usr/lib/trellis/twain_32; to
try the software without the device, install trellis-device-simulator.")
set(CPACK_DEBIAN_LIBTRELLIS1_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBTRELLIS1_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_LIBTRELLIS1_PACKAGE_SUGGESTS "trellis-device-simulator")

set(CPACK_DEBIAN_LIBTRELLIS-DEV_DESCRIPTION "address books of the Varno Quorin 2950MFP (development files)
The C interface of libtrellis (trellis/trellis.h and the companion functions
of trellis/companion.h), the libtrellis.so link, and the pkg-config and CMake
files through which programs find it: pkg-config trellis, or
find_package(trellis) and the target trellis::trellis.")
set(CPACK_DEBIAN_LIBTRELLIS-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBTRELLIS-DEV_PACKAGE_DEPENDS "libtrellis1 (= ${TRELLIS_DEB_VERSION})")
set(CPACK_DEBIAN_LIBTRELLIS-DEV_PACKAGE_BREAKS "${_took_over}")
set(CPACK_DEBIAN_LIBTRELLIS-DEV_PACKAGE_REPLACES "${_took_over}")

set(CPACK_DEBIAN_TRELLIS_DESCRIPTION "command-line tool for the address books of the Varno Quorin 2950MFP
trellis reads and writes the address book of the Varno Quorin 2950MFP and
the PC-fax address book file as tables or JSON, backs the device's book up
and restores it, imports CSV, vCard and Thunderbird contacts and exports
CSV: every job of Roster Desk, for scripts and for users without a display.
A write to the device keeps what changed on the device meanwhile, and backs
the device's book up first.")
set(CPACK_DEBIAN_TRELLIS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TRELLIS_PACKAGE_SUGGESTS "trellis-device-simulator")

set(CPACK_DEBIAN_ROSTER-DESK_DESCRIPTION "address book editor of the Varno Quorin 2950MFP
Roster Desk shows and edits the fax speed dials, e-mail addresses, server
entries, e-mail subject and body of the Varno Quorin 2950MFP, and the PC-fax
address book, checking every field as the device does. Before it writes to
the device it shows what will change and backs the device's book up; a book
changed on the device meanwhile is never overwritten unseen.
.
The package also holds quorin-scan, which starts the desktop's scanning
application, and registers both with the Quorin 2950MFP launcher.")
set(CPACK_DEBIAN_ROSTER-DESK_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_ROSTER-DESK_PACKAGE_RECOMMENDS "quorin-launcher, simple-scan | skanlite | xsane")
set(CPACK_DEBIAN_ROSTER-DESK_PACKAGE_SUGGESTS "trellis-device-simulator")

set(CPACK_DEBIAN_QUORIN-LAUNCHER_DESCRIPTION "launcher of the Varno Quorin 2950MFP companion applications
A small window and tray program with two picture buttons that start Roster
Desk, the address book editor, and the scanning application; files dropped
on the editor's button open in the editor. It starts with the desktop
session unless switched off in its settings, and speaks the language the
editor was installed in.")
set(CPACK_DEBIAN_QUORIN-LAUNCHER_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_QUORIN-LAUNCHER_PACKAGE_RECOMMENDS "roster-desk")

set(CPACK_DEBIAN_TRELLIS-DEVICE-SIMULATOR_DESCRIPTION "simulated Varno Quorin 2950MFP for libtrellis
A stand-in for the Quorin 2950MFP's scanner driver: it answers the driver's
command interface as the device would, with an address book, lock passwords
and capacities of its own, kept per user in
~/.local/state/varno/device.state. With it, Roster Desk and the trellis
command can be tried without the device. Do not install it beside the real
device's driver: both live in the same place.")
set(CPACK_DEBIAN_TRELLIS-DEVICE-SIMULATOR_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TRELLIS-DEVICE-SIMULATOR_PACKAGE_ENHANCES "libtrellis1")
set(CPACK_DEBIAN_TRELLIS-DEVICE-SIMULATOR_PACKAGE_BREAKS "${_took_over}")
set(CPACK_DEBIAN_TRELLIS-DEVICE-SIMULATOR_PACKAGE_REPLACES "${_took_over}")

foreach(_package ${TRELLIS_PACKAGES})
  string(TOUPPER ${_package} _upper)
  set(CPACK_DEBIAN_${_upper}_PACKAGE_NAME ${_package})
endforeach()

# ---- what each package carries beside its files ------------------------------
# The copyright file and the changelog in /usr/share/doc/<package>, and the
# maintainer scripts, triggers and conffiles lists in its control area.
set(_debian ${PROJECT_SOURCE_DIR}/packaging/debian)
set(_control ${CMAKE_BINARY_DIR}/packaging/debian)
trellis_gzip(${_debian}/changelog ${_control}/changelog.Debian.gz)
foreach(_package ${TRELLIS_PACKAGES})
  install(FILES ${_debian}/copyright ${_control}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_package} COMPONENT ${_package})
endforeach()

set(TRELLIS_LIBDIR "/usr/${CMAKE_INSTALL_LIBDIR}")
set(TRELLIS_OLD_LIBDIR "/usr/lib")
set(TRELLIS_AUTOSTART_DIR "/etc/xdg/autostart")
set(TRELLIS_EDITOR "/usr/${CMAKE_INSTALL_BINDIR}/roster-desk")
set(TRELLIS_SCANNER "/usr/${CMAKE_INSTALL_BINDIR}/quorin-scan")
set(TRELLIS_INSTALL_DATA_TOOL "/usr/${CMAKE_INSTALL_LIBEXECDIR}/roster-desk/roster-desk-install-data")
file(GLOB _templates ${_debian}/*.in)
foreach(_template ${_templates})
  get_filename_component(_name ${_template} NAME_WLE)  # roster-desk.postinst
  string(REGEX MATCH "^[^.]+" _package ${_name})
  string(REGEX REPLACE "^[^.]+\\." "" _file ${_name})
  configure_file(${_template} ${_control}/${_package}/${_file} @ONLY)
endforeach()
configure_file(${_debian}/libtrellis1.triggers ${_control}/libtrellis1/triggers COPYONLY)
# Programs built against libtrellis.so.1 need this version or a later one.
set(TRELLIS_SHLIBS "libtrellis ${PROJECT_VERSION_MAJOR} libtrellis1 (>= ${TRELLIS_DEB_VERSION})\n")
file(WRITE ${_control}/libtrellis1/shlibs "${TRELLIS_SHLIBS}")
foreach(_package ${TRELLIS_PACKAGES})
  file(GLOB _extra ${_control}/${_package}/*)
  string(TOUPPER ${_package} _upper)
  set(CPACK_DEBIAN_${_upper}_PACKAGE_CONTROL_EXTRA "${_extra}")
endforeach()

# dpkg-shlibdeps learns which package holds libtrellis.so.1 from the shlibs
# file of a package build tree it is found in: a tree of only that, whose
# library is the one just built.
set(_shlibs_root ${CMAKE_BINARY_DIR}/packaging/shlibs-root)
file(MAKE_DIRECTORY ${_shlibs_root}/DEBIAN ${_shlibs_root}/usr/${CMAKE_INSTALL_LIBDIR})
file(WRITE ${_shlibs_root}/DEBIAN/shlibs "${TRELLIS_SHLIBS}")
file(CREATE_LINK ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/libtrellis.so.${PROJECT_VERSION_MAJOR}
     ${_shlibs_root}/usr/${CMAKE_INSTALL_LIBDIR}/libtrellis.so.${PROJECT_VERSION_MAJOR} SYMBOLIC)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${_shlibs_root}/usr/${CMAKE_INSTALL_LIBDIR})

# Packages made from a tree configured for another prefix would look for
# the driver and their files where the packages do not put them.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/CPackProjectConfig.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "
if(CPACK_GENERATOR STREQUAL \"DEB\" AND NOT \"${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr\")
  message(FATAL_ERROR \"Debian packages are made from a build configured with CMAKE_INSTALL_PREFIX=/usr \"
                      \"(the presets do); this one is configured for ${CMAKE_INSTALL_PREFIX}.\")
endif()
")
include(CPack)
