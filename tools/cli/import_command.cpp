// trellis import (CSV | VCF | --thunderbird) --to pcfax|fax|email [--map FIELD=COLUMN]... [--gad FILE | --device]
//                [--dry-run] [--describe] [--json] ...
//
// Entries of a CSV file, a vCard file or the Thunderbird address book of
// the mail profile, added to the PC-fax address book file, to a list of the
// device, or printed as a table or JSON.
//
// A CSV file is read without the wizard whenever the way its columns make
// entries is given (--map, --preset, --options) or found (its title row is
// that of a Google, Outlook or Thunderbird export), with --no-wizard, and
// always without a display; its separator and encoding are found from the
// file unless given. A source whose columns nothing maps is refused with
// what --describe tells of it: the command never guesses. With a display
// and nothing given the import wizard lets a person choose, as it always
// has. vCard files and the Thunderbird book are read without the wizard
// with --no-wizard, --select or without a display.
//
// Before anything is written, the rows or contacts left out are told with
// their place and reason, the entries that stand in the target list
// already (or earlier in the import) are left out as duplicates, and the
// target list's room is measured: what does not fit is not written at all.
// The address book file is replaced only if nobody changed it since it was
// read; the device's book is backed up first and written only if nobody
// changed it since it was read (DeviceSession::Update).
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "book_text.h"
#include "busy_wait.h"
#include "command.h"
#include "csv_choice.h"
#include "device_limits.h"
#include "device_session.h"
#include "file_errors.h"
#include "file_io.h"
#include "import_options.h"
#include "import_report.h"
#include "import_targets.h"
#include "library_files.h"
#include "library_path.h"
#include "messages.h"
#include "platform/environment.h"
#include "platform/path_info.h"
#include "record_fields.h"
#include "source_kind.h"
#include "terminal_text.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace {

using cli::Book;

int Report(cli::Failure failure) { return cli::Fail("import", std::move(failure)); }
int Fail(const std::string& what, uint32_t rc) { return Report(cli::Because(what, cli::DescribeResult(rc))); }

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const std::optional<std::string> value = platform::GetEnv(name);
    if (value && !value->empty()) return true;
  }
  return false;
}

// The wizard offers the mail profile only where the user's mail settings
// turn it on and its address book can be read, and so does the import
// without it. 0, or the exit status after a message naming what is missing.
int CheckThunderbird() {
  uint32_t state = 0;
  if (const uint32_t rc = Trellis_GetSourceState(TRELLIS_SOURCE_THUNDERBIRD, &state)) {
    return Fail("the Thunderbird address book", rc);
  }
  if ((state & TRELLIS_SOURCE_STATE_IN_WIZARD) != 0) return 0;
  if ((state & TRELLIS_SOURCE_STATE_TURNED_ON) == 0) {
    return Report(cli::Saying("the mail profile is not turned on: add MAPIX=1 to [Mail] in " +
                              cli::Printable(cli::LibraryPath(TRELLIS_PATH_MAIL_SETTINGS))));
  }
  // Turned on, yet nothing to offer: the wizard would show the file sources
  // instead, which is not what was asked for.
  if (cli::LibraryPath(TRELLIS_PATH_THUNDERBIRD_BOOK).empty()) {
    return Report(cli::Because("no Thunderbird address book was found",
                               {"no default Thunderbird profile holds an abook.sqlite", std::nullopt}));
  }
  return Report(
      cli::Because("the Thunderbird address book cannot be read",
                   {"Qt's SQLite driver is not installed (on Debian, the package libqt6sql6-sqlite)", std::nullopt}));
}

struct Destination {
  const char* name;
  uint32_t code;
  const char* list;  // the JSON list the records land in
  const char* one;
  const char* many;
};
constexpr Destination kDestinations[] = {
    {"pcfax", IMPORT_DEST_PCFAX, "pcfax", "PC-fax entry", "PC-fax entries"},
    // Device fax entries without the destination page.
    {"fax", IMPORT_DEST_FAX_ONLY, "fax", "fax entry", "fax entries"},
    {"email", IMPORT_DEST_EMAIL, "email", "e-mail entry", "e-mail entries"},
};

const Destination* FindDestination(const std::string& list) {
  for (const Destination& d : kDestinations) {
    if (list == d.list) return &d;
  }
  return nullptr;
}

enum class SourceKind { csv, vcard, thunderbird };

// Options that say how a CSV file's columns are read.
constexpr const char* kCsvOptions[] = {"--map", "--preset", "--delimiter", "--encoding", "--no-header", "--options"};

class CImportRun {
 public:
  explicit CImportRun(const cli::Parsed& args) : m_args(args) {}

  int Run() {
    if (const int status = CheckArgs()) return status;
    if (const int status = OpenSource()) return status;
    if (m_source == SourceKind::csv) {
      if (const int status = DescribeSource()) return status;
      if (m_args.Has("--describe")) return PrintDescription();
    }
    if (const int status = ReadEntries()) return status;
    return Deliver();
  }

 private:
  // ---- arguments ---------------------------------------------------------------

  int Usage(const std::string& text) const { return cli::UsageError("import", text); }

  int CheckArgs() {
    const bool thunderbird = m_args.Has("--thunderbird");
    if (thunderbird ? !m_args.positional.empty() : m_args.positional.size() != 1) {
      return Usage("expected one CSV or vCard file, or --thunderbird");
    }
    if (!m_args.Has("--to")) return Usage("--to pcfax, fax or email is required");
    for (const Destination& d : kDestinations) {
      if (m_args.Value("--to") == d.name) m_dest = &d;
    }
    if (m_dest == nullptr) return Usage("--to is pcfax, fax or email");
    m_json = m_args.Has("--json");
    m_dryRun = m_args.Has("--dry-run");
    if (m_args.Has("--gad") && m_args.Has("--device")) {
      return Usage("the entries go to one place: --gad FILE or --device, not both");
    }
    m_target = m_args.Has("--gad")      ? cli::TargetKind::file
               : m_args.Has("--device") ? cli::TargetKind::device
                                        : cli::TargetKind::output;
    // The address book file holds only the PC-fax lists, the device none.
    if (m_target == cli::TargetKind::file && m_dest->code != IMPORT_DEST_PCFAX) {
      return Usage("an address book file holds only PC-fax entries: use --to pcfax");
    }
    if (m_target == cli::TargetKind::device && m_dest->code == IMPORT_DEST_PCFAX) {
      return Usage(
          "the device holds fax and e-mail entries, PC-fax entries are kept in a file: use --to fax or "
          "email, or --gad FILE");
    }
    // Entries are added to the file in place; standard output holds no file.
    if (m_target == cli::TargetKind::file && cli::IsStream(m_args.Value("--gad"))) {
      return Usage("--gad names the address book file the entries are added to; " +
                   cli::ShownOutput(m_args.Value("--gad")) + " is none");
    }
    if (m_target != cli::TargetKind::device) {
      for (const char* o : {"--device-name", "--password", "--lock"}) {
        if (m_args.Has(o)) return Usage(std::string(o) + " belongs to --device");
      }
    }
    if (m_args.Has("--on-duplicate")) {
      const std::string how = m_args.Value("--on-duplicate");
      if (how != "skip" && how != "add") return Usage("--on-duplicate is skip or add");
      m_skipDuplicates = how == "skip";
    }
    m_given = thunderbird ? std::string() : m_args.positional[0];
    m_source = thunderbird ? SourceKind::thunderbird : cli::EndsWithVcf(m_given) ? SourceKind::vcard : SourceKind::csv;
    return 0;
  }

  // The options that belong to one kind of source, checked once the kind is
  // known (standard input tells it by its first line).
  int CheckSourceOptions() {
    if (m_source != SourceKind::csv) {
      for (const char* o : kCsvOptions) {
        if (m_args.Has(o)) return Usage(std::string(o) + " is for CSV files");
      }
      if (m_args.Has("--describe")) return Usage("--describe is for CSV files");
    } else if (m_args.Has("--select")) {
      return Usage("--select names contacts of a vCard file or the Thunderbird address book");
    }
    return 0;
  }

  // ---- the source ----------------------------------------------------------------

  int OpenSource() {
    if (m_source == SourceKind::thunderbird) {
      if (const int status = CheckSourceOptions()) return status;
      m_shown = "the Thunderbird address book";
      return CheckThunderbird();
    }
    const bool streamed = cli::IsStream(m_given);
    if (!streamed) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(m_given, ec)) {
        // A folder, a socket, links in a loop: named as the file system has it.
        const platform::PathTrouble trouble = platform::FindPathTrouble(m_given, false).kind;
        const uint32_t code = trouble == platform::PathTrouble::linkLoop ? 31 : 5;
        return Report(
            cli::Because(cli::Printable(m_given), trouble == platform::PathTrouble::none
                                                      ? cli::Reason{"no such file", std::nullopt}
                                                      : cli::DescribePathResult(code, m_given, cli::PathUse::read)));
      }
      m_path = m_given;
    } else {
      // The library reads its source by name, and the wizard more than once:
      // standard input or a pipe is read into a private file first.
      cli::Failure failure;
      const bool vcf = m_source == SourceKind::vcard;
      const auto name = [vcf](const std::vector<uint8_t>& bytes) {
        return vcf || cli::LooksLikeVcard(bytes) ? std::string("standard-input.vcf")
                                                 : std::string("standard-input.csv");
      };
      if (!m_input.Open(m_given, name, &failure)) return Report(failure);
      m_path = m_input.Path();
      if (cli::EndsWithVcf(m_path)) m_source = SourceKind::vcard;
    }
    m_shown = cli::ShownInput(m_given);
    return CheckSourceOptions();
  }

  int DescribeSource() {
    if (m_args.Has("--options")) {
      std::vector<uint8_t> bytes;
      cli::Failure failure;
      if (!cli::ReadInput(m_args.Value("--options"), cli::kMaxJsonBytes, &bytes, &failure)) return Report(failure);
      std::string error;
      if (!cli::ChoiceFromJson(std::string(bytes.begin(), bytes.end()), m_dest->code, &m_choice, &error)) {
        return Report(cli::Because(cli::ShownInput(m_args.Value("--options")), {error, std::nullopt}));
      }
    }
    std::string error;
    if (!cli::ChoiceFromArgs(m_args, m_dest->code, &m_choice, &error)) return Usage(error);
    const uint32_t rc = cli::DescribeCsv(m_path, m_choice, m_dest->code, &m_description);
    if (rc == TRELLIS_E_OPTION && m_choice.encoding) {
      return Report(cli::Saying("--encoding " + cli::Printable(*m_choice.encoding) +
                                " names no charset this system converts (iconv -l lists them)"));
    }
    if (rc != 0) {
      return Report(cli::Because(m_shown, cli::DescribePathResult(rc, m_given, cli::PathUse::read)));
    }
    return 0;
  }

  int PrintDescription() const {
    if (m_json) {
      const QJsonObject o = cli::DescriptionJson(m_description, m_dest->code, m_given);
      std::fputs(cli::JsonText(o).c_str(), stdout);
      return 0;
    }
    for (const std::string& line : cli::DescriptionLines(m_description, m_dest->code, m_shown, m_choice)) {
      std::printf("%s\n", line.c_str());
    }
    return 0;
  }

  bool UseWizard() const {
    if (!HasDisplay() || m_args.Has("--no-wizard")) return false;
    if (m_source == SourceKind::csv) {
      return !m_choice.HasMapping() && !m_args.Has("--options") && !m_description.presetFound;
    }
    return !m_args.Has("--select");
  }

  // ---- the entries ----------------------------------------------------------------

  int ReadEntries() {
    m_book = cli::NewBook();
    if (!m_book) return Fail("address book", ABIF_E_MEMORY);
    // Every entry is taken; the target decides later what it holds.
    ABIFData_SetLimit_MyFax(m_book.get(), -1);
    ABIFData_SetLimit_Fax(m_book.get(), -1);
    ABIFData_SetLimit_EMail(m_book.get(), -1);
    m_report.emplace(m_source == SourceKind::csv);
    TrellisImportReport report = m_report->ForLibrary();
    const std::u16string path = cli::ToUtf16(m_path);
    const char16_t* library = m_source == SourceKind::thunderbird ? nullptr : path.c_str();
    uint32_t rc = 0;
    m_wizard = UseWizard();
    if (m_wizard) {
      const uint32_t type = m_source == SourceKind::csv     ? IMPORT_SRC_CSV
                            : m_source == SourceKind::vcard ? IMPORT_SRC_WAB
                                                            : IMPORT_SRC_MAPI;
      rc = Trellis_RunImportWizard(type, library, m_dest->code, m_book.get(), 0, &report);
      if (rc == ABIF_E_CANCELED) return Report(cli::Saying("cancelled; nothing was written"));
    } else if (m_source == SourceKind::csv) {
      if (!m_description.complete) return RefuseMapping();
      const cli::CsvRequest request(m_choice);
      rc = Trellis_ImportCsv(library, &request.Options(), m_dest->code, m_book.get(), &report);
    } else {
      std::vector<std::u16string> names;
      for (const std::string& n : m_args.Values("--select")) names.push_back(cli::ToUtf16(n));
      std::vector<const char16_t*> pointers;
      pointers.reserve(names.size());
      for (const std::u16string& n : names) pointers.push_back(n.c_str());
      const TrellisContactOptions options{sizeof(TrellisContactOptions), pointers.empty() ? nullptr : pointers.data(),
                                          static_cast<int32_t>(pointers.size())};
      const uint32_t source = m_source == SourceKind::vcard ? TRELLIS_SOURCE_VCARD : TRELLIS_SOURCE_THUNDERBIRD;
      rc = Trellis_ImportContacts(source, library, &options, m_dest->code, m_book.get(), &report);
    }
    if (rc != 0) {
      if (m_source == SourceKind::thunderbird) return Fail(m_shown, rc);
      return Report(cli::Because(m_shown, cli::DescribePathResult(rc, m_given, cli::PathUse::read)));
    }
    m_report->Take(report);
    return 0;
  }

  // No preset and no mapping give the name and the number: say what the
  // file holds and how to map it, rather than guess.
  int RefuseMapping() const {
    cli::Failure failure =
        cli::Because(m_shown, {cli::WhatIsMissing(m_description, m_dest->code) +
                                   "; give the columns with --map (trellis import --help), nothing was read",
                               std::nullopt});
    for (const std::string& line : cli::DescriptionLines(m_description, m_dest->code, m_shown, m_choice)) {
      failure.AddLine("  " + line);
    }
    cli::Fail("import", std::move(failure));
    return 2;
  }

  // ---- the target ----------------------------------------------------------------

  int Deliver() {
    // The wizard's destination page may have offered the PC-fax book
    // besides the caller's choice: what was filled decides.
    const char* filled = m_dest->list;
    for (const char* list : {"pcfax", "fax", "email"}) {
      if (cli::FindKind(list)->count(m_book.get()) > 0) filled = list;
    }
    m_list = FindDestination(filled);
    if (m_list != m_dest && m_target != cli::TargetKind::output) {
      return Report(cli::Saying(std::string(m_list->many) + " were chosen; " +
                                (m_target == cli::TargetKind::file ? "an address book file takes PC-fax entries only"
                                                                   : "the device takes fax and e-mail entries only") +
                                "; nothing was written"));
    }
    const cli::Kind& kind = *cli::FindKind(m_list->list);
    switch (m_target) {
      case cli::TargetKind::output:
        m_plan = cli::PlanAdding(nullptr, m_book.get(), kind, -1, m_skipDuplicates, *m_report);
        m_book.reset();  // the plan holds the entries now
        TellLeftOut();
        return PrintOutcome(false);
      case cli::TargetKind::file: return ToFile(kind);
      case cli::TargetKind::device: return ToDevice(kind);
    }
    return 0;
  }

  int ToFile(const cli::Kind& kind) {
    const std::string file = m_args.Value("--gad");
    const std::u16string path = cli::ToUtf16(file);
    Book base = cli::NewBook(), merged = cli::NewBook(), result = cli::NewBook();
    if (!base || !merged || !result) return Fail("address book", ABIF_E_MEMORY);
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    const bool hasContent =
        exists && !(std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0);
    const std::string shown = cli::ShownOutput(file);
    uint32_t rc = exists ? cli::WaitWhileBusy(shown, cli::Signals::stop,
                                              [&] { return AbifGADFile_Read(path.c_str(), base.get(), 0); })
                         : 0;
    if (rc == ABIF_E_FORMAT && hasContent) {
      return Report(cli::Saying(cli::Printable(file) +
                                " is not an address book file this program can read (another kind of file, a "
                                "damaged one, or one of a newer version); nothing was written"));
    }
    if (rc != 0 && rc != ABIF_E_FORMAT) return Report(cli::FileFailure(file, cli::PathUse::read, rc));
    const bool fresh = !hasContent;
    int32_t limit = -1;
    Trellis_GetListLimit(base.get(), kind.id, &limit);
    m_plan =
        cli::PlanAdding(base.get(), m_book.get(), kind, limit == 0x7FFFFFFF ? -1 : limit, m_skipDuplicates, *m_report);
    m_book.reset();  // the plan holds the entries now
    TellLeftOut();
    if (const int status = CheckRoom()) return status;
    if (m_dryRun || m_plan.adding.empty()) return PrintOutcome(false);
    if (!cli::WithAdded(base.get(), m_plan, merged.get())) return Fail("address book", ABIF_E_LIMIT);
    // Only over the file as it was read: someone who changed it since keeps
    // his change, and nothing of ours is written.
    // Held by another writer, the file is waited for; a signal waits for the
    // library's replacement of the file to end.
    rc = cli::WaitWhileBusy(shown, cli::Signals::finish, [&] {
      return AbifGADFile_Update(path.c_str(), base.get(), merged.get(), result.get(), ABIF_GAD_REFUSE_OVERWRITE);
    });
    if (rc == ABIF_E_FORMAT && fresh) rc = 0;  // a new or empty file has no book to read back
    if (rc == ABIF_E_CANCELED) {
      return Report(cli::Saying(cli::Printable(file) +
                                " changed while the entries were read; nothing was written (run the command again)"));
    }
    if (rc != 0) return Report(cli::FileFailure(file, cli::PathUse::write, rc));
    return PrintOutcome(true);
  }

  int ToDevice(const cli::Kind& kind) {
    cli::DeviceSession session;
    int status = 0;
    if (!session.FromArgs("import", m_args, &status, "--device-name")) return status;
    session.ReportUnfinishedWrites();
    if (const int rc = session.PreparePassword()) return rc;
    Book current = cli::NewBook(), merged = cli::NewBook(), result = cli::NewBook();
    if (!current || !merged || !result) return Fail("address book", ABIF_E_MEMORY);
    TrellisDeviceReport device{};
    device.cbSize = sizeof device;
    // The device's book and its capacities in one session.
    const uint32_t rc = session.WhileBusy([&] {
      return Trellis_ReadDeviceReport(session.name, session.lockOption, session.password.c_str(), &device,
                                      current.get());
    });
    if (rc != 0) return session.Fail("reading the device", rc);
    m_plan =
        cli::PlanAdding(current.get(), m_book.get(), kind, device.lists[kind.id].capacity, m_skipDuplicates, *m_report);
    m_book.reset();  // the plan holds the entries now
    TellLeftOut();
    if (const int room = CheckRoom()) return room;
    if (m_dryRun || m_plan.adding.empty()) return PrintOutcome(false);
    if (!cli::WithAdded(current.get(), m_plan, merged.get())) return Fail("address book", ABIF_E_LIMIT);
    session.limitCause = [&session](void* book) { return cli::ExplainDeviceLimit(session, book); };
    bool nothing = false;
    const std::string what = "trellis import " + (m_given.empty() ? std::string("--thunderbird") : m_given);
    if (const int failed = session.Update(current.get(), merged.get(), result.get(), what, &nothing)) return failed;
    return PrintOutcome(!nothing);
  }

  // What does not fit is not written, and the report says how much does.
  int CheckRoom() {
    if (m_plan.Fits()) return 0;
    if (m_json && !PrintJson(false)) return Fail("address book", ABIF_E_MEMORY);
    return Report(cli::Saying(cli::RoomText(m_target, m_plan) + "; nothing was written"));
  }

  // ---- telling ---------------------------------------------------------------------

  void TellLeftOut() const {
    if (m_json) return;  // the report holds every one
    for (const std::string& line : m_report->Lines()) cli::Warn("import", line);
  }

  QJsonObject SourceJson() const {
    if (m_source == SourceKind::csv) {
      QJsonObject o = cli::CsvSourceJson(m_description, m_given);
      o["rows"] = m_report->Read();
      return o;
    }
    return QJsonObject{
        {"format", m_source == SourceKind::vcard ? "vcard" : "thunderbird"},
        {"file", m_source == SourceKind::vcard
                     ? QJsonValue(QString::fromStdString(m_given))
                     : QJsonValue(QString::fromStdString(cli::LibraryPath(TRELLIS_PATH_THUNDERBIRD_BOOK)))},
        {"contacts", m_report->Read()}};
  }

  // The entries the plan adds, alone in a book that takes all of them: an
  // import printed, or refused for want of room, may hold more than any
  // list of the device or the file.
  Book AddedBook() const {
    Book added = cli::NewBook();
    if (!added) return added;
    ABIFData_SetLimit_MyFax(added.get(), -1);
    ABIFData_SetLimit_Fax(added.get(), -1);
    ABIFData_SetLimit_EMail(added.get(), -1);
    if (!cli::WithAdded(nullptr, m_plan, added.get())) added.reset();
    return added;
  }

  bool PrintJson(bool written) const {
    const Book added = AddedBook();
    if (!added) return false;
    QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(cli::ListsToJson(added.get(), {m_list->list}))).object();
    o["source"] = SourceJson();
    if (m_source == SourceKind::csv && !m_wizard) o["mapping"] = cli::MappingJson(m_description, m_list->code);
    o["chosen_in_wizard"] = m_wizard;
    o["target"] = cli::TargetJson(m_target, m_args.Value("--gad"), m_plan);
    o["dry_run"] = m_dryRun;
    o["written"] = written;
    o["added"] = static_cast<qint64>(m_plan.adding.size());
    o["skipped"] = m_report->Json();
    std::fputs(cli::JsonText(o).c_str(), stdout);
    return true;
  }

  int PrintOutcome(bool written) const {
    if (m_json) return PrintJson(written) ? 0 : Fail("address book", ABIF_E_MEMORY);
    const Book added = AddedBook();
    if (!added) return Fail("address book", ABIF_E_MEMORY);
    if (m_list->code == IMPORT_DEST_PCFAX) {
      cli::PrintPcFaxTable(added.get());
    } else {
      cli::PrintBookTable(added.get(), stdout, {m_list->list});
    }
    if (m_target == cli::TargetKind::output) return 0;
    const std::string entries = cli::Counted(m_plan.adding.size(), m_list->one, m_list->many);
    const std::string where =
        m_target == cli::TargetKind::file ? cli::Printable(m_args.Value("--gad")) : std::string("the device");
    if (m_dryRun) {
      cli::Tell("dry run: " + entries + " would be added to " + where + "; nothing was written");
    } else if (written) {
      cli::Tell("added " + entries + " to " + where);
    } else {
      cli::Tell("nothing to add to " + where);
    }
    return 0;
  }

  const cli::Parsed& m_args;
  const Destination* m_dest = nullptr;
  const Destination* m_list = nullptr;  // what was filled
  bool m_json = false;
  bool m_dryRun = false;
  bool m_skipDuplicates = true;
  bool m_wizard = false;
  cli::TargetKind m_target = cli::TargetKind::output;
  SourceKind m_source = SourceKind::csv;
  std::string m_given;  // as the user named it
  std::string m_path;   // what the library reads
  std::string m_shown;  // for messages
  cli::CLibraryInput m_input;
  cli::CsvChoice m_choice;
  cli::CsvDescription m_description;
  Book m_book;
  std::optional<cli::CImportReport> m_report;
  cli::AddPlan m_plan;
};

int RunImport(const cli::Parsed& args) { return CImportRun(args).Run(); }

std::vector<cli::Option> Options() {
  std::vector<cli::Option> options = {
      {"--to", "pcfax|fax|email", "what the entries become: PC-fax entries, device fax or e-mail entries"},
      {"--thunderbird", "", "import from the Thunderbird address book (needs MAPIX=1 in [Mail] of win.ini)"},
      {"--map", "FIELD=COLUMN",
       "the column(s) of a field (name, fax, email, company, note, comm_mode): a title, #N, A|B (the first not "
       "empty), {First Name} {Last Name} (joined); repeatable",
       true},
      {"--preset", "NAME",
       "read the columns as google, google-csv, outlook, outlook-de or thunderbird export them "
       "(found from the title row when left out), or none"},
      {"--delimiter", ",|;|tab", "the CSV separator (found from the first lines when left out)"},
      {"--encoding", "NAME",
       "utf-8, utf-16le, utf-16be, locale or a charset such as windows-1252 (found from the "
       "file when left out)"},
      {"--no-header", "", "the CSV file's first row holds an entry, not the column titles"},
      {"--options", "JSON",
       "the separator, encoding, title row, preset and mapping of a JSON file that --describe "
       "--json or --json printed"},
      {"--select", "NAME", "vCard and Thunderbird: only the contact or list of this name; repeatable", true},
      {"--no-wizard", "", "never open the import wizard"},
      {"--describe", "",
       "tell the CSV file's columns, separator, encoding, preset and the mapping that would be "
       "used; import nothing"},
      {"--dry-run", "", "everything but writing: what would be added and left out"},
      {"--gad", "FILE", "add the PC-fax entries to this address book file (a file: not \"-\")"},
      {"--device", "", "add the fax or e-mail entries to the device (its book is backed up first)"},
      {"--on-duplicate", "skip|add",
       "an entry whose name and number or address stand in the target or earlier in the import: left out (skip, "
       "the default) or added"},
      {"--json", "", "the report as JSON: source, mapping, target, the entries added and those left out"},
  };
  for (cli::Option& o : cli::DeviceOptions("--device-name")) options.push_back(std::move(o));
  options.push_back(cli::WaitOption());
  return options;
}

const bool registered = cli::RegisterCommand(
    {"import",
     "(CSV | VCF | --thunderbird) --to pcfax|fax|email [--map FIELD=COLUMN]... [--preset NAME] [--delimiter SEP] "
     "[--encoding NAME] [--no-header] [--options JSON] [--select NAME]... [--no-wizard] [--describe] [--dry-run] "
     "[--gad FILE | --device] [--on-duplicate skip|add] [--json]",
     "entries of a CSV file, a vCard file or the Thunderbird address book added to an address book file or the "
     "device, or printed as a table or JSON; a CSV file's columns are found for Google, Outlook and Thunderbird "
     "exports or given with --map, else the import wizard lets a person choose (it needs a display); \"-\" is "
     "standard input (a vCard file when it begins with BEGIN:VCARD)",
     Options(), RunImport});

}  // namespace
