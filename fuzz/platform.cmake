# Readers of outside bytes in the platform layer.
trellis_add_fuzz_target(profile trellis_platform)
