// trellis import CSV --to pcfax|fax|email [--gad FILE | --json FILE]
//
// The import wizard for a person at a display, with the CSV file already
// chosen. The records the person chooses are added to the PC-fax address
// book file, written as JSON (the form `trellis file read --json` and
// `trellis device read --json` print), or printed as a table.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "book_text.h"
#include "command.h"
#include "file_errors.h"
#include "file_io.h"
#include "trellis/trellis.h"

namespace {

struct BookDeleter {
  void operator()(void* book) const { ABIFData_Delete(book); }
};
using Book = std::unique_ptr<void, BookDeleter>;

int Fail(const std::string& what, uint32_t rc) {
  std::fprintf(stderr, "trellis import: %s: %s\n", what.c_str(), cli::DescribeFileResult(rc).c_str());
  return 1;
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

int RunImport(const cli::Args& given) {
  cli::Args args = given;
  std::string to, gadPath, jsonPath;
  const bool hasTo = cli::TakeOption(args, "--to", &to);
  const bool toGad = cli::TakeOption(args, "--gad", &gadPath);
  const bool toJson = cli::TakeOption(args, "--json", &jsonPath);
  if (args.size() != 1) return cli::UsageError("import", "expected the CSV file to import");
  if (!hasTo) return cli::UsageError("import", "--to pcfax, fax or email is required");
  if (toGad && toJson) return cli::UsageError("import", "give either --gad FILE or --json FILE");
  uint32_t destination;
  if (to == "pcfax") {
    destination = IMPORT_DEST_PCFAX;
  } else if (to == "fax") {
    // Device fax entries without the destination page.
    destination = IMPORT_DEST_FAX_ONLY;
  } else if (to == "email") {
    destination = IMPORT_DEST_EMAIL;
  } else {
    return cli::UsageError("import", "--to is pcfax, fax or email");
  }
  // The address book file holds only the PC-fax lists.
  if (toGad && destination != IMPORT_DEST_PCFAX) {
    return cli::UsageError("import", "an address book file holds only PC-fax entries: use --to pcfax");
  }
  if (!HasDisplay()) {
    std::fprintf(stderr, "trellis import: the import wizard needs a display (DISPLAY or WAYLAND_DISPLAY is not set)\n");
    return 1;
  }

  Book book(ABIFData_Create());
  if (!book) return Fail("address book", ABIF_E_MEMORY);
  // Every record the person chooses is taken; the file or the device decide
  // later what they hold.
  ABIFData_SetLimit_MyFax(book.get(), -1);
  ABIFData_SetLimit_Fax(book.get(), -1);
  ABIFData_SetLimit_EMail(book.get(), -1);
  const uint32_t rc = Abif_Import(IMPORT_SRC_CSV, cli::ToUtf16(args[0]).c_str(), destination, book.get(), 0);
  if (rc == ABIF_E_CANCELED) {
    std::fprintf(stderr, "trellis import: cancelled; nothing was written\n");
    return 1;
  }
  if (rc != 0) return Fail(args[0], rc);

  // The destination page may have offered the PC-fax book besides the
  // caller's choice: what was filled decides what is written.
  const uint32_t pcfax = ABIFData_GetCount_MyFax(book.get());
  const uint32_t device = ABIFData_GetCount_Fax(book.get()) + ABIFData_GetCount_EMail(book.get());
  if (toGad) {
    if (device > 0) {
      std::fprintf(stderr, "trellis import: device entries were chosen; an address book file takes PC-fax entries only\n");
      return 1;
    }
    const uint32_t added = AbifGADFile_Add(cli::ToUtf16(gadPath).c_str(), book.get(), 0);
    if (added != 0) {
      Fail(gadPath, added);
      if (added == ABIF_E_DUPLICATE) std::fprintf(stderr, "  nothing was added\n");
      return 1;
    }
    std::printf("added %u PC-fax %s to %s\n", pcfax, pcfax == 1 ? "entry" : "entries", gadPath.c_str());
    return 0;
  }
  const bool asPcFax = pcfax > 0 || (device == 0 && destination == IMPORT_DEST_PCFAX);
  if (toJson) {
    const std::string json = asPcFax ? cli::PcFaxToJson(book.get()) : cli::BookToJson(book.get());
    std::string error;
    if (!cli::WriteWholeFile(jsonPath, std::vector<uint8_t>(json.begin(), json.end()), &error)) {
      std::fprintf(stderr, "trellis import: %s\n", error.c_str());
      return 1;
    }
    std::printf("wrote %u %s to %s\n", asPcFax ? pcfax : device, asPcFax ? "PC-fax entries" : "device entries",
                jsonPath.c_str());
    return 0;
  }
  if (asPcFax) {
    cli::PrintPcFaxTable(book.get());
  } else {
    cli::PrintBookTable(book.get());
  }
  return 0;
}

const bool registered = cli::RegisterCommand(
    {"import", "CSV --to pcfax|fax|email [--gad FILE | --json FILE]",
     "choose records of a CSV file in the import wizard (needs a display) and add them to an address book file, "
     "write them as JSON or print them",
     RunImport});

}  // namespace
