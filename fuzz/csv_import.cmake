# The import engine's CSV readers (the wizard's first record and whole file).
trellis_add_fuzz_target(csv_import trellis_import)
trellis_fuzz_target_reaches(csv_import ReadCsvRows src/trellis/import/csv_import.cpp)
