# The backup file reader. Seeds with cipher value 0 carry a plain payload, so
# the fuzzer reaches the section reader without having to forge Blowfish.
trellis_add_fuzz_target(backup_file trellis_backup)
