// trellis file read GAD [--json]
// trellis file write GAD --from-json JSON [--force]
// trellis file add GAD --from-json JSON [--force]
//
// The PC-fax address book file: its entries and groups printed as a table or
// JSON, replaced by a book given as JSON, or extended by the entries of one.
// A file that is there but is no address book this program can read (another
// kind of file, a damaged one, one of a newer version) is not replaced unless
// --force says so.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "book_text.h"
#include "command.h"
#include "device_session.h"
#include "file_errors.h"
#include "file_io.h"
#include "json_file.h"
#include "library_files.h"
#include "messages.h"
#include "record_fields.h"
#include "terminal_text.h"
#include "trellis/trellis.h"

namespace {

using cli::Book;

int Report(cli::Failure failure) { return cli::Fail("file", std::move(failure)); }
int OutOfMemory() { return Report(cli::Because("address book", cli::DescribeResult(ABIF_E_MEMORY))); }

// Names the entries of `added` whose name and phone number the file holds,
// so that a refused add says which ones to drop.
void NameDuplicates(void* inFile, void* added, cli::Failure* failure) {
  const cli::Kind& kind = *cli::FindKind("pcfax");
  const cli::Field& name = *cli::FindField(kind, "name");
  const cli::Field& phone = *cli::FindField(kind, "phone");
  const std::vector<cli::Record> present = cli::RecordsOf(inFile, kind);
  for (const cli::Record& a : cli::RecordsOf(added, kind)) {
    for (const cli::Record& f : present) {
      if (GetText(f, name) == GetText(a, name) && GetText(f, phone) == GetText(a, phone)) {
        failure->AddLine("  already in the file: " + cli::Printable(GetText(a, name)) + ", " +
                         cli::Printable(GetText(a, phone)));
        break;
      }
    }
  }
}

int Read(const std::string& file, bool json) {
  Book book = cli::NewBook();
  if (!book) return OutOfMemory();
  cli::CLibraryInput input;
  cli::Failure failure;
  if (!input.Open(file, "standard-input.gad", &failure)) return Report(failure);
  const uint32_t rc = AbifGADFile_Read(cli::ToUtf16(input.Path()).c_str(), book.get(), 0);
  if (rc != 0) return Report(cli::FileFailure(file, cli::PathUse::read, rc));
  if (json) {
    std::fputs(cli::BookToJson(book.get(), cli::kPcFaxLists).c_str(), stdout);
  } else {
    cli::PrintPcFaxTable(book.get());
  }
  return 0;
}

int Write(const std::string& file, const std::string& jsonPath, bool add, bool force, bool json) {
  Book book = cli::NewBook(), inFile = cli::NewBook();
  if (!book || !inFile) return OutOfMemory();
  // An add changes the file in place: it reads what the file holds and
  // replaces it, holding it against other writers meanwhile. Standard
  // output or a pipe holds nothing to add to.
  if (add && cli::IsStream(file)) {
    return Report(cli::Because(cli::ShownOutput(file), {"add changes an address book file in place; give the file's "
                                                        "name (file write sends a whole book to standard output)",
                                                        std::nullopt}));
  }
  cli::CLibraryOutput output;
  cli::Failure failure;
  if (!output.Open(file, "standard-output.gad", cli::OutputKind::binary, &failure)) return Report(failure);
  const std::u16string path = cli::ToUtf16(output.Path());

  // What the file holds now. Anything there that is no address book this
  // program reads would be replaced by the book: only with --force.
  std::error_code ec;
  const bool exists = !output.Streamed() && std::filesystem::exists(file, ec);
  const bool hasContent =
      exists && !(std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0);
  const uint32_t readRc = exists ? AbifGADFile_Read(path.c_str(), inFile.get(), 0) : uint32_t{2};
  if (hasContent && readRc == ABIF_E_FORMAT && !force) {
    return Report(cli::Saying(cli::Printable(file) +
                              " is not an address book file this program can read (another kind of file, a damaged "
                              "one, or one of a newer version); nothing was written (--force replaces it)"));
  }

  cli::JsonBook info;
  // Group members of an added book may name entries the file holds.
  cli::JsonFileRead how{"file", cli::kPcFaxLists};
  how.moreEntries = add && readRc == 0 ? inFile.get() : nullptr;
  if (!cli::ReadJsonFile(how, jsonPath, book.get(), &info)) return 1;
  if (info.lists.empty() || (!add && info.lists.count("pcfax") == 0)) {
    return Report(cli::Saying(cli::ShownInput(jsonPath) + " holds no " +
                              (add ? "PC-fax list" : "list of PC-fax entries") +
                              " (\"pcfax\" and \"pcfax_groups\"); nothing was written"));
  }
  const uint32_t rc =
      add ? AbifGADFile_Add(path.c_str(), book.get(), 0) : AbifGADFile_Write(path.c_str(), book.get(), 0);
  if (rc != 0) {
    cli::Failure refused = cli::FileFailure(file, cli::PathUse::write, rc);
    if (rc == ABIF_E_DUPLICATE) {
      Book now = cli::NewBook();
      if (now && AbifGADFile_Read(path.c_str(), now.get(), 0) == 0) NameDuplicates(now.get(), book.get(), &refused);
      refused.AddLine("  nothing was added");
    }
    return Report(std::move(refused));
  }
  if (!output.Deliver(&failure)) return Report(failure);
  const uint32_t entries = ABIFData_GetCount_MyFax(book.get()), groups = ABIFData_GetCount_MyFaxGroup(book.get());
  cli::PrintDone(json,
                 std::string(add ? "added " : "wrote ") + cli::Counted(entries, "PC-fax entry", "PC-fax entries") +
                     " and " + cli::Counted(groups, "group", "groups") + " to " + cli::ShownOutput(file),
                 {{"file", QString::fromStdString(file)},
                  {"action", add ? "add" : "write"},
                  {"pcfax", static_cast<qint64>(entries)},
                  {"pcfax_groups", static_cast<qint64>(groups)}});
  return 0;
}

int RunFile(const cli::Parsed& args) {
  const auto& pos = args.positional;
  if (pos.size() != 2) return cli::UsageError("file", "expected read, write or add and the address book file");
  const std::string& action = pos[0];
  const bool fromJson = args.Has("--from-json");
  if (action == "read") {
    if (fromJson || args.Has("--force")) return cli::UsageError("file", "read takes neither --from-json nor --force");
    return Read(pos[1], args.Has("--json"));
  }
  if (action == "write" || action == "add") {
    if (!fromJson) return cli::UsageError("file", action + " needs --from-json JSON");
    return Write(pos[1], args.Value("--from-json"), action == "add", args.Has("--force"), args.Has("--json"));
  }
  return cli::UsageError("file", "unknown action " + cli::Printable(action));
}

const bool registered = cli::RegisterCommand(
    {"file",
     "read GAD [--json] | write GAD --from-json JSON [--force] [--json] | add GAD --from-json JSON [--force] [--json]",
     "the PC-fax address book file: print it (table or JSON), replace it with a book given as JSON, or add entries; "
     "GAD \"-\" is standard input (read) or output (write, not to a terminal), never for add, which changes a file "
     "in place",
     {{"--from-json", "JSON", "write, add: the book to write or add, as JSON (\"-\": standard input)"},
      {"--json", "", "print JSON instead of a table (read) or of a report (write, add)"},
      {"--force", "", "write, add: replace a file that is no address book this program can read"}},
     RunFile});

}  // namespace
