# The import wizard with a CSV file of 65,535 rows, driven as a person does:
# the selection dialog's lists, sorting them, moving every row, the
# confirmation page's list, Finish, and the memory the run holds.
add_executable(import_wizard_bench ${CMAKE_CURRENT_LIST_DIR}/import_wizard_bench.cpp)
target_include_directories(import_wizard_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(import_wizard_bench PRIVATE trellis_import trellis_testing benchmark::benchmark)

# The selection dialog's lists of 65,535 rows on their model beside the
# widget-item lists they replaced, in the same run.
add_executable(record_list_bench ${CMAKE_CURRENT_LIST_DIR}/record_list_bench.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/legacy_record_list.cpp)
set_target_properties(record_list_bench PROPERTIES AUTOMOC ON)
target_include_directories(record_list_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(record_list_bench PRIVATE trellis_import trellis_testing benchmark::benchmark)
