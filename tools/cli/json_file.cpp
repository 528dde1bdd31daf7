#include "json_file.h"

#include <cstdio>
#include <vector>

#include "file_io.h"
#include "messages.h"
#include "terminal_text.h"

namespace cli {

bool ReadJsonFile(const JsonFileRead& how, const std::string& path, void* book, JsonBook* info, std::string* text) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadInput(path, kMaxJsonBytes, &bytes, &error)) {
    cli::ErrorF("trellis %s: %s\n", how.command.c_str(), error.c_str());
    return false;
  }
  const std::string content(bytes.begin(), bytes.end());
  if (text != nullptr) *text = content;
  return ParseJsonFile(how, path, content, book, info);
}

bool ParseJsonFile(const JsonFileRead& how, const std::string& path, const std::string& text, void* book,
                   JsonBook* info) {
  std::string error;
  JsonBook ignored;
  JsonBook* found = info != nullptr ? info : &ignored;
  if (!BookFromJson(text, how.lists, book, how.current, found, &error) ||
      (how.check && !CheckBook(book, how.lists, how.moreEntries, found->lists, &error))) {
    // The message quotes the input: shown with its control characters escaped.
    cli::ErrorF("trellis %s: %s: %s\n", how.command.c_str(), ShownInput(path).c_str(), Printable(error).c_str());
    return false;
  }
  return true;
}

}  // namespace cli
