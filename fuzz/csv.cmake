# The CSV record reader (import of user-supplied CSV files).
trellis_add_fuzz_target(csv_record trellis_import)
trellis_fuzz_target_reaches(csv_record CCSVFile::ReadRecord src/trellis/csv/ccsv_file.cpp)
