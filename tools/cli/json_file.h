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

// `text`, when given, receives the file's content, for a second parse (a
// pipe reads only once).
bool ReadJsonFile(const JsonFileRead& how, const std::string& path, void* book, JsonBook* info,
                  std::string* text = nullptr);
// Parses and checks content read before from `path`.
bool ParseJsonFile(const JsonFileRead& how, const std::string& path, const std::string& text, void* book,
                   JsonBook* info);

}  // namespace cli
