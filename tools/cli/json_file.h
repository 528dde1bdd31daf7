// A JSON address book file given to a command: read once with the size
// limit of JSON input, parsed for the lists the command takes and, unless
// the command checks the book later, checked for unique numbers and
// members. Faults are reported as "trellis <command>: <file>: <what>".
#pragma once
#include <string>

#include "book_text.h"

namespace cli {

struct JsonFileRead {
  std::string command;          // for messages
  unsigned lists = 0;           // kDeviceLists, kPcFaxLists
  void* moreEntries = nullptr;  // entries group members may name besides the book's own
  bool check = true;            // CheckBook once read
};

// Fills `book` (empty) from the file at `path` ("-": standard input);
// `info` (may be null) receives what the JSON held besides its records.
// False after reporting the failure.
bool ReadJsonFile(const JsonFileRead& how, const std::string& path, void* book, JsonBook* info);

}  // namespace cli
