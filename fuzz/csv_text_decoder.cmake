# The decoder of CSV files in UTF-16, in a named charset or in the locale's
# charset, cut into pieces as a file is read.
trellis_add_fuzz_target(csv_text_decoder trellis_csv)
trellis_fuzz_target_reaches(csv_text_decoder CCsvTextDecoder::Decode src/trellis/csv/csv_text_decoder.cpp)
