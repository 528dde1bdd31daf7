# The JSON that trellis import reads back: the options of an earlier import
# and its report given as a book.
trellis_add_fuzz_target(cli_import_json trellis_cli_core)
trellis_fuzz_target_reaches(cli_import_json ChoiceFromJson tools/cli/import_options.cpp)
