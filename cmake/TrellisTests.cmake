# How a test is declared. Every test program and every shell test goes
# through one of the two functions below, so what all tests need (the Qt
# platform without a display, the sanitizers' suppressions, the quick build
# of test code, labels) is said once.
#
# trellis_test_program(<name>
#     SOURCES <files...>
#     [LINKS <libraries...>] [DEPENDS <targets...>] [DEFINITIONS <NAME=value...>]
#     [INCLUDES <folders...>] [ENVIRONMENT <NAME=value...>] [LABELS <labels...>]
#     [THREAD_TESTS <gtest filter>] [NO_GTEST_MAIN])
#   A GoogleTest program whose tests ctest finds when it runs them. The
#   tests the THREAD_TESTS filter names (suites or tests, ':'-separated, as
#   --gtest_filter takes them) carry the label "threads": they run threads
#   that share state, and the ThreadSanitizer preset runs them by that label.
#
# trellis_script_test(<name> SCRIPT <file> [ARGS <arguments...>]
#     [ENVIRONMENT <NAME=value...>] [LABELS <labels...>] [TIMEOUT <s>]
#     [RUN_SERIAL] [NO_TEST_FOLDER])
#   A shell test run by bash inside a test folder of its own (the folder
#   the environment's HOME, XDG_* and WINDIR point into), unless
#   NO_TEST_FOLDER.

set(TRELLIS_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0")
# What every test process finds in its environment: no display needed, and
# the sanitizers' suppressions wherever the test runs from.
set(TRELLIS_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "LSAN_OPTIONS=${TRELLIS_LSAN_OPTIONS}"
                             "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# Test code needs neither full optimisation nor full debug information: the
# libraries it tests keep the preset's flags, so what is tested is what users
# get, and a failing test still reports file and line. In the optimised
# presets this takes about a third off the compile time of a test file; the
# Debug preset compiles without optimisation already. Test files are also
# compiled eight at a time as one unit: most of a short test file's compile
# time goes to reading GoogleTest's and Qt's headers, once per unit instead
# of once per file. Helpers of a test file therefore need names of their own
# within their test program, and the GoogleTest namespace is written
# ::testing inside namespaces that have a testing namespace of their own.
function(_trellis_quick_build target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g1>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

function(trellis_test_program name)
  cmake_parse_arguments(ARG "NO_GTEST_MAIN" "THREAD_TESTS"
                        "SOURCES;LINKS;DEPENDS;DEFINITIONS;INCLUDES;ENVIRONMENT;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "trellis_test_program(${name}): no SOURCES")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set(_main GTest::gtest_main)
  if(ARG_NO_GTEST_MAIN)
    set(_main GTest::gtest)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${_main} GTest::gmock)
  if(ARG_INCLUDES)
    target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
  endif()
  if(ARG_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  _trellis_quick_build(${name})

  # The tests are found when ctest runs, so their properties are set by a
  # script ctest reads after the one that finds them: gtest_discover_tests
  # cannot pass a property whose value is a list (the environment, labels).
  set(_props "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
  set(_env ${TRELLIS_TEST_ENVIRONMENT} ${ARG_ENVIRONMENT})
  set(_script "")
  if(ARG_THREAD_TESTS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${ARG_THREAD_TESTS}" TEST_LIST ${name}_TESTS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "${ARG_THREAD_TESTS}"
                         TEST_LIST ${name}_THREAD_TESTS)
    string(APPEND _script "if(${name}_THREAD_TESTS)\n"
           "  set_tests_properties(\${${name}_THREAD_TESTS} PROPERTIES ENVIRONMENT [==[${_env}]==]\n"
           "                       LABELS [==[unit;threads;${ARG_LABELS}]==])\nendif()\n")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_LIST ${name}_TESTS)
  endif()
  string(APPEND _script "if(${name}_TESTS)\n"
         "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${_env}]==]\n"
         "                       LABELS [==[unit;${ARG_LABELS}]==])\nendif()\n")
  file(WRITE "${_props}" "${_script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_props}")
endfunction()

function(trellis_script_test name)
  cmake_parse_arguments(ARG "RUN_SERIAL;NO_TEST_FOLDER" "SCRIPT;TIMEOUT" "ARGS;ENVIRONMENT;LABELS" ${ARGN})
  if(NOT ARG_SCRIPT)
    message(FATAL_ERROR "trellis_script_test(${name}): no SCRIPT")
  endif()
  if(ARG_NO_TEST_FOLDER)
    add_test(NAME ${name} COMMAND bash ${ARG_SCRIPT} ${ARG_ARGS})
  else()
    add_test(NAME ${name} COMMAND trellis_test_env bash ${ARG_SCRIPT} ${ARG_ARGS})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TRELLIS_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}"
                                          LABELS "script;${ARG_LABELS}")
  if(ARG_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_RUN_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
  endif()
endfunction()
