# The buffer coder (CBlowfish and the exports) against a plain one-block-at-a-
# time Blowfish, on any key, length, byte order and alignment.
trellis_add_fuzz_target(cipher trellis_core)
trellis_fuzz_target_reaches(cipher CBlowfish::Encode src/trellis/core/cblowfish.cpp)
