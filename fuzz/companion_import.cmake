# The import without the wizard of the companion interface: CSV rows, vCard
# files and Thunderbird rows from memory, through to the book they fill.
trellis_add_fuzz_target(companion_import trellis_import)
trellis_fuzz_target_reaches(companion_import ImportContactBook src/trellis/import/direct_import.cpp)
