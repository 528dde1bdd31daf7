# The CSV reading of `trellis import` without the wizard: the dialect found,
# the presets matched, the --map expressions read, written back and used.
trellis_add_fuzz_target(csv_mapping trellis_import)
trellis_fuzz_target_reaches(csv_mapping ParseCsvMapping src/trellis/import/csv_mapping.cpp)
