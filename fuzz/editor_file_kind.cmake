# Files dropped on Roster Desk or named on its command line: their names and
# first bytes are outside input that decides what the editor does with them.
trellis_add_fuzz_target(editor_file_kind editor_core)
trellis_fuzz_target_reaches(editor_file_kind editor::KindOfFile src/editor/file_kind.cpp)
