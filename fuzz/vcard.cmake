# The vCard reader (address book files the user picks) through to the
# records an import makes of every card and group.
trellis_add_fuzz_target(vcard trellis_sources)
trellis_fuzz_target_reaches(vcard ParseVCards src/trellis/sources/vcard_parser.cpp)
