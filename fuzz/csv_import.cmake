# The import engine's CSV readers (the wizard's first record and whole file).
trellis_add_fuzz_target(csv_import trellis_import)
