#include "json_file.h"

#include <vector>

#include "file_io.h"
#include "messages.h"
#include "terminal_text.h"

namespace cli {

bool ReadJsonFile(const JsonFileRead& how, const std::string& path, void* book, JsonBook* info) {
  std::vector<uint8_t> bytes;
  Failure failure;
  if (!ReadInput(path, kMaxJsonBytes, &bytes, &failure)) {
    Fail(how.command, std::move(failure));
    return false;
  }
  Reason error;
  JsonBook ignored;
  JsonBook* found = info != nullptr ? info : &ignored;
  if (!BookFromJson(std::string(bytes.begin(), bytes.end()), how.lists, book, found, &error) ||
      (how.check && !CheckBook(book, how.lists, how.moreEntries, found->lists, &error))) {
    // The message quotes the input: shown with its control characters escaped.
    error.text = Printable(error.text);
    Fail(how.command, Because(ShownInput(path), std::move(error)));
    return false;
  }
  return true;
}

}  // namespace cli
