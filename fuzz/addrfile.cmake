# The address book file reader.
trellis_add_fuzz_target(gad_file trellis_addrfile)
