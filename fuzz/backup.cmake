# The backup file reader, from the envelope down to the records of each
# section.
trellis_add_fuzz_target(backup_file trellis_backup)
trellis_fuzz_target_reaches(backup_file ReadSection src/trellis/backup/backup_payload.cpp)
