# The C API as the companion editor meets it: libtrellis.so loaded with dlopen.
add_executable(api_test ${CMAKE_CURRENT_LIST_DIR}/api_test.cpp ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp)
target_include_directories(api_test PRIVATE ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(api_test PRIVATE TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>")
target_link_libraries(api_test PRIVATE GTest::gtest_main ${CMAKE_DL_LIBS})
add_dependencies(api_test trellis)
gtest_discover_tests(api_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The companion interface as another program meets it.
add_executable(companion_api_test ${CMAKE_CURRENT_LIST_DIR}/companion_api_test.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp)
target_include_directories(companion_api_test PRIVATE ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(companion_api_test PRIVATE TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>")
target_link_libraries(companion_api_test PRIVATE GTest::gtest_main ${CMAKE_DL_LIBS})
add_dependencies(companion_api_test trellis)
gtest_discover_tests(companion_api_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The library exports exactly the functions its two headers declare.
add_test(NAME exported_symbols
         COMMAND ${CMAKE_COMMAND} -E env CC=${CMAKE_C_COMPILER}
                 bash ${CMAKE_CURRENT_LIST_DIR}/check_exports.sh
                 ${PROJECT_SOURCE_DIR}/include/trellis/trellis.h ${PROJECT_SOURCE_DIR}/include/trellis/companion.h
                 $<TARGET_FILE:trellis>)

# The public headers are valid C11 on their own, and C++.
add_library(header_c11_check OBJECT ${CMAKE_CURRENT_LIST_DIR}/header_c11_check.c
                                    ${CMAKE_CURRENT_LIST_DIR}/companion_header_c11_check.c
                                    ${CMAKE_CURRENT_LIST_DIR}/header_cxx_check.cpp)
target_include_directories(header_c11_check PRIVATE ${PROJECT_SOURCE_DIR}/include)
target_compile_options(header_c11_check PRIVATE -Wall -Wextra -Wpedantic -Werror)
set_target_properties(header_c11_check PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF
                                                  CXX_STANDARD 17 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)

# The README's C example, built against the installed-style header and library.
add_executable(readme_example ${CMAKE_CURRENT_LIST_DIR}/readme_example.c)
set_target_properties(readme_example PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
target_link_libraries(readme_example PRIVATE trellis)
add_test(NAME readme_example COMMAND readme_example)
