# The import wizard with a CSV file of 65,535 rows: the field page's reading,
# the selection dialog's lists, sorting them, moving every row, and the
# confirmation page's list.
add_executable(import_wizard_bench ${CMAKE_CURRENT_LIST_DIR}/import_wizard_bench.cpp)
target_include_directories(import_wizard_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(import_wizard_bench PRIVATE trellis_import trellis_testing benchmark::benchmark)
