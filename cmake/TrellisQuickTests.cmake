# Test programs are built for a quick build. Their own code needs neither
# full optimisation nor full debug information: the libraries they test keep
# the preset's flags, so what is tested is what users get, and a failing
# test still reports file and line. In the optimised presets this takes about
# a third off the compile time of a test file (template-heavy GoogleTest code
# spends it optimising and describing itself to a debugger); the Debug preset
# compiles without optimisation already and is left as it is.
#
# Their files are also compiled eight at a time as one unit: a test file is
# short, and most of its compile time goes to reading GoogleTest's and Qt's
# headers, once per unit instead of once per file. Helpers of a test file
# therefore need names of their own within their test program, and the
# GoogleTest namespace is written ::testing inside namespaces that have a
# testing namespace of their own.
#
# Test programs are the executables named *_test, found in every directory
# of the build.
function(trellis_quick_test_build dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND target MATCHES "_test$")
      target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g1>)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    trellis_quick_test_build("${subdir}")
  endforeach()
endfunction()
