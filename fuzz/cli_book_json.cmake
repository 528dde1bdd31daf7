# The address book JSON that the trellis command reads.
trellis_add_fuzz_target(cli_book_json trellis trellis_platform Qt6::Core)
target_sources(fuzz_cli_book_json PRIVATE ${PROJECT_SOURCE_DIR}/tools/cli/book_text.cpp
                                          ${PROJECT_SOURCE_DIR}/tools/cli/failure.cpp
                                          ${PROJECT_SOURCE_DIR}/tools/cli/file_errors.cpp
                                          ${PROJECT_SOURCE_DIR}/tools/cli/record_fields.cpp
                                          ${PROJECT_SOURCE_DIR}/tools/cli/terminal_text.cpp)
target_include_directories(fuzz_cli_book_json PRIVATE ${PROJECT_SOURCE_DIR}/tools/cli ${PROJECT_SOURCE_DIR}/include)
trellis_fuzz_target_reaches(cli_book_json BookFromJson tools/cli/book_text.cpp)
