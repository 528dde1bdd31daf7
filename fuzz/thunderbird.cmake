# Thunderbird's address book: its rows made into contacts, and profiles.ini.
trellis_add_fuzz_target(thunderbird trellis_sources)
trellis_fuzz_target_reaches(thunderbird CThunderbirdRows::Build src/trellis/sources/thunderbird_rows.cpp)
