// trellis backup FILE [--device NAME] [--password PIN] [--lock panel|scanfax] | FILE --from-json JSON
// trellis restore FILE [--json] [--to-device [--device NAME] [--password PIN] [--lock panel|scanfax]]
//                      [--export-fax CSV] [--export-email CSV]
//
// The device part of an address book (fax and e-mail entries and groups,
// server addresses, the preset subject and body) saved to a backup file and
// loaded back. A backup never holds the PC-fax address book: that lives in
// its own address book file.
#include <cstdio>
#include <string>
#include <vector>

#include "book_text.h"
#include "command.h"
#include "csv_charset.h"
#include "device_limits.h"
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
using cli::DeviceSession;

// Backup files give three of the library's codes a meaning of their own;
// everything else reads as it does in every command.
cli::Reason Describe(uint32_t rc) {
  const char* own = rc == ABIF_E_FAIL     ? "the backup could not be built or read (unknown item type)"
                    : rc == ABIF_E_LIMIT  ? "the address book holds more than the device (and a backup) can take"
                    : rc == ABIF_E_FORMAT ? "not a valid backup file"
                                          : nullptr;
  return own == nullptr ? cli::DescribeDeviceResult(rc) : cli::Reworded(rc, own);
}

int Fail(const char* command, const std::string& what, uint32_t rc) {
  return cli::Fail(command, cli::Because(what, Describe(rc)));
}

// The library's own codes read as backups give them meaning.
int FailOn(const char* command, const std::string& file, cli::PathUse use, uint32_t rc) {
  cli::Failure failure = cli::FileFailure(file, use, rc);
  if (rc >= 0x20000000u) failure.reason = Describe(rc);
  return cli::Fail(command, std::move(failure));
}

// The book to back up given as JSON, in the form `trellis device read
// --json` prints. A backup is the device's whole book, so every list must be
// there: one left out would be restored as an empty list.
int LoadJson(const std::string& jsonPath, void* book) {
  cli::JsonBook info;
  if (!cli::ReadJsonFile({"backup", cli::kDeviceLists}, jsonPath, book, &info)) return 1;
  std::string missing;
  for (const cli::Kind& k : cli::Kinds()) {
    if (k.device && info.lists.count(k.key) == 0) missing += (missing.empty() ? "" : ", ") + std::string(k.key);
  }
  if (!missing.empty()) {
    return cli::Fail("backup", cli::Because(cli::ShownInput(jsonPath),
                                            {"a backup holds every list of the device; missing: " + missing +
                                                 " (an empty list is [], no subject or body is null)",
                                             std::nullopt}));
  }
  return 0;
}

int RunBackup(const cli::Parsed& args) {
  DeviceSession device;
  int status = 0;
  if (!device.FromArgs("backup", args, &status)) return status;
  const std::string jsonPath = args.Value("--from-json");
  if (args.positional.size() != 1) return cli::UsageError("backup", "expected the backup file to write");
  if (args.Has("--from-json") && (args.Has("--device") || args.Has("--password") || args.Has("--lock"))) {
    return cli::UsageError("backup", "--from-json takes the book from JSON, not from a device");
  }
  const std::string& target = args.positional[0];

  Book book = cli::NewBook();
  if (!book) return Fail("backup", "address book", ABIF_E_MEMORY);
  cli::CLibraryOutput output;
  cli::Failure failure;
  if (!output.Open(target, "standard-output.pab", cli::OutputKind::binary, &failure)) {
    return cli::Fail("backup", failure);
  }
  if (args.Has("--from-json")) {
    if (int rc = LoadJson(jsonPath, book.get())) return rc;
  } else {
    device.ReportUnfinishedWrites();
    if (int rc = device.PreparePassword()) return rc;
    const uint32_t rc = AbifDevice_ReadData(device.name, book.get(), device.Options(), device.password.c_str());
    if (rc != 0) return device.Fail("reading the device", rc);
  }
  const uint32_t rc = Abif_PabBackup(cli::ToUtf16(output.Path()).c_str(), book.get(), 0);
  if (rc != 0) return FailOn("backup", target, cli::PathUse::write, rc);
  if (!output.Deliver(&failure)) return cli::Fail("backup", failure);
  void* b = book.get();
  const uint32_t fax = ABIFData_GetCount_Fax(b), faxGroups = ABIFData_GetCount_FaxGroup(b),
                 email = ABIFData_GetCount_EMail(b), emailGroups = ABIFData_GetCount_EMailGroup(b),
                 servers = ABIFData_GetCount_ServerAddress(b);
  cli::PrintDone(args.Has("--json"),
                 "backed up " + cli::Counted(fax, "fax entry", "fax entries") + ", " +
                     cli::Counted(faxGroups, "fax group", "fax groups") + ", " +
                     cli::Counted(email, "e-mail entry", "e-mail entries") + ", " +
                     cli::Counted(emailGroups, "e-mail group", "e-mail groups") + ", " +
                     cli::Counted(servers, "server address", "server addresses") + " to " + cli::ShownOutput(target),
                 {{"file", QString::fromStdString(target)},
                  {"fax", static_cast<qint64>(fax)},
                  {"fax_groups", static_cast<qint64>(faxGroups)},
                  {"email", static_cast<qint64>(email)},
                  {"email_groups", static_cast<qint64>(emailGroups)},
                  {"servers", static_cast<qint64>(servers)}});
  return 0;
}

int RunRestore(const cli::Parsed& args) {
  DeviceSession device;
  int status = 0;
  if (!device.FromArgs("restore", args, &status)) return status;
  const bool toDevice = args.Has("--to-device");
  const bool json = args.Has("--json");
  if (args.positional.size() != 1) return cli::UsageError("restore", "expected the backup file to read");
  if (!toDevice && (args.Has("--device") || args.Has("--password") || args.Has("--lock"))) {
    return cli::UsageError("restore", "--device, --password and --lock belong to --to-device");
  }
  const std::string& source = args.positional[0];
  const struct {
    const char* option;
    uint32_t kind;
    const char* list;
  } exports[] = {{"--export-fax", EXPORT_KIND_FAX, "fax"}, {"--export-email", EXPORT_KIND_EMAIL, "email"}};
  // Standard output carries one thing: the JSON, or one of the lists.
  std::vector<std::string> outputs;
  for (const auto& e : exports) {
    if (args.Has(e.option)) outputs.push_back(args.Value(e.option));
  }
  outputs.push_back(json ? "-" : "");
  if (cli::TwiceStandard(outputs)) {
    return cli::UsageError("restore", json ? "--json prints the book on standard output, where a CSV file cannot go too"
                                           : "--export-fax and --export-email cannot both write to standard output");
  }

  if (toDevice) device.ReportUnfinishedWrites();

  Book book = cli::NewBook();
  if (!book) return Fail("restore", "address book", ABIF_E_MEMORY);
  cli::CLibraryInput input;
  cli::Failure failure;
  if (!input.Open(source, "standard-input.pab", &failure)) return cli::Fail("restore", failure);
  uint32_t rc = Abif_PabRestore(cli::ToUtf16(input.Path()).c_str(), book.get(), 0);
  if (rc != 0) return FailOn("restore", source, cli::PathUse::read, rc);

  // The CSV files are made under names of their own and put in place only
  // when everything else went through: a failed run leaves the old ones.
  cli::CStagedFiles staged;
  std::vector<std::string> written;
  for (const auto& e : exports) {
    if (!args.Has(e.option)) continue;
    const std::string csv = args.Value(e.option);
    std::string path;
    if (!staged.Stage(csv, &path, &failure)) return cli::Fail("restore", failure);
    if (csv == "-") cli::SetStandardOutputTaken();
    rc = Abif_Export(cli::ToUtf16(path).c_str(), e.kind, book.get(), 0);
    if (rc != 0) return FailOn("restore", csv, cli::PathUse::write, rc);
    cli::WarnAboutReplacedCharacters(book.get(), e.list, csv);
    written.push_back(csv);
  }

  Book result, current;
  bool nothingToWrite = false;
  if (toDevice) {
    if (int r = device.PreparePassword()) return r;
    // The device writes only the categories in which the backup differs from
    // what it holds now, so read that first.
    current = cli::NewBook();
    result = cli::NewBook();
    if (!current || !result) return Fail("restore", "address book", ABIF_E_MEMORY);
    rc = AbifDevice_ReadData(device.name, current.get(), device.Options(), device.password.c_str());
    if (rc != 0) return device.Fail("reading the device", rc);
    // A backup without a subject or body is one of a device that held none.
    cli::NoneAsEmpty(book.get(), {"subject", "body"});
    device.limitCause = [&device](void* b) { return cli::ExplainDeviceLimit(device, b); };
    if (int status = device.Update(current.get(), book.get(), result.get(),
                                   "trellis restore " + source + " --to-device", &nothingToWrite)) {
      return status;
    }
  }

  if (!staged.Commit(&failure)) {
    failure.reason.text += !toDevice        ? ""
                           : nothingToWrite ? " (the device held the backup's book already)"
                                            : " (the device was written)";
    return cli::Fail("restore", failure);
  }
  for (const std::string& csv : written) cli::Tell("wrote " + cli::ShownOutput(csv));
  if (toDevice) {
    void* holds = nothingToWrite ? current.get() : result.get();
    if (json) {
      if (nothingToWrite) {
        cli::Warn("restore", "nothing to write: the device holds the book of " + cli::ShownInput(source) + " already");
      }
      std::fputs(cli::BookToJson(holds, cli::kDeviceLists, true).c_str(), stdout);
    } else {
      FILE* out = cli::StandardOutputTaken() ? stderr : stdout;
      if (nothingToWrite) {
        std::fprintf(out, "nothing to write: the device holds the book of %s already:\n",
                     cli::ShownInput(source).c_str());
      } else {
        std::fprintf(out, "restored %s to the device; it now holds:\n", cli::ShownInput(source).c_str());
      }
      cli::PrintBookTable(holds, out);
    }
  } else if (json) {
    std::fputs(cli::BookToJson(book.get(), cli::kDeviceLists).c_str(), stdout);
  } else if (written.empty()) {
    cli::PrintBookTable(book.get());
  }
  return 0;
}

std::vector<cli::Option> BackupOptions() {
  std::vector<cli::Option> options = cli::DeviceOptions();
  options.push_back(
      {"--from-json", "JSON", "back up the book of this JSON instead of the device's (\"-\": standard input)"});
  options.push_back({"--json", "", "report what was backed up as JSON"});
  return options;
}

std::vector<cli::Option> RestoreOptions() {
  std::vector<cli::Option> options = cli::DeviceOptions();
  options.push_back({"--to-device", "",
                     "write the backup's book to the device (what it held is backed up to "
                     "$XDG_STATE_HOME/varno/backups first)"});
  options.push_back({"--json", "", "print JSON instead of a table"});
  options.push_back({"--export-fax", "CSV", "write the fax entries to a CSV file"});
  options.push_back({"--export-email", "CSV", "write the e-mail entries to a CSV file"});
  return options;
}

const bool registeredBackup = cli::RegisterCommand(
    {"backup", "FILE [--device NAME] [--password PIN] [--lock panel|scanfax] [--json] | FILE --from-json JSON [--json]",
     "save the device's address book (fax, e-mail, servers, subject, body), or one given as JSON, to a backup file "
     "(\"-\": standard output, not to a terminal)",
     BackupOptions(), RunBackup});

const bool registeredRestore = cli::RegisterCommand(
    {"restore",
     "FILE [--json] [--to-device [--device NAME] [--password PIN] [--lock panel|scanfax]] [--export-fax CSV] "
     "[--export-email CSV]",
     "read a backup file: print its address book (table or JSON), write it to the device, or export its lists to CSV "
     "(FILE \"-\": standard input; one CSV \"-\": standard output, without --json)",
     RestoreOptions(), RunRestore});

}  // namespace
