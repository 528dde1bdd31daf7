// A JSON address book file given to a command: read with the size limit of
// JSON input, parsed for the lists the command takes and, unless the command
// checks the book later, checked for unique numbers and members. Faults are
// reported as "trellis <command>: <file>: <what>".
#pragma once
#include <string>

#include "book_text.h"

namespace cli {

struct JsonFileRead {
  std::string command;          // for messages
  unsigned lists = 0;           // kDeviceLists, kPcFaxLists
  void* current = nullptr;      // the device's book, for server texts left out
  void* moreEntries = nullptr;  // entries group members may name besides the book's own
  bool check = true;            // CheckBook once read
};

bool ReadJsonFile(const JsonFileRead& how, const std::string& path, void* book, JsonBook* info);

}  // namespace cli
