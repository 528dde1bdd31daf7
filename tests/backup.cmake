# Backup and restore as the companion editor calls them: libtrellis.so
# loaded with dlopen; a second process holds the backup file open.
# The platform's file class plays the other program that holds the file open.
trellis_test_program(backup_api_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/backup_api_test.cpp ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp
  LINKS trellis_platform trellis_testing ${CMAKE_DL_LIBS} INCLUDES ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}
  DEFINITIONS TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>" DEPENDS trellis)
