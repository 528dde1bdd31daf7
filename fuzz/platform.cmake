# Readers of outside bytes in the platform layer: settings files and
# registry files.
trellis_add_fuzz_target(profile trellis_platform)
trellis_fuzz_target_reaches(profile CProfile::Lookup src/platform/profile.cpp)
trellis_add_fuzz_target(reg_file trellis_platform)
trellis_fuzz_target_reaches(reg_file CRegFile::Parse src/platform/reg_file.cpp)
trellis_add_fuzz_target(write_note trellis_platform)
trellis_fuzz_target_reaches(write_note ParseWriteNote src/platform/device_write_note.cpp)
# Text in the 8-bit charsets of CSV files, backup lines and vCards, read and
# written through iconv.
trellis_add_fuzz_target(charset trellis_platform)
trellis_fuzz_target_reaches(charset platform::CharsetToUtf16 src/platform/text.cpp)
