// trellis file read GAD [--json]
// trellis file write GAD --from-json JSON
// trellis file add GAD --from-json JSON
//
// The PC-fax address book file: its entries and groups printed as a table or
// JSON, replaced by a book given as JSON, or extended by the entries of one.
#include <cstddef>
#include <cstdio>
#include <cstring>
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
  std::fprintf(stderr, "trellis file: %s: %s\n", what.c_str(), cli::DescribeFileResult(rc).c_str());
  return 1;
}

// The book of a JSON file in the form `trellis file read --json` prints.
bool LoadJson(const std::string& jsonPath, void* book) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!cli::ReadWholeFile(jsonPath, &bytes, &error)) {
    std::fprintf(stderr, "trellis file: %s\n", error.c_str());
    return false;
  }
  if (!cli::PcFaxFromJson(std::string(bytes.begin(), bytes.end()), book, &error)) {
    std::fprintf(stderr, "trellis file: %s: %s\n", jsonPath.c_str(), error.c_str());
    return false;
  }
  return true;
}

std::u16string Field(const CAbifMyFaxData& r, size_t offset, size_t bytes) {
  std::u16string text(bytes / 2, u'\0');
  std::memcpy(text.data(), reinterpret_cast<const char*>(&r) + offset, bytes);
  text.resize(text.find(u'\0') == std::u16string::npos ? text.size() : text.find(u'\0'));
  return text;
}
std::u16string Name(const CAbifMyFaxData& r) {
  return Field(r, offsetof(CAbifMyFaxData, szName), sizeof r.szName);
}
std::u16string Phone(const CAbifMyFaxData& r) {
  return Field(r, offsetof(CAbifMyFaxData, szPhoneNumber), sizeof r.szPhoneNumber);
}

// Names the entries of `added` whose name and phone number the file holds,
// so that a refused add says which ones to drop.
void ReportDuplicates(const std::u16string& path, void* added) {
  Book inFile(ABIFData_Create());
  if (!inFile || AbifGADFile_Read(path.c_str(), inFile.get(), 0) != 0) return;
  const uint32_t fileCount = ABIFData_GetCount_MyFax(inFile.get());
  const uint32_t addedCount = ABIFData_GetCount_MyFax(added);
  for (uint32_t i = 0; i < addedCount; ++i) {
    CAbifMyFaxData a;
    if (ABIFData_GetAt_MyFax(added, static_cast<int32_t>(i), &a) != 0) continue;
    for (uint32_t k = 0; k < fileCount; ++k) {
      CAbifMyFaxData f;
      if (ABIFData_GetAt_MyFax(inFile.get(), static_cast<int32_t>(k), &f) == 0 && Name(f) == Name(a) &&
          Phone(f) == Phone(a)) {
        std::fprintf(stderr, "  already in the file: %s, %s\n", cli::ToUtf8(Name(a)).c_str(),
                     cli::ToUtf8(Phone(a)).c_str());
        break;
      }
    }
  }
}

int Read(const std::string& file, bool json) {
  Book book(ABIFData_Create());
  if (!book) return Fail("address book", ABIF_E_MEMORY);
  const uint32_t rc = AbifGADFile_Read(cli::ToUtf16(file).c_str(), book.get(), 0);
  if (rc != 0) return Fail(file, rc);
  if (json) {
    std::fputs(cli::PcFaxToJson(book.get()).c_str(), stdout);
  } else {
    cli::PrintPcFaxTable(book.get());
  }
  return 0;
}

int Write(const std::string& file, const std::string& jsonPath, bool add) {
  Book book(ABIFData_Create());
  if (!book) return Fail("address book", ABIF_E_MEMORY);
  if (!LoadJson(jsonPath, book.get())) return 1;
  const std::u16string path = cli::ToUtf16(file);
  const uint32_t rc =
      add ? AbifGADFile_Add(path.c_str(), book.get(), 0) : AbifGADFile_Write(path.c_str(), book.get(), 0);
  if (rc != 0) {
    Fail(file, rc);
    if (rc == ABIF_E_DUPLICATE) {
      ReportDuplicates(path, book.get());
      std::fprintf(stderr, "  nothing was added\n");
    }
    return 1;
  }
  const uint32_t entries = ABIFData_GetCount_MyFax(book.get()), groups = ABIFData_GetCount_MyFaxGroup(book.get());
  std::printf("%s %u PC-fax %s and %u %s to %s\n", add ? "added" : "wrote", entries, entries == 1 ? "entry" : "entries",
              groups, groups == 1 ? "group" : "groups", file.c_str());
  return 0;
}

int RunFile(const cli::Args& given) {
  cli::Args args = given;
  std::string jsonPath;
  const bool fromJson = cli::TakeOption(args, "--from-json", &jsonPath);
  const bool json = cli::TakeFlag(args, "--json");
  if (args.size() != 2) return cli::UsageError("file", "expected read, write or add and the address book file");
  const std::string& action = args[0];
  if (action == "read") {
    if (fromJson) return cli::UsageError("file", "read takes no --from-json");
    return Read(args[1], json);
  }
  if (action == "write" || action == "add") {
    if (!fromJson) return cli::UsageError("file", action + " needs --from-json JSON");
    if (json) return cli::UsageError("file", action + " takes no --json");
    return Write(args[1], jsonPath, action == "add");
  }
  return cli::UsageError("file", "unknown action " + action);
}

const bool registered = cli::RegisterCommand(
    {"file", "read GAD [--json] | write GAD --from-json JSON | add GAD --from-json JSON",
     "the PC-fax address book file: print it (table or JSON), replace it with a book given as JSON, or add entries",
     RunFile});

}  // namespace
