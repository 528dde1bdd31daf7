// CSV files are written in the locale's character set, where a character
// it cannot hold becomes "?". The command tells which entries lost
// characters that way, so that nobody finds out from the printed list.
#pragma once
#include <string>
#include <vector>

namespace cli {

// The entries of list `kindKey` ("pcfax", "fax", "email") of `book` with a
// text the locale's character set cannot hold, as "No. 3 (Ann Žák)"; the
// character set's name in `charset`.
std::vector<std::string> EntriesLosingCharacters(void* book, const std::string& kindKey, std::string* charset);

// Warns on standard error (or in the JSON of messages) about those entries
// of a CSV file just written.
void WarnAboutReplacedCharacters(void* book, const std::string& kindKey, const std::string& csvPath);

}  // namespace cli
