// The imports of the companion interface: thin translations from the C
// arguments to the import without the wizard (direct_import.h) and to the
// wizard, and from their reports back to the caller's.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"
#include "trellis/companion.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/export_guard.h"
#include "trellis/core/handle_registry.h"
#include "trellis/import/address_source.h"
#include "trellis/import/cimport_wizard.h"
#include "trellis/import/direct_import.h"
#include "trellis/sources/mail_settings.h"
#include "trellis/sources/thunderbird_book.h"
#include "trellis/sources/thunderbird_profile.h"

namespace {

using trellis::CImportOutcome;
using trellis::CSkipList;

// A count past the 32-bit range is pinned to the nearest end instead of wrapping: 2147483648 is
// told as 2147483647.
int32_t Clamped(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)); }

// The report is optional, so null passes. Any other size means the caller's struct is laid out
// differently, and it must be refused before WantsEntries reads the callback or Tell writes the
// counts.
bool KnownReport(const TrellisImportReport* report) {
  return report == nullptr || report->cbSize == sizeof(TrellisImportReport);
}

// Whether the caller is told each entry left out, or only how many: the
// entries are kept only for one who reads them.
bool WantsEntries(const TrellisImportReport* report) { return report != nullptr && report->onSkipped != nullptr; }

// The counts and every entry left out, to the caller. A callback that
// throws (a C++ caller's) ends the calls; the import stands.
void Tell(TrellisImportReport* report, CSkipList& list, int64_t imported) {
  if (report == nullptr) return;
  // The counts are written before the first callback, so they stand even when a callback throws
  // and ends the loop.
  report->entries = Clamped(list.MetCount());
  report->imported = Clamped(imported);
  report->skipped = Clamped(static_cast<int64_t>(list.Count()));
  if (report->onSkipped == nullptr) return;
  try {
    for (size_t i = 0; i < list.Count(); ++i) {
      // The list keeps each text with its NUL.
      const trellis::CSkippedView e = list.At(i);
      // The texts are lent for the length of the call: the pointers lead into the list, which is a
      // local of the export and gone when it returns. A callback has to copy what it wants to
      // keep.
      const TrellisSkippedEntry entry{sizeof(TrellisSkippedEntry), e.reason, Clamped(e.position), e.name.data(),
                                      e.value.data()};
      report->onSkipped(report->context, &entry);
    }
  } catch (...) {
  }
}

// Records of the destination's list of a book.
int64_t RecordsOf(const trellis::CAbifData& book) {
  // The first count is widened so that the whole sum is done in 64 bits. The total can serve as
  // the number imported because a delivered import replaces what the book held.
  return int64_t{book.m_MyFax.GetCount()} + book.m_Fax.GetCount() + book.m_EMail.GetCount();
}

// A charset name as iconv takes it: letters, digits and - _ . : only, so
// that no name reaches the converter that could name a file or module.
bool IsCharsetName(const std::u16string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char16_t c) {
    // The ranges are spelled out so that the locale has no say in what counts as a letter. A name
    // such as "../../tmp/x" passes its dots but fails at the first slash.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' ||
           c == u'.' || c == u':';
  });
}

// The caller's CSV options in the engine's terms; TRELLIS_E_OPTION for
// anything it would otherwise have to ignore or guess.
uint32_t CsvOptionsOf(const TrellisCsvOptions& in, uint32_t destination, trellis::CCsvImportOptions& out) {
  // The size comes first, since no other field can be relied on until the layout is known to
  // match.
  if (in.cbSize != sizeof(TrellisCsvOptions)) return TRELLIS_E_OPTION;
  if ((in.flags & ~TRELLIS_CSV_TITLE_ROW) != 0) return TRELLIS_E_OPTION;
  // The caller has already put the destination through IsSingleDestination, so the entry found is
  // used without a null check.
  const trellis::CImportDestination* dest = trellis::FindImportDestination(destination);
  for (int slot = 0; slot < TRELLIS_CSV_COLUMNS; ++slot) {
    const int32_t column = in.columns[slot];
    const trellis::CImportSlot& s = dest->aSlot[static_cast<size_t>(slot)];
    // Columns count from 0 and -1 means the slot is not in the file, so -2 and below have no
    // meaning.
    if (column < -1) return TRELLIS_E_OPTION;
    // A slot this destination has no field for must stay at -1. A company column for a fax entry
    // is refused here rather than dropped in silence.
    if (s.field == trellis::ImportField::none && column != -1) return TRELLIS_E_OPTION;
    if (s.bRequired && column < 0) return TRELLIS_E_OPTION;
    // A later refusal leaves the output partly filled; Trellis_ImportCsv then returns without
    // using it.
    out.columns.anColumn[static_cast<size_t>(slot)] = column;
  }
  out.bFirstRowIsTitle = (in.flags & TRELLIS_CSV_TITLE_ROW) != 0;
  switch (in.separator) {
    // Zero stands for the comma, so options that were only zeroed read an ordinary comma-separated
    // file.
    case 0:
    case u',': out.separator = u','; break;
    case u';': out.separator = u';'; break;
    case u'\t': out.separator = u'\t'; break;
    default: return TRELLIS_E_OPTION;
  }
  using trellis::CsvReadEncoding;
  // The caller's number is the index into this table, so the order of its entries is part of the
  // interface: a new encoding goes at the end. With six entries, 0 to 5 are taken and 6 is
  // refused.
  static constexpr CsvReadEncoding kEncodings[] = {CsvReadEncoding::asTheWizard, CsvReadEncoding::utf8,
                                                   CsvReadEncoding::utf16le,     CsvReadEncoding::utf16be,
                                                   CsvReadEncoding::locale,      CsvReadEncoding::named};
  if (in.encoding >= std::size(kEncodings)) return TRELLIS_E_OPTION;
  out.encoding = kEncodings[in.encoding];
  // A charset is named exactly when the encoding asks for one.
  if ((in.charset != nullptr) != (in.encoding == TRELLIS_CSV_ENCODING_NAMED)) return TRELLIS_E_OPTION;
  if (in.charset != nullptr) {
    // Measuring stops at 65 units, one more than IsCharsetName accepts, so an overlong name is
    // refused for its length instead of being cut to one that passes.
    const std::u16string name(in.charset, platform::Utf16Length(in.charset, 65));
    if (!IsCharsetName(name)) return TRELLIS_E_OPTION;
    out.charset = platform::Utf16ToUtf8(name);
  }
  return 0;
}

// The names of the contacts to import, or null for all.
uint32_t NamesOf(const TrellisContactOptions* in, std::vector<std::u16string>& names, bool& all) {
  // The flag tells "all contacts" from "an empty choice": a names array with a count of 0 clears
  // it and leaves the vector empty, while null options or null names with a count of 0 keep it
  // set.
  all = true;
  if (in == nullptr) return 0;
  if (in->cbSize != sizeof(TrellisContactOptions)) return TRELLIS_E_OPTION;
  // A count without an array is an error, not a request for everything: null names with a count of
  // 1 give TRELLIS_E_OPTION.
  if (in->names == nullptr) return in->nameCount == 0 ? 0 : TRELLIS_E_OPTION;
  if (in->nameCount < 0) return TRELLIS_E_OPTION;
  all = false;
  for (int32_t i = 0; i < in->nameCount; ++i) {
    if (in->names[i] == nullptr) return ABIF_E_NULL;
    names.emplace_back(in->names[i]);
  }
  return 0;
}

// Delivers a finished reading into the caller's book and tells the report.
uint32_t Finish(uint32_t rc, CImportOutcome& outcome, uint32_t destination, trellis::CAbifData& book,
                TrellisImportReport* report) {
  // The reading's own result comes in as rc, and the book is touched only if that is 0. After a
  // failure the report's fields also stay as the caller set them.
  if (rc == 0) rc = trellis::DeliverImport(outcome, destination, book);
  if (rc == 0) Tell(report, outcome.report, RecordsOf(book));
  return rc;
}

}  // namespace

extern "C" {

// WithBooks looks at the book first, so a dead handle gives ABIF_E_HANDLE even if the path is null
// too. Null arguments come next, then the destination and the report size, and the options last.
TRELLIS_API uint32_t Trellis_ImportCsv(const char16_t* path, const TrellisCsvOptions* options, uint32_t destination,
                                       void* book, TrellisImportReport* report) {
  return trellis::WithBooks(
      [&](trellis::CAbifData& b) -> uint32_t {
        if (path == nullptr || options == nullptr) return ABIF_E_NULL;
        if (!trellis::IsSingleDestination(destination) || !KnownReport(report)) return TRELLIS_E_OPTION;
        return trellis::GuardedCall([&]() -> uint32_t {
          trellis::CCsvImportOptions engine;
          if (const uint32_t rc = CsvOptionsOf(*options, destination, engine)) return rc;
          // Records are made only for the rows the book has room for.
          engine.nRoom = trellis::RoomIn(b, destination);
          trellis::g_DumpLog.Info(trellis::LOG_IMP, "Trellis_ImportCsv: Start\n");
          CImportOutcome outcome;
          // This has to be set before the reading starts, because entries are added to the list
          // while the file is read.
          if (!WantsEntries(report)) outcome.report.CountOnly();
          const std::u16string_view file(path, platform::Utf16Length(path));
          const uint32_t rc =
              Finish(trellis::ImportCsvFile(file, destination, engine, outcome), outcome, destination, b, report);
          trellis::g_DumpLog.Result(rc == 0, trellis::LOG_IMP, "Trellis_ImportCsv: End(0x%x)\n", rc);
          return rc;
        });
      },
      book);
}

TRELLIS_API uint32_t Trellis_ImportContacts(uint32_t source, const char16_t* path, const TrellisContactOptions* options,
                                            uint32_t destination, void* book, TrellisImportReport* report) {
  return trellis::WithBooks(
      [&](trellis::CAbifData& b) -> uint32_t {
        // Only these two sources get past this line, which is why the choice of reader below can
        // treat whatever is not vCard as Thunderbird.
        if (source != TRELLIS_SOURCE_VCARD && source != TRELLIS_SOURCE_THUNDERBIRD) return TRELLIS_E_OPTION;
        if (!trellis::IsSingleDestination(destination) || !KnownReport(report)) return TRELLIS_E_OPTION;
        return trellis::GuardedCall([&]() -> uint32_t {
          std::vector<std::u16string> names;
          bool all = true;
          if (const uint32_t rc = NamesOf(options, names, all)) return rc;
          trellis::g_DumpLog.Info(trellis::LOG_IMP, "Trellis_ImportContacts: Start\n");
          CImportOutcome outcome;
          if (!WantsEntries(report)) outcome.report.CountOnly();
          // Unlike in Trellis_ImportCsv, a null path is no error here; the reader receives an
          // empty one.
          const std::string file = path != nullptr ? platform::Utf16ToUtf8(path) : std::string();
          const std::vector<std::u16string>* chosen = all ? nullptr : &names;
          const uint32_t read = source == TRELLIS_SOURCE_VCARD
                                    ? trellis::ImportVCardFile(file, chosen, destination, outcome)
                                    : trellis::ImportThunderbirdFile(file, chosen, destination, outcome);
          const uint32_t rc = Finish(read, outcome, destination, b, report);
          trellis::g_DumpLog.Result(rc == 0, trellis::LOG_IMP, "Trellis_ImportContacts: End(0x%x)\n", rc);
          return rc;
        });
      },
      book);
}

// The wizard is given the book itself, so there is no Finish step: the skipped entries are
// gathered through a scope, and the report is told here once the wizard returns 0.
TRELLIS_API uint32_t Trellis_RunImportWizard(uint32_t sourceType, const char16_t* sourcePath, uint32_t destination,
                                             void* book, uint32_t options, TrellisImportReport* report) {
  return trellis::WithBooks(
      [&](trellis::CAbifData& b) -> uint32_t {
        if (!KnownReport(report)) return TRELLIS_E_OPTION;
        trellis::g_DumpLog.Info(trellis::LOG_IMP, "Trellis_RunImportWizard: Start\n");
        CSkipList skipped;
        if (!WantsEntries(report)) skipped.CountOnly();
        const uint32_t rc = trellis::GuardedCall([&] {
          uint32_t result = 0;
          {
            // The scope ends with the inner block, so the wizard's gathering is over before Tell
            // walks the list and calls out to the caller.
            trellis::CSkipReportScope scope(skipped);
            const std::u16string_view path(sourcePath != nullptr ? sourcePath : u"", platform::Utf16Length(sourcePath));
            result = trellis::RunImportWizard(sourceType, path, destination, b, options);
          }
          if (result == 0) Tell(report, skipped, RecordsOf(b));
          return result;
        });
        trellis::g_DumpLog.Result(rc == 0, trellis::LOG_IMP, "Trellis_RunImportWizard: End(0x%x)\n", rc);
        return rc;
      },
      book);
}

// No book is needed. The state is written only for a known source; with TRELLIS_E_OPTION it keeps
// its old value.
TRELLIS_API uint32_t Trellis_GetSourceState(uint32_t source, uint32_t* state) {
  if (state == nullptr) return ABIF_E_NULL;
  return trellis::GuardedCall([&]() -> uint32_t {
    switch (source) {
      case IMPORT_SRC_CSV:
      case TRELLIS_SOURCE_VCARD: *state = TRELLIS_SOURCE_STATE_IN_WIZARD | TRELLIS_SOURCE_STATE_READABLE; return 0;
      case TRELLIS_SOURCE_THUNDERBIRD: {
        // The address book is searched for only when a reader is available. The three bits then
        // answer separately: a setting turned on without a book gives TURNED_ON alone, and
        // IN_WIZARD needs a readable book as well as the wizard's offer.
        const bool readable = trellis::IsThunderbirdReaderAvailable() && !trellis::FindThunderbirdAddressBook().empty();
        *state = (readable ? TRELLIS_SOURCE_STATE_READABLE : 0u) |
                 (trellis::IsMapiXConfigured() ? TRELLIS_SOURCE_STATE_TURNED_ON : 0u) |
                 (readable && trellis::IsMapiOffered() ? TRELLIS_SOURCE_STATE_IN_WIZARD : 0u);
        return 0;
      }
      default: return TRELLIS_E_OPTION;
    }
  });
}

}  // extern "C"
