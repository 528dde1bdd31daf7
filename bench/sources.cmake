# Address sources: a large vCard file imported through libtrellis.so beside
# the desktops' native vCard readers (Evolution's EVCard, KDE's KContacts)
# and Python's vobject, each reader a program of its own run in turns; and a
# large Thunderbird address book.
include(ExternalProject)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EBOOK_CONTACTS REQUIRED IMPORTED_TARGET libebook-contacts-1.2)

add_executable(vcard_read_trellis ${CMAKE_CURRENT_LIST_DIR}/vcard_read_trellis.cpp)
target_link_libraries(vcard_read_trellis PRIVATE trellis)

add_executable(vcard_read_evcard ${CMAKE_CURRENT_LIST_DIR}/vcard_read_evcard.c)
target_link_libraries(vcard_read_evcard PRIVATE PkgConfig::EBOOK_CONTACTS)

# KContacts is built on Qt 5: its reader is a project of its own.
set(_kcontacts_reader ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/vcard_read_kcontacts)
ExternalProject_Add(vcard_read_kcontacts
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/kcontacts
  BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/kcontacts
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
             -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
             -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
             -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${_kcontacts_reader})

add_executable(sources_bench ${CMAKE_CURRENT_LIST_DIR}/sources_bench.cpp)
target_link_libraries(sources_bench PRIVATE trellis bench_process Qt6::Sql benchmark::benchmark)
target_compile_definitions(sources_bench PRIVATE
  TRELLIS_BENCH_VCARD_TRELLIS="$<TARGET_FILE:vcard_read_trellis>"
  TRELLIS_BENCH_VCARD_EVCARD="$<TARGET_FILE:vcard_read_evcard>"
  TRELLIS_BENCH_VCARD_KCONTACTS="${_kcontacts_reader}"
  TRELLIS_BENCH_VCARD_VOBJECT="${CMAKE_CURRENT_LIST_DIR}/vcard_read_vobject.py")
add_dependencies(sources_bench vcard_read_trellis vcard_read_evcard vcard_read_kcontacts)
