// trellis import (CSV | VCF | --thunderbird) --to pcfax|fax|email [--gad FILE] [--json]
//
// The import wizard for a person at a display, with the source already
// chosen: a CSV file, a vCard file (the address book file source) or the
// Thunderbird address book of the mail profile. The records the person
// chooses are added to the PC-fax address book file, or printed as a table
// or, with --json, as JSON that holds only the imported list (so `trellis
// file add` or `trellis device write` given it change that list alone).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "book_text.h"
#include "command.h"
#include "device_session.h"
#include "file_errors.h"
#include "file_io.h"
#include "library_files.h"
#include "library_path.h"
#include "messages.h"
#include "platform/environment.h"
#include "platform/path_info.h"
#include "skipped_entries.h"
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
// turn it on and its address book can be read. 0, or the exit status after
// a message naming what is missing.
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
};
constexpr Destination kDestinations[] = {
    {"pcfax", IMPORT_DEST_PCFAX, "pcfax"},
    // Device fax entries without the destination page.
    {"fax", IMPORT_DEST_FAX_ONLY, "fax"},
    {"email", IMPORT_DEST_EMAIL, "email"},
};

int RunImport(const cli::Parsed& args) {
  const bool thunderbird = args.Has("--thunderbird");
  const bool toGad = args.Has("--gad"), json = args.Has("--json");
  if (thunderbird ? !args.positional.empty() : args.positional.size() != 1) {
    return cli::UsageError("import", "expected one CSV or vCard file, or --thunderbird");
  }
  if (!args.Has("--to")) return cli::UsageError("import", "--to pcfax, fax or email is required");
  const Destination* dest = nullptr;
  for (const Destination& d : kDestinations) {
    if (args.Value("--to") == d.name) dest = &d;
  }
  if (dest == nullptr) return cli::UsageError("import", "--to is pcfax, fax or email");
  // The address book file holds only the PC-fax lists.
  if (toGad && dest->code != IMPORT_DEST_PCFAX) {
    return cli::UsageError("import", "an address book file holds only PC-fax entries: use --to pcfax");
  }
  // Entries are added to the file in place; standard output holds no file.
  if (toGad && cli::IsStream(args.Value("--gad"))) {
    return cli::UsageError("import", "--gad names the address book file the entries are added to; " +
                                         cli::ShownOutput(args.Value("--gad")) + " is none");
  }
  const std::string source = thunderbird ? std::string("the Thunderbird address book") : args.positional[0];
  uint32_t sourceType = IMPORT_SRC_CSV;
  if (thunderbird) {
    sourceType = IMPORT_SRC_MAPI;
    if (const int status = CheckThunderbird()) return status;
  } else if (cli::EndsWithVcf(source)) {
    sourceType = IMPORT_SRC_WAB;
  }
  const bool streamed = !thunderbird && cli::IsStream(source);
  if (!thunderbird && !streamed) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) {
      // A folder, a socket, links in a loop: named as the file system has it.
      const platform::PathTrouble trouble = platform::FindPathTrouble(source, false).kind;
      const uint32_t code = trouble == platform::PathTrouble::linkLoop ? 31 : 5;
      return Report(
          cli::Because(cli::Printable(source), trouble == platform::PathTrouble::none
                                                   ? cli::Reason{"no such file", std::nullopt}
                                                   : cli::DescribePathResult(code, source, cli::PathUse::read)));
    }
  }
  if (!HasDisplay()) {
    return Report(cli::Saying("the import wizard needs a display (DISPLAY or WAYLAND_DISPLAY is not set)"));
  }
  // The wizard reads its source by name, more than once: standard input or
  // a pipe is read into a private file first.
  cli::CLibraryInput input;
  if (streamed) {
    cli::Failure failure;
    const bool vcf = sourceType == IMPORT_SRC_WAB;
    const auto name = [vcf](const std::vector<uint8_t>& bytes) {
      return vcf || cli::LooksLikeVcard(bytes) ? std::string("standard-input.vcf") : std::string("standard-input.csv");
    };
    if (!input.Open(source, name, &failure)) return Report(failure);
    if (cli::EndsWithVcf(input.Path())) sourceType = IMPORT_SRC_WAB;
  }
  const std::string sourcePath = streamed ? input.Path() : source;
  const std::string shownSource = thunderbird ? source : cli::ShownInput(source);

  Book book = cli::NewBook();
  if (!book) return Fail("address book", ABIF_E_MEMORY);
  // Every record the person chooses is taken; the file or the device decide
  // later what they hold.
  ABIFData_SetLimit_MyFax(book.get(), -1);
  ABIFData_SetLimit_Fax(book.get(), -1);
  ABIFData_SetLimit_EMail(book.get(), -1);
  cli::CSkippedEntries skipped(sourceType == IMPORT_SRC_CSV);
  TrellisImportReport report{};
  report.cbSize = sizeof report;
  report.onSkipped = &cli::CSkippedEntries::OnSkipped;
  report.context = &skipped;
  const std::u16string path = cli::ToUtf16(sourcePath);
  const uint32_t rc =
      Trellis_RunImportWizard(sourceType, thunderbird ? nullptr : path.c_str(), dest->code, book.get(), 0, &report);
  if (rc == ABIF_E_CANCELED) {
    return Report(cli::Saying("cancelled; nothing was written"));
  }
  if (rc != 0) return Fail(shownSource, rc);
  for (const std::string& line : skipped.Lines()) cli::Warn("import", line);

  // The destination page may have offered the PC-fax book besides the
  // caller's choice: what was filled decides what is written.
  const uint32_t pcfax = ABIFData_GetCount_MyFax(book.get());
  const uint32_t fax = ABIFData_GetCount_Fax(book.get()), email = ABIFData_GetCount_EMail(book.get());
  if (toGad) {
    if (fax + email > 0) {
      return Report(cli::Saying("device entries were chosen; an address book file takes PC-fax entries only"));
    }
    const std::string gadPath = args.Value("--gad");
    const uint32_t added = AbifGADFile_Add(cli::ToUtf16(gadPath).c_str(), book.get(), 0);
    if (added != 0) {
      cli::Failure refused =
          cli::Because(cli::Printable(gadPath), cli::DescribePathResult(added, gadPath, cli::PathUse::write));
      if (added == ABIF_E_DUPLICATE) refused.AddLine("  nothing was added");
      return Report(std::move(refused));
    }
    cli::PrintDone(json,
                   "added " + cli::Counted(pcfax, "PC-fax entry", "PC-fax entries") + " to " + cli::Printable(gadPath),
                   {{"file", QString::fromStdString(gadPath)},
                    {"action", "add"},
                    {"pcfax", static_cast<qint64>(pcfax)},
                    {"pcfax_groups", 0}});
    return 0;
  }
  const std::string list = pcfax > 0 ? "pcfax" : fax > 0 ? "fax" : email > 0 ? "email" : dest->list;
  if (json) {
    std::fputs(cli::ListsToJson(book.get(), {list}).c_str(), stdout);
    return 0;
  }
  if (list == "pcfax") {
    cli::PrintPcFaxTable(book.get());
  } else {
    cli::PrintBookTable(book.get());
  }
  return 0;
}

const bool registered = cli::RegisterCommand(
    {"import",
     "(CSV | VCF | --thunderbird) --to pcfax|fax|email [--gad FILE] [--json]",
     "choose records of a CSV file, a vCard file or the Thunderbird address book in the import wizard (needs a "
     "display) and add them to an address book file, or print them as a table or JSON; \"-\" is standard input (a "
     "vCard file when it begins with BEGIN:VCARD)",
     {{"--to", "pcfax|fax|email", "what the records become: PC-fax entries, device fax or e-mail entries"},
      {"--thunderbird", "", "import from the Thunderbird address book (needs MAPIX=1 in [Mail] of win.ini)"},
      {"--gad", "FILE", "add the chosen PC-fax entries to this address book file (a file: not \"-\")"},
      {"--json", "", "print the chosen entries as JSON (with --gad: what was added)"}},
     RunImport});

}  // namespace
