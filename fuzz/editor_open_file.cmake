# Files given to Roster Desk, opened as it opens them: the kind, then the
# address book file, the backup or the import of a vCard or CSV file.
trellis_add_fuzz_target(editor_open_file editor_core)
target_include_directories(fuzz_editor_open_file PRIVATE ${PROJECT_SOURCE_DIR}/include)
trellis_fuzz_target_reaches(editor_open_file editor::CBookFiles::Restore src/editor/book_files.cpp)
