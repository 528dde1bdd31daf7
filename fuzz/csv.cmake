# The CSV record reader (import of user-supplied CSV files).
trellis_add_fuzz_target(csv_record trellis_import)
