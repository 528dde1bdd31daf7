# Files installed compressed, as Debian ships them: manual pages and each
# package's changelog, gzip -9 without name or time stamp so that the same
# sources always give the same bytes.
include(GNUInstallDirs)
find_program(TRELLIS_GZIP gzip REQUIRED)
add_custom_target(trellis_compressed_docs ALL)

# trellis_gzip(<source> <output>): <output> is made from <source> at build time.
function(trellis_gzip source output)
  get_filename_component(_dir "${output}" DIRECTORY)
  add_custom_command(OUTPUT "${output}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${_dir}"
                     COMMAND ${TRELLIS_GZIP} -9 -n -c "${source}" > "${output}"
                     DEPENDS "${source}" VERBATIM
                     COMMENT "Compressing ${source}")
  string(MAKE_C_IDENTIFIER "gz_${output}" _target)
  add_custom_target(${_target} DEPENDS "${output}")
  add_dependencies(trellis_compressed_docs ${_target})
endfunction()

# trellis_install_manual(<page> COMPONENT <component>): a manual page
# (name.<section>, relative to the calling folder) into man<section>.
function(trellis_install_manual page)
  cmake_parse_arguments(ARG "" "COMPONENT" "" ${ARGN})
  get_filename_component(_source "${page}" ABSOLUTE)
  get_filename_component(_name "${page}" NAME)
  string(REGEX MATCH "[^.]+$" _section "${_name}")
  set(_gz "${CMAKE_BINARY_DIR}/man/man${_section}/${_name}.gz")
  trellis_gzip("${_source}" "${_gz}")
  install(FILES "${_gz}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man${_section} COMPONENT ${ARG_COMPONENT})
endfunction()
