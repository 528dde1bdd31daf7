# The C API as the companion editor meets it: libtrellis.so loaded with dlopen.
trellis_test_program(api_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/api_test.cpp ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp
                     LINKS ${CMAKE_DL_LIBS} INCLUDES ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}
                     DEFINITIONS TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>" DEPENDS trellis
                     THREAD_TESTS "Api.BooksOfManyThreadsStayApart")

# The companion interface as another program meets it.
trellis_test_program(companion_api_test
                     SOURCES ${CMAKE_CURRENT_LIST_DIR}/companion_api_test.cpp ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp
                     LINKS ${CMAKE_DL_LIBS} INCLUDES ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}
                     DEFINITIONS TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>" DEPENDS trellis)

# The library exports exactly the functions its two headers declare.
trellis_script_test(exported_symbols SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_exports.sh NO_TEST_FOLDER
                    ARGS ${PROJECT_SOURCE_DIR}/include/trellis/trellis.h ${PROJECT_SOURCE_DIR}/include/trellis/companion.h
                         $<TARGET_FILE:trellis>
                    ENVIRONMENT CC=${CMAKE_C_COMPILER})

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
# The library exports exactly the functions its two headers declare.