// The JSON address books of the trellis command: any input is either refused
// with a message or read into a book that writes back as JSON which reads
// into the same book again, for the device lists, the PC-fax lists or both.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "book_text.h"
#include "trellis/trellis.h"

namespace {

struct Book {
  void* handle = ABIFData_Create();
  ~Book() { ABIFData_Delete(handle); }
};

void Check(const std::string& json, unsigned lists) {
  Book book, current, filled, again;
  cli::Reason error;
  cli::JsonBook info;
  if (!cli::BookFromJson(json, lists, book.handle, &info, &error)) {
    if (error.text.empty()) std::abort();  // a refusal always says why
    return;
  }
  if (!cli::CheckBook(book.handle, lists, nullptr, info.lists, &error) && error.text.empty()) std::abort();
  // The texts it left out, taken from a device that holds nothing: the book
  // stays as it was read.
  if (!cli::TakeLeftOutTexts(book.handle, info, current.handle, filled.handle)) std::abort();
  const std::string written = cli::BookToJson(filled.handle, lists, (lists & cli::kDeviceLists) != 0);
  if (cli::BookToJson(book.handle, lists, (lists & cli::kDeviceLists) != 0) != written) std::abort();
  if (!cli::BookFromJson(written, lists, again.handle, nullptr, &error)) std::abort();
  if (cli::BookToJson(again.handle, lists, (lists & cli::kDeviceLists) != 0) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One choice of lists per input, by its length: each check makes and
  // writes three books, and the fuzzer keeps the inputs that reach what one
  // choice reads differently.
  static constexpr unsigned kChoices[] = {cli::kDeviceLists, cli::kPcFaxLists, cli::kDeviceLists | cli::kPcFaxLists};
  Check(std::string(reinterpret_cast<const char*>(data), size), kChoices[size % std::size(kChoices)]);
  return 0;
}
