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
#include "trellis/import/csv_mapped_import.h"
#include "trellis/import/csv_presets.h"
#include "trellis/import/direct_import.h"
#include "trellis/sources/mail_settings.h"
#include "trellis/sources/thunderbird_book.h"
#include "trellis/sources/thunderbird_profile.h"

namespace {

using trellis::CImportOutcome;
using trellis::CSkipList;

int32_t Clamped(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)); }

bool KnownReport(const TrellisImportReport* report) {
  return report == nullptr || report->cbSize == sizeof(TrellisImportReport) ||
         report->cbSize == TRELLIS_IMPORT_REPORT_V1_SIZE;
}

// Whether the caller is told each entry left out, or only how many: the
// entries are kept only for one who reads them.
bool WantsEntries(const TrellisImportReport* report) { return report != nullptr && report->onSkipped != nullptr; }

// The counts and every entry left out, to the caller. A callback that
// throws (a C++ caller's) ends the calls; the import stands.
void Tell(TrellisImportReport* report, CSkipList& list, int64_t imported) {
  if (report == nullptr) return;
  report->entries = Clamped(list.MetCount());
  report->imported = Clamped(imported);
  report->skipped = Clamped(static_cast<int64_t>(list.Count()));
  if (report->onSkipped == nullptr) return;
  try {
    list.ForEach([&](const trellis::CSkippedView& e) {
      // The list hands each text out with its NUL.
      const TrellisSkippedEntry entry{sizeof(TrellisSkippedEntry), e.reason, Clamped(e.position), e.name.data(),
                                      e.value.data()};
      report->onSkipped(report->context, &entry);
    });
  } catch (...) {
  }
}

// Where each record put into the book came from, to a caller of version 2:
// the records are the first of those stored, in their order. Unknown
// places (`positions` shorter) are 0.
void TellImported(TrellisImportReport* report, const std::vector<int64_t>& positions, int64_t imported) {
  if (report == nullptr || report->cbSize != sizeof(TrellisImportReport) || report->onImported == nullptr) return;
  try {
    for (int64_t i = 0; i < imported && i <= INT32_MAX; ++i) {
      const size_t at = static_cast<size_t>(i);
      report->onImported(report->context, static_cast<int32_t>(i), at < positions.size() ? Clamped(positions[at]) : 0);
    }
  } catch (...) {
  }
}

// Records of the destination's list of a book.
int64_t RecordsOf(const trellis::CAbifData& book) {
  return int64_t{book.m_MyFax.GetCount()} + book.m_Fax.GetCount() + book.m_EMail.GetCount();
}

// A charset name as iconv takes it: letters, digits and - _ . : only, so
// that no name reaches the converter that could name a file or module.
bool IsCharsetName(const std::u16string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' ||
           c == u'.' || c == u':';
  });
}

// The caller's CSV options in the engine's terms; TRELLIS_E_OPTION for
// anything it would otherwise have to ignore or guess.
uint32_t CsvOptionsOf(const TrellisCsvOptions& in, uint32_t destination, trellis::CCsvImportOptions& out) {
  if (in.cbSize != TRELLIS_CSV_OPTIONS_V1_SIZE) return TRELLIS_E_OPTION;
  if ((in.flags & ~TRELLIS_CSV_TITLE_ROW) != 0) return TRELLIS_E_OPTION;
  const trellis::CImportDestination* dest = trellis::FindImportDestination(destination);
  for (int slot = 0; slot < TRELLIS_CSV_COLUMNS; ++slot) {
    const int32_t column = in.columns[slot];
    const trellis::CImportSlot& s = dest->aSlot[static_cast<size_t>(slot)];
    if (column < -1) return TRELLIS_E_OPTION;
    if (s.field == trellis::ImportField::none && column != -1) return TRELLIS_E_OPTION;
    if (s.bRequired && column < 0) return TRELLIS_E_OPTION;
    out.columns.anColumn[static_cast<size_t>(slot)] = column;
  }
  out.bFirstRowIsTitle = (in.flags & TRELLIS_CSV_TITLE_ROW) != 0;
  switch (in.separator) {
    case 0:
    case u',': out.separator = u','; break;
    case u';': out.separator = u';'; break;
    case u'\t': out.separator = u'\t'; break;
    default: return TRELLIS_E_OPTION;
  }
  using trellis::CsvReadEncoding;
  static constexpr CsvReadEncoding kEncodings[] = {CsvReadEncoding::asTheWizard, CsvReadEncoding::utf8,
                                                   CsvReadEncoding::utf16le,     CsvReadEncoding::utf16be,
                                                   CsvReadEncoding::locale,      CsvReadEncoding::named};
  if (in.encoding >= std::size(kEncodings)) return TRELLIS_E_OPTION;
  out.encoding = kEncodings[in.encoding];
  // A charset is named exactly when the encoding asks for one.
  if ((in.charset != nullptr) != (in.encoding == TRELLIS_CSV_ENCODING_NAMED)) return TRELLIS_E_OPTION;
  if (in.charset != nullptr) {
    const std::u16string name(in.charset, platform::Utf16Length(in.charset, 65));
    if (!IsCharsetName(name)) return TRELLIS_E_OPTION;
    out.charset = platform::Utf16ToUtf8(name);
  }
  return 0;
}

// Options of version 2 in the terms of the import by mapping.
uint32_t CsvRequestOf(const TrellisCsvOptions& in, uint32_t destination, trellis::CCsvImportRequest& out) {
  if (in.cbSize != sizeof(TrellisCsvOptions)) return TRELLIS_E_OPTION;
  constexpr uint32_t kFlags = TRELLIS_CSV_TITLE_ROW | TRELLIS_CSV_FIND_SEPARATOR | TRELLIS_CSV_FIND_PRESET;
  if ((in.flags & ~kFlags) != 0 || !trellis::IsSingleDestination(destination)) return TRELLIS_E_OPTION;
  out.bTitleRow = (in.flags & TRELLIS_CSV_TITLE_ROW) != 0;
  out.bFindPreset = (in.flags & TRELLIS_CSV_FIND_PRESET) != 0;
  if (!out.bFindPreset) {
    if (in.preset != TRELLIS_CSV_PRESET_NONE && trellis::FindCsvPreset(in.preset) == nullptr) return TRELLIS_E_OPTION;
    out.nPreset = in.preset;
  }
  if ((in.flags & TRELLIS_CSV_FIND_SEPARATOR) == 0) {
    switch (in.separator) {
      case 0:
      case u',': out.dialect.separator = u','; break;
      case u';': out.dialect.separator = u';'; break;
      case u'\t': out.dialect.separator = u'\t'; break;
      default: return TRELLIS_E_OPTION;
    }
  }
  using trellis::CsvReadEncoding;
  static constexpr CsvReadEncoding kEncodings[] = {CsvReadEncoding::asTheWizard, CsvReadEncoding::utf8,
                                                   CsvReadEncoding::utf16le,     CsvReadEncoding::utf16be,
                                                   CsvReadEncoding::locale,      CsvReadEncoding::named};
  if ((in.charset != nullptr) != (in.encoding == TRELLIS_CSV_ENCODING_NAMED)) return TRELLIS_E_OPTION;
  if (in.encoding != TRELLIS_CSV_ENCODING_FIND) {
    if (in.encoding >= std::size(kEncodings)) return TRELLIS_E_OPTION;
    trellis::CCsvEncoding encoding;
    encoding.encoding = kEncodings[in.encoding];
    if (in.charset != nullptr) {
      const std::u16string name(in.charset, platform::Utf16Length(in.charset, 65));
      if (!IsCharsetName(name)) return TRELLIS_E_OPTION;
      encoding.charset = platform::Utf16ToUtf8(name);
    }
    encoding.charset = trellis::CsvEncodingName(encoding);
    out.dialect.encoding = encoding;
  }
  for (size_t slot = 0; slot < TRELLIS_CSV_COLUMNS; ++slot) {
    if (in.columns[slot] < -1) return TRELLIS_E_OPTION;
    out.columns.anColumn[slot] = in.columns[slot];
    if (in.fields[slot] != nullptr) {
      // A mapping is a line a person writes; one of megabytes is none.
      const size_t length = platform::Utf16Length(in.fields[slot], 4097);
      if (length > 4096) return TRELLIS_E_OPTION;
      out.mappings[slot] = std::u16string(in.fields[slot], length);
    }
  }
  return 0;
}

uint32_t DescribeFoundBy(trellis::CsvEncodingFound how) {
  switch (how) {
    case trellis::CsvEncodingFound::given: return TRELLIS_CSV_FOUND_GIVEN;
    case trellis::CsvEncodingFound::byteOrderMark: return TRELLIS_CSV_FOUND_BYTE_ORDER_MARK;
    case trellis::CsvEncodingFound::validUtf8: return TRELLIS_CSV_FOUND_VALID_UTF8;
    case trellis::CsvEncodingFound::locale: return TRELLIS_CSV_FOUND_LOCALE;
    case trellis::CsvEncodingFound::localeLanguage: return TRELLIS_CSV_FOUND_LOCALE_LANGUAGE;
  }
  return TRELLIS_CSV_FOUND_GIVEN;
}

uint32_t DescribeEncoding(trellis::CsvReadEncoding encoding) {
  switch (encoding) {
    case trellis::CsvReadEncoding::asTheWizard:
    case trellis::CsvReadEncoding::utf8: return TRELLIS_CSV_ENCODING_UTF8;
    case trellis::CsvReadEncoding::utf16le: return TRELLIS_CSV_ENCODING_UTF16LE;
    case trellis::CsvReadEncoding::utf16be: return TRELLIS_CSV_ENCODING_UTF16BE;
    case trellis::CsvReadEncoding::locale: return TRELLIS_CSV_ENCODING_LOCALE;
    case trellis::CsvReadEncoding::named: return TRELLIS_CSV_ENCODING_NAMED;
  }
  return TRELLIS_CSV_ENCODING_UTF8;
}

// The plan to the caller: the file's dialect and preset, then its columns
// and fields through the callbacks. A callback that throws ends the calls.
void TellPlan(const trellis::CCsvPlan& plan, uint32_t destination, TrellisCsvDescription& out) {
  out.separator = plan.dialect.separator;
  out.separatorFound = plan.dialect.bSeparatorFound ? 1 : 0;
  out.encoding = DescribeEncoding(plan.dialect.encoding.encoding);
  out.encodingFoundBy = DescribeFoundBy(plan.dialect.encoding.foundBy);
  const std::u16string charset = platform::Utf8ToUtf16(trellis::CsvEncodingName(plan.dialect.encoding));
  const size_t units = std::min(charset.size(), std::size(out.charset) - 1);
  std::copy_n(charset.begin(), units, out.charset);
  out.charset[units] = u'\0';
  out.preset = plan.nPreset;
  out.presetFound = plan.bPresetFound ? 1 : 0;
  out.columns = plan.columns.nCount;
  out.complete = plan.IsComplete() ? 1 : 0;
  try {
    if (out.onColumn != nullptr) {
      for (int32_t c = 0; c < plan.columns.nCount; ++c) {
        const size_t i = static_cast<size_t>(c);
        const char16_t* title =
            plan.columns.bTitled && i < plan.columns.titles.size() ? plan.columns.titles[i].c_str() : u"";
        const char16_t* value = i < plan.firstValues.size() ? plan.firstValues[i].c_str() : u"";
        const TrellisCsvColumn column{sizeof(TrellisCsvColumn), c, title, value};
        out.onColumn(out.context, &column);
      }
    }
    if (out.onField != nullptr) {
      const trellis::CImportDestination* dest = trellis::FindImportDestination(destination);
      for (size_t i = 0; i < plan.fields.size(); ++i) {
        const trellis::CCsvPlannedField& f = plan.fields[i];
        if (dest->aSlot[i].field == trellis::ImportField::none && f.fault == trellis::CsvMappingFault::none) continue;
        const std::u16string mapping = f.mapping.Text(plan.columns);
        const TrellisCsvField field{
            sizeof(TrellisCsvField), static_cast<int32_t>(i),        static_cast<uint32_t>(f.origin),
            mapping.c_str(),         static_cast<uint32_t>(f.fault), f.nFaultPosition,
            f.faultText.c_str()};
        out.onField(out.context, &field);
      }
    }
  } catch (...) {
  }
}

// The names of the contacts to import, or null for all.
uint32_t NamesOf(const TrellisContactOptions* in, std::vector<std::u16string>& names, bool& all) {
  all = true;
  if (in == nullptr) return 0;
  if (in->cbSize != sizeof(TrellisContactOptions)) return TRELLIS_E_OPTION;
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
  if (rc == 0) rc = trellis::DeliverImport(outcome, destination, book);
  if (rc == 0) {
    Tell(report, outcome.report, RecordsOf(book));
    TellImported(report, outcome.report.StoredPositions(), RecordsOf(book));
  }
  return rc;
}

// Trellis_ImportCsv with options of version 2: planned, then imported.
uint32_t ImportMappedCsv(std::u16string_view file, const TrellisCsvOptions& options, uint32_t destination,
                         trellis::CAbifData& book, TrellisImportReport* report) {
  trellis::CCsvImportRequest request;
  if (const uint32_t rc = CsvRequestOf(options, destination, request)) return rc;
  trellis::g_DumpLog.Info(trellis::LOG_IMP, "Trellis_ImportCsv: Start\n");
  trellis::CCsvPlan plan;
  CImportOutcome outcome;
  if (!WantsEntries(report)) outcome.report.CountOnly();
  uint32_t rc = trellis::PlanCsvImport(file, destination, request, plan);
  // Records are made only for the rows the book has room for.
  if (rc == 0) rc = trellis::ImportPlannedCsv(file, destination, plan, trellis::RoomIn(book, destination), outcome);
  rc = Finish(rc, outcome, destination, book, report);
  trellis::g_DumpLog.Result(rc == 0, trellis::LOG_IMP, "Trellis_ImportCsv: End(0x%x)\n", rc);
  return rc;
}

}  // namespace

extern "C" {

TRELLIS_API uint32_t Trellis_ImportCsv(const char16_t* path, const TrellisCsvOptions* options, uint32_t destination,
                                       void* book, TrellisImportReport* report) {
  return trellis::WithBooks(
      [&](trellis::CAbifData& b) -> uint32_t {
        if (path == nullptr || options == nullptr) return ABIF_E_NULL;
        if (!trellis::IsSingleDestination(destination) || !KnownReport(report)) return TRELLIS_E_OPTION;
        return trellis::GuardedCall([&]() -> uint32_t {
          const std::u16string_view file(path, platform::Utf16Length(path));
          if (options->cbSize != TRELLIS_CSV_OPTIONS_V1_SIZE) {
            return ImportMappedCsv(file, *options, destination, b, report);
          }
          trellis::CCsvImportOptions engine;
          if (const uint32_t rc = CsvOptionsOf(*options, destination, engine)) return rc;
          // Records are made only for the rows the book has room for.
          engine.nRoom = trellis::RoomIn(b, destination);
          trellis::g_DumpLog.Info(trellis::LOG_IMP, "Trellis_ImportCsv: Start\n");
          CImportOutcome outcome;
          if (!WantsEntries(report)) outcome.report.CountOnly();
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
        if (source != TRELLIS_SOURCE_VCARD && source != TRELLIS_SOURCE_THUNDERBIRD) return TRELLIS_E_OPTION;
        if (!trellis::IsSingleDestination(destination) || !KnownReport(report)) return TRELLIS_E_OPTION;
        return trellis::GuardedCall([&]() -> uint32_t {
          std::vector<std::u16string> names;
          bool all = true;
          if (const uint32_t rc = NamesOf(options, names, all)) return rc;
          trellis::g_DumpLog.Info(trellis::LOG_IMP, "Trellis_ImportContacts: Start\n");
          CImportOutcome outcome;
          if (!WantsEntries(report)) outcome.report.CountOnly();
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
            trellis::CSkipReportScope scope(skipped);
            const std::u16string_view path(sourcePath != nullptr ? sourcePath : u"", platform::Utf16Length(sourcePath));
            result = trellis::RunImportWizard(sourceType, path, destination, b, options);
          }
          if (result == 0) {
            Tell(report, skipped, RecordsOf(b));
            TellImported(report, {}, RecordsOf(b));
          }
          return result;
        });
        trellis::g_DumpLog.Result(rc == 0, trellis::LOG_IMP, "Trellis_RunImportWizard: End(0x%x)\n", rc);
        return rc;
      },
      book);
}

TRELLIS_API uint32_t Trellis_GetSourceState(uint32_t source, uint32_t* state) {
  if (state == nullptr) return ABIF_E_NULL;
  return trellis::GuardedCall([&]() -> uint32_t {
    switch (source) {
      case IMPORT_SRC_CSV:
      case TRELLIS_SOURCE_VCARD: *state = TRELLIS_SOURCE_STATE_IN_WIZARD | TRELLIS_SOURCE_STATE_READABLE; return 0;
      case TRELLIS_SOURCE_THUNDERBIRD: {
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

TRELLIS_API uint32_t Trellis_DescribeCsv(const char16_t* path, const TrellisCsvOptions* options, uint32_t destination,
                                         TrellisCsvDescription* description) {
  if (path == nullptr || options == nullptr || description == nullptr) return ABIF_E_NULL;
  if (description->cbSize != sizeof(TrellisCsvDescription)) return TRELLIS_E_OPTION;
  return trellis::GuardedCall([&]() -> uint32_t {
    trellis::CCsvImportRequest request;
    if (const uint32_t rc = CsvRequestOf(*options, destination, request)) return rc;
    trellis::CCsvPlan plan;
    const uint32_t rc =
        trellis::PlanCsvImport(std::u16string_view(path, platform::Utf16Length(path)), destination, request, plan);
    if (rc == 0) TellPlan(plan, destination, *description);
    trellis::g_DumpLog.Result(rc == 0, trellis::LOG_IMP, "Trellis_DescribeCsv: (0x%x)\n", rc);
    return rc;
  });
}

TRELLIS_API const char16_t* Trellis_CsvFaultText(uint32_t fault) {
  switch (fault) {
    case TRELLIS_CSV_FAULT_NONE: return u"no fault";
    case TRELLIS_CSV_FAULT_SYNTAX: return u"the mapping cannot be read";
    case TRELLIS_CSV_FAULT_NO_SUCH_COLUMN: return u"no column has that title";
    case TRELLIS_CSV_FAULT_NO_TITLES: return u"columns are named by their titles only when the first row holds them";
    case TRELLIS_CSV_FAULT_NO_SUCH_NUMBER: return u"the file has no column of that number";
    case TRELLIS_CSV_FAULT_NOT_MAPPED: return u"no column is given for it";
    case TRELLIS_CSV_FAULT_NO_SUCH_FIELD: return u"the destination's entries have no such field";
    default: return nullptr;
  }
}

TRELLIS_API uint32_t Trellis_GetCsvPresetAt(int32_t index, TrellisCsvPresetInfo* info) {
  if (info == nullptr) return ABIF_E_NULL;
  if (info->cbSize != sizeof(TrellisCsvPresetInfo)) return TRELLIS_E_OPTION;
  const auto presets = trellis::CsvPresets();
  if (index < 0 || static_cast<size_t>(index) >= presets.size()) return ABIF_E_INDEX;
  const trellis::CCsvPreset& p = presets[static_cast<size_t>(index)];
  info->preset = p.nId;
  info->key = p.key;
  info->title = p.title;
  return 0;
}

}  // extern "C"
