# The launcher's cold start to its first frame on the screen, next to a
# minimal Qt Widgets program that shows one dialog:
#   launcher_start_bench $<TARGET_FILE:launcher> $<TARGET_FILE:minimal_dialog>
add_executable(minimal_dialog ${CMAKE_CURRENT_LIST_DIR}/minimal_dialog.cpp)
target_include_directories(minimal_dialog PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(minimal_dialog PRIVATE Qt6::Widgets)
add_executable(launcher_start_bench ${CMAKE_CURRENT_LIST_DIR}/launcher_start_bench.cpp)
target_link_libraries(launcher_start_bench PRIVATE bench_process benchmark::benchmark)
add_dependencies(launcher_start_bench launcher minimal_dialog)
