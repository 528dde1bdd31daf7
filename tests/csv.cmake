# CSV export through the public API: libtrellis.so loaded with dlopen writes
# files that are compared byte for byte with hand-made ones in data/csv.
# The platform's file class plays the other program that holds the file open.
trellis_test_program(csv_export_api_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/csv_export_api_test.cpp ${CMAKE_CURRENT_LIST_DIR}/library_loader.cpp
  LINKS trellis_platform trellis_testing ${CMAKE_DL_LIBS} INCLUDES ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}
  DEFINITIONS TRELLIS_LIBRARY_PATH="$<TARGET_FILE:trellis>" CSV_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/data/csv"
  DEPENDS trellis)
