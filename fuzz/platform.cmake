# Readers of outside bytes in the platform layer.
trellis_add_fuzz_target(profile trellis_platform)
trellis_add_fuzz_target(reg_file trellis_platform)
