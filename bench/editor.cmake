# Roster Desk's start to a window showing a full device book, next to the
# same build's `trellis device read` of that book, and its memory at rest:
#   editor_start_bench $<TARGET_FILE:roster_desk> $<TARGET_FILE:trellis_cli> $<TARGET_FILE:skoldrin_sim>
add_executable(editor_start_bench ${CMAKE_CURRENT_LIST_DIR}/editor_start_bench.cpp)
target_link_libraries(editor_start_bench PRIVATE bench_process benchmark::benchmark)
add_dependencies(editor_start_bench roster_desk trellis_cli skoldrin_sim)
