// The JSON that `trellis import` reads back: the options of an earlier
// import (--options FILE, what --describe --json and --json print) and its
// report given as a book to the other commands. Any input is refused with a
// reason or read; and:
// - options read for a destination hold only a separator the reader knows,
//   a charset name of a line's length, and mappings of the destination's own
//   fields, each a line a person could write; they become the library's
//   options of the current version, and reading the same JSON over them
//   again changes nothing;
// - a report read as a book writes back as JSON that reads into the same
//   book.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "book_text.h"
#include "csv_choice.h"
#include "import_options.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace {

struct Book {
  void* handle = ABIFData_Create();
  ~Book() { ABIFData_Delete(handle); }
};

bool Same(const cli::CsvChoice& a, const cli::CsvChoice& b) {
  return a.separator == b.separator && a.encoding == b.encoding && a.header == b.header && a.preset == b.preset &&
         a.mappings == b.mappings;
}

void CheckOptions(const std::string& json, uint32_t destination) {
  cli::CsvChoice choice;
  std::string error;
  if (!cli::ChoiceFromJson(json, destination, &choice, &error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return;
  }
  if (choice.separator && *choice.separator != u',' && *choice.separator != u';' && *choice.separator != u'\t') {
    std::abort();
  }
  if (choice.encoding && (choice.encoding->empty() || choice.encoding->size() > 256)) std::abort();
  const std::vector<cli::MapField> fields = cli::MapFieldsOf(destination);
  for (const auto& [slot, mapping] : choice.mappings) {
    bool known = false;
    for (const cli::MapField& f : fields) known = known || f.slot == slot;
    if (!known || mapping.empty() || mapping.size() > 4096) std::abort();
  }
  const cli::CsvRequest request(choice);
  if (request.Options().cbSize != sizeof(TrellisCsvOptions)) std::abort();
  cli::CsvChoice again = choice;
  if (!cli::ChoiceFromJson(json, destination, &again, &error) || !Same(choice, again)) std::abort();
}

void CheckReport(const std::string& json, unsigned lists) {
  Book book, again;
  cli::Reason error;
  if (!cli::BookFromJson(json, lists, book.handle, nullptr, &error)) {
    if (error.text.empty()) std::abort();
    return;
  }
  const bool device = (lists & cli::kDeviceLists) != 0;
  const std::string written = cli::BookToJson(book.handle, lists, device);
  if (!cli::BookFromJson(written, lists, again.handle, nullptr, &error)) std::abort();
  if (cli::BookToJson(again.handle, lists, device) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static constexpr uint32_t kDestinations[] = {IMPORT_DEST_PCFAX, IMPORT_DEST_FAX, IMPORT_DEST_EMAIL};
  static constexpr unsigned kLists[] = {cli::kDeviceLists, cli::kPcFaxLists, cli::kDeviceLists | cli::kPcFaxLists};
  const std::string json(reinterpret_cast<const char*>(data), size);
  CheckOptions(json, kDestinations[size % std::size(kDestinations)]);
  CheckReport(json, kLists[size % std::size(kLists)]);
  return 0;
}
