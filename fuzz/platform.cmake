# Readers of outside bytes in the platform layer.
trellis_add_fuzz_target(profile trellis_platform)
trellis_add_fuzz_target(reg_file trellis_platform)
# The .reg reader is compiled into its target, so that it carries libFuzzer's
# coverage counters (the fuzz flags reach only the target's own sources).
target_sources(fuzz_reg_file PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/reg_file.cpp)
