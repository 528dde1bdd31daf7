// trellis export CSV --kind pcfax|fax|email (--from-file GAD | --from-json JSON)
//
// One list of an address book written to a CSV file: the PC-fax list of an
// address book file, or any of the three lists of a book given as JSON (the
// device lists in the form `trellis device read --json` prints, the PC-fax
// lists in the form `trellis file read --json` prints).
#include <cstdio>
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
  std::fprintf(stderr, "trellis export: %s: %s\n", what.c_str(), cli::DescribeFileResult(rc).c_str());
  return 1;
}

bool LoadJson(const std::string& jsonPath, void* book) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!cli::ReadWholeFile(jsonPath, &bytes, &error)) {
    std::fprintf(stderr, "trellis export: %s\n", error.c_str());
    return false;
  }
  const std::string json(bytes.begin(), bytes.end());
  if (!cli::BookFromJson(json, book, nullptr, &error) || !cli::PcFaxFromJson(json, book, &error)) {
    std::fprintf(stderr, "trellis export: %s: %s\n", jsonPath.c_str(), error.c_str());
    return false;
  }
  return true;
}

int RunExport(const cli::Args& given) {
  cli::Args args = given;
  std::string kindName, gadPath, jsonPath;
  const bool hasKind = cli::TakeOption(args, "--kind", &kindName);
  const bool fromFile = cli::TakeOption(args, "--from-file", &gadPath);
  const bool fromJson = cli::TakeOption(args, "--from-json", &jsonPath);
  if (args.size() != 1) return cli::UsageError("export", "expected the CSV file to write");
  if (!hasKind) return cli::UsageError("export", "--kind pcfax, fax or email is required");
  if (fromFile == fromJson) return cli::UsageError("export", "give either --from-file GAD or --from-json JSON");

  uint32_t kind;
  uint32_t (*count)(void*);
  if (kindName == "pcfax") {
    kind = EXPORT_KIND_PCFAX;
    count = ABIFData_GetCount_MyFax;
  } else if (kindName == "fax") {
    kind = EXPORT_KIND_FAX;
    count = ABIFData_GetCount_Fax;
  } else if (kindName == "email") {
    kind = EXPORT_KIND_EMAIL;
    count = ABIFData_GetCount_EMail;
  } else {
    return cli::UsageError("export", "--kind is pcfax, fax or email");
  }
  // The address book file holds only the PC-fax lists: any other kind would
  // quietly give an empty file.
  if (fromFile && kind != EXPORT_KIND_PCFAX) {
    return cli::UsageError("export", "an address book file holds only the PC-fax list: use --kind pcfax");
  }

  Book book(ABIFData_Create());
  if (!book) return Fail("address book", ABIF_E_MEMORY);
  if (fromFile) {
    const uint32_t rc = AbifGADFile_Read(cli::ToUtf16(gadPath).c_str(), book.get(), 0);
    if (rc != 0) return Fail(gadPath, rc);
  } else if (!LoadJson(jsonPath, book.get())) {
    return 1;
  }
  // The value argument is not used by the library; 0 is what callers pass.
  const uint32_t rc = Abif_Export(cli::ToUtf16(args[0]).c_str(), kind, book.get(), 0);
  if (rc != 0) return Fail(args[0], rc);
  std::printf("exported %u %s entries to %s\n", count(book.get()), kindName.c_str(), args[0].c_str());
  return 0;
}

const bool registered = cli::RegisterCommand(
    {"export", "CSV --kind pcfax|fax|email (--from-file GAD | --from-json JSON)",
     "write one list of an address book file or of a book given as JSON to a CSV file", RunExport});

}  // namespace
