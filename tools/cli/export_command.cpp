// trellis export CSV --kind pcfax|fax|email (--from-file GAD | --from-json JSON)
//
// "-" as CSV is standard output, as GAD or JSON standard input.
//
// One list of an address book written to a CSV file: the PC-fax list of an
// address book file, or any of the three lists of a book given as JSON (the
// device lists in the form `trellis device read --json` prints, the PC-fax
// lists in the form `trellis file read --json` prints).
#include <cstdio>
#include <string>

#include "book_text.h"
#include "command.h"
#include "csv_charset.h"
#include "device_session.h"
#include "file_errors.h"
#include "file_io.h"
#include "json_file.h"
#include "library_files.h"
#include "messages.h"
#include "terminal_text.h"
#include "trellis/trellis.h"

namespace {

int Report(cli::Failure failure) { return cli::Fail("export", std::move(failure)); }

// A JSON book without the list to export would give an empty CSV file that
// looks like an export of nothing: refused, naming what the book holds.
bool HoldsTheList(const std::string& jsonPath, const cli::JsonBook& info, const std::string& kindName) {
  if (info.lists.count(kindName) != 0) return true;
  const bool hasDevice = info.lists.count("fax") + info.lists.count("email") != 0;
  const bool hasPcFax = info.lists.count("pcfax") != 0;
  const std::string list = kindName == "pcfax" ? "PC-fax entries"
                           : kindName == "fax" ? "fax entries"
                                               : "e-mail entries";
  std::string hint;
  if (kindName == "pcfax" && hasDevice) hint = " (it holds the device's lists: --kind fax or email)";
  if (kindName != "pcfax" && hasPcFax && !hasDevice) hint = " (it holds the PC-fax lists: --kind pcfax)";
  Report(cli::Saying(cli::ShownInput(jsonPath) + " holds no list of " + list + " (\"" + kindName + "\")" + hint +
                     "; nothing was written"));
  return false;
}

int RunExport(const cli::Parsed& args) {
  const std::string kindName = args.Value("--kind");
  const bool fromFile = args.Has("--from-file");
  const bool fromJson = args.Has("--from-json");
  if (args.positional.size() != 1) return cli::UsageError("export", "expected the CSV file to write");
  if (!args.Has("--kind")) return cli::UsageError("export", "--kind pcfax, fax or email is required");
  if (fromFile == fromJson) return cli::UsageError("export", "give either --from-file GAD or --from-json JSON");
  const std::string& csv = args.positional[0];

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

  cli::Book book = cli::NewBook();
  if (!book) return Report(cli::Because("address book", cli::DescribeResult(ABIF_E_MEMORY)));
  cli::Failure failure;
  cli::CLibraryOutput output;
  if (!output.Open(csv, "standard-output.csv", cli::OutputKind::text, &failure)) return Report(failure);
  if (fromFile) {
    const std::string gad = args.Value("--from-file");
    cli::CLibraryInput input;
    if (!input.Open(gad, "standard-input.gad", &failure)) return Report(failure);
    const uint32_t rc = AbifGADFile_Read(cli::ToUtf16(input.Path()).c_str(), book.get(), 0);
    if (rc != 0) return Report(cli::FileFailure(gad, cli::PathUse::read, rc));
  } else {
    const std::string jsonPath = args.Value("--from-json");
    cli::JsonBook info;
    if (!cli::ReadJsonFile({"export", cli::kDeviceLists | cli::kPcFaxLists}, jsonPath, book.get(), &info) ||
        !HoldsTheList(jsonPath, info, kindName)) {
      return 1;
    }
  }
  // The value argument is not used by the library; 0 is what callers pass.
  const uint32_t rc = Abif_Export(cli::ToUtf16(output.Path()).c_str(), kind, book.get(), 0);
  if (rc != 0) return Report(cli::FileFailure(csv, cli::PathUse::write, rc));
  if (!output.Deliver(&failure)) return Report(failure);
  cli::WarnAboutReplacedCharacters(book.get(), kindName, csv);
  const uint32_t n = count(book.get());
  const std::string what = kindName == "pcfax" ? "PC-fax" : kindName == "fax" ? "fax" : "e-mail";
  cli::PrintDone(args.Has("--json"),
                 "exported " + cli::Counted(n, (what + " entry").c_str(), (what + " entries").c_str()) + " to " +
                     cli::ShownOutput(csv),
                 {{"file", QString::fromStdString(csv)},
                  {"kind", QString::fromStdString(kindName)},
                  {"entries", static_cast<qint64>(n)}});
  return 0;
}

const bool registered = cli::RegisterCommand(
    {"export",
     "CSV --kind pcfax|fax|email (--from-file GAD | --from-json JSON) [--json]",
     "write one list of an address book file or of a book given as JSON to a CSV file (\"-\": standard output)",
     {{"--kind", "pcfax|fax|email", "the list to write"},
      {"--from-file", "GAD", "the PC-fax address book file to take it from (\"-\": standard input)"},
      {"--from-json", "JSON", "the book as JSON to take it from (\"-\": standard input)"},
      {"--json", "", "report what was exported as JSON"}},
     RunExport});

}  // namespace
