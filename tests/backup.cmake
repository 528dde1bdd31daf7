# Backup and restore as the companion editor calls them: libtrellis.so
# loaded with dlopen; a second process holds the backup file open.
add_executable(backup_api_test ${CMAKE_CURRENT_LIST_DIR}/backup_api_test.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp)
target_include_directories(backup_api_test PRIVATE ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(backup_api_test PRIVATE TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>")
# The platform's file class plays the other program that holds the file open.
target_link_libraries(backup_api_test PRIVATE trellis_platform trellis_testing GTest::gtest_main ${CMAKE_DL_LIBS})
add_dependencies(backup_api_test trellis)
gtest_discover_tests(backup_api_test DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
