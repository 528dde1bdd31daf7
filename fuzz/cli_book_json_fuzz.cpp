// The JSON address books of `trellis device write` and `trellis file write`:
// any input is either refused with a message or read into a book that writes
// back as JSON which reads into the same book again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "book_text.h"
#include "trellis/trellis.h"

namespace {

struct Book {
  void* handle = ABIFData_Create();
  ~Book() { ABIFData_Delete(handle); }
};

}  // namespace

namespace {

void CheckPcFax(const std::string& json) {
  Book book, again;
  std::string error;
  if (!cli::PcFaxFromJson(json, book.handle, &error)) {
    if (error.empty()) std::abort();
    return;
  }
  const std::string written = cli::PcFaxToJson(book.handle);
  if (!cli::PcFaxFromJson(written, again.handle, &error)) std::abort();
  if (cli::PcFaxToJson(again.handle) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string json(reinterpret_cast<const char*>(data), size);
  CheckPcFax(json);
  Book book, current, again;
  std::string error;
  if (!cli::BookFromJson(json, book.handle, current.handle, &error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::string written = cli::BookToJson(book.handle);
  if (!cli::BookFromJson(written, again.handle, current.handle, &error)) std::abort();
  if (cli::BookToJson(again.handle) != written) std::abort();
  return 0;
}
