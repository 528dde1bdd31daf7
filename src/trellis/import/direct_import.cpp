#include "trellis/import/direct_import.h"

#include <algorithm>
#include <new>

#include "platform/file.h"
#include "platform/path_info.h"
#include "platform/text.h"
#include "trellis/companion.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/field_rules.h"
#include "trellis/core/file_operation.h"
#include "trellis/import/csv_import.h"
#include "trellis/import/list_full_entry.h"
#include "trellis/sources/contact_book_source.h"
#include "trellis/sources/source_libraries.h"
#include "trellis/sources/thunderbird_book.h"
#include "trellis/sources/thunderbird_profile.h"

namespace trellis {

namespace {

// What stands at a path an import is asked to read: 0 for a file, else the
// code the caller gets. Folders, devices and pipes hold no addresses, and
// reading a pipe could wait for a writer that never comes.
uint32_t CheckSourceFile(const std::string& path) {
  switch (platform::GetPathKind(path)) {
    case platform::PathKind::file: return 0;
    case platform::PathKind::missing: return platform::kErrorFileNotFound;
    default: return platform::kErrorAccessDenied;
  }
}

// The outcome's records of one kind into `to`, as far as its limit goes.
template <typename Record>
void MoveWithinLimit(CImportOutcome& outcome, CArray2<Record>& to) {
  CArray2<Record>& from = outcome.records.List<Record>();
  if (to.GetCount() == 0 && from.GetCount() <= to.m_nLimit) {
    // All of them fit: the records change hands without a copy.
    const int32_t limit = to.m_nLimit;
    to.Swap(from);
    to.m_nLimit = limit;
    from.m_nLimit = kNoLimit;
    return;
  }
  // What does not fit is told after everything the reading left out.
  const std::vector<int64_t>& positions = outcome.report.StoredPositions();
  for (int32_t i = 0; i < from.GetCount(); ++i) {
    if (!to.IsFull()) {
      to.Add(from.GetAt(i));
      continue;
    }
    const int64_t position = static_cast<size_t>(i) < positions.size() ? positions[static_cast<size_t>(i)] : 0;
    TellListFull(from.GetAt(i), position, outcome.bRows,
                 [&](const CSkippedView& entry) { outcome.report.SkippedLast(entry); });
  }
}

}  // namespace

CImportOutcome::CImportOutcome() {
  records.ForEachList([](auto& list) { list.m_nLimit = kNoLimit; });
}

int32_t RoomIn(const CAbifData& book, uint32_t destination) {
  const CImportDestination* dest = FindImportDestination(destination);
  if (dest == nullptr) return 0;
  switch (dest->list) {
    case Kind::MyFax: return std::max(book.m_MyFax.m_nLimit, 0);
    case Kind::Fax: return std::max(book.m_Fax.m_nLimit, 0);
    case Kind::EMail: return std::max(book.m_EMail.m_nLimit, 0);
    default: return 0;
  }
}

bool IsSingleDestination(uint32_t destination) {
  return destination == IMPORT_DEST_FAX_ONLY || destination == IMPORT_DEST_PCFAX || destination == IMPORT_DEST_FAX ||
         destination == IMPORT_DEST_EMAIL;
}

uint32_t ImportCsvRows(CCSVFile& file, uint32_t destination, const CCsvImportOptions& options,
                       CImportOutcome& outcome) {
  CSkipReportScope scope(outcome.report);
  outcome.bRows = true;
  file.SetSeparator(options.separator);
  if (const uint32_t rc = file.UseEncoding(options.encoding, options.charset)) return rc;
  return ReadCsvRows(file, destination, outcome.records, options.columns, options.bFirstRowIsTitle, options.nRoom);
}

uint32_t ImportCsvFile(std::u16string_view path, uint32_t destination, const CCsvImportOptions& options,
                       CImportOutcome& outcome) {
  g_DumpLog.Info(LOG_IMP, "ImportCsvFile: Start\n");
  CCSVFile file;
  const uint32_t rc = RunFileOperation(file, LOG_IMP, "ImportCsvFile", [&]() -> uint32_t {
    const std::string path8 = platform::Utf16ToUtf8(path);
    if (const uint32_t r = CheckSourceFile(path8)) return r;
    uint32_t r = file.Open(path8);
    if (r != 0) return r;
    r = ImportCsvRows(file, destination, options, outcome);
    if (r == 0) {
      file.Close();
    } else {
      file.Abort();
    }
    return r;
  });
  g_DumpLog.Result(rc == 0, LOG_IMP, "ImportCsvFile: End(0x%x)\n", rc);
  return rc;
}

uint32_t ImportContactBook(std::shared_ptr<const CContactBook> book, const std::vector<std::u16string>* names,
                           uint32_t destination, CImportOutcome& outcome) {
  CSkipReportScope scope(outcome.report);
  const CContactChoice choice = ChooseEntries(*book, names);
  for (const std::u16string& name : choice.unmatched) {
    CSkippedEntry entry;
    entry.reason = TRELLIS_REASON_NOT_FOUND;
    entry.name = name;
    NoteSkipped(entry);
  }
  CContactBookSource source(std::move(book), PickEntries(choice.entries));
  source.ImportEachContactOnce(true);
  return source.ImportInto(destination, outcome.records);
}

uint32_t ImportVCardBytes(std::string_view bytes, const std::string& path, const std::vector<std::u16string>* names,
                          uint32_t destination, CImportOutcome& outcome) {
  CSkipReportScope scope(outcome.report);
  auto book = std::make_shared<CContactBook>();
  if (const uint32_t rc = ReadVCardBytes(bytes, path, *book)) return rc;
  return ImportContactBook(std::move(book), names, destination, outcome);
}

uint32_t ImportVCardFile(const std::string& path, const std::vector<std::u16string>* names, uint32_t destination,
                         CImportOutcome& outcome) {
  if (!path.empty()) {
    if (const uint32_t rc = CheckSourceFile(path)) return rc;
  }
  CSkipReportScope scope(outcome.report);
  auto book = std::make_shared<CContactBook>();
  if (const uint32_t rc = ReadVCardFile(path, *book)) return rc;
  return ImportContactBook(std::move(book), names, destination, outcome);
}

uint32_t ImportThunderbirdFile(const std::string& given, const std::vector<std::u16string>* names, uint32_t destination,
                               CImportOutcome& outcome) {
  const std::string path = given.empty() ? FindThunderbirdAddressBook() : given;
  if (path.empty()) return platform::kErrorFileNotFound;
  if (const uint32_t rc = CheckSourceFile(path)) return rc;
  {
    // What keeps the file from being read is told as such, not as a file
    // that is no address book.
    platform::CFile probe;
    if (const uint32_t rc =
            probe.Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting)) {
      return rc;
    }
  }
  if (!IsThunderbirdReaderAvailable()) return ABIF_E_FAIL;
  auto book = std::make_shared<CContactBook>();
  const CThunderbirdReadResult read = ReadThunderbirdBook(path, *book);
  if (!read.bOk) {
    g_DumpLog.Error(LOG_IMP, "ImportThunderbirdFile: %s: %s\n", path.c_str(), read.strError.c_str());
    return ABIF_E_FORMAT;
  }
  return ImportContactBook(std::move(book), names, destination, outcome);
}

uint32_t DeliverImport(CImportOutcome& outcome, uint32_t destination, CAbifData& book) {
  const CImportDestination* dest = FindImportDestination(destination);
  if (dest == nullptr) return TRELLIS_E_OPTION;
  try {
    CAbifData fresh;
    fresh.ForEachListPair(book, [](auto& mine, auto& theirs) { mine.m_nLimit = theirs.m_nLimit; });
    switch (dest->list) {
      case Kind::MyFax: MoveWithinLimit(outcome, fresh.m_MyFax); break;
      case Kind::Fax: MoveWithinLimit(outcome, fresh.m_Fax); break;
      case Kind::EMail: MoveWithinLimit(outcome, fresh.m_EMail); break;
      default: break;
    }
    // Built aside, the new content takes the book's place in one step.
    book.Swap(fresh);
  } catch (const std::bad_alloc&) {
    return ABIF_E_MEMORY;
  }
  return 0;
}

}  // namespace trellis
