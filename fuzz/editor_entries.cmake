# Entries dropped on Roster Desk's list of lists: any program can offer a
# drag of that type, so its bytes are outside input.
trellis_add_fuzz_target(editor_entries editor_core)
trellis_fuzz_target_reaches(editor_entries editor::DecodeEntries src/editor/list_model.cpp)
