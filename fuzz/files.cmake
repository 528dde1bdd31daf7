# The readers of real files in pieces of a few bytes, against the same
# readers on the same bytes in memory.
trellis_add_fuzz_target(file_pieces trellis_import trellis_addrfile trellis_backup trellis_platform skoldrin_sim_core)
trellis_fuzz_target_reaches(file_pieces CCSVFile::FillBuffer src/trellis/csv/ccsv_file.cpp)
