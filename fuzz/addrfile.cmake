# The address book file reader.
trellis_add_fuzz_target(gad_file trellis_addrfile)
trellis_fuzz_target_reaches(gad_file ReadEntry src/trellis/addrfile/cgad_file.cpp)
