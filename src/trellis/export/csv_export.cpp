#include "trellis/export/csv_export.h"

#include <new>

#include "platform/file.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/file_operation.h"
#include "trellis/csv/ccsv_file.h"

namespace trellis {

namespace {

std::u16string NumberText(uint16_t number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

template <typename Record>
uint32_t WriteList(CCSVFile& file, const CArray2<Record>& list) {
  CStringArray columns;
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    ExportColumns(list.GetAt(i), columns);
    if (file.WriteRecord(columns) < 0) return ABIF_E_MEMORY;
  }
  return 0;
}

}  // namespace

void ExportColumns(const CAbifMyFaxData& record, CStringArray& columns) {
  columns.RemoveAll();
  columns.Add(GetText(TRELLIS_TEXT(record, szName)));
  columns.Add(GetText(TRELLIS_TEXT(record, szPhoneNumber)));
  columns.Add(GetText(TRELLIS_TEXT(record, szCompanyName)));
  columns.Add(GetText(TRELLIS_TEXT(record, szNote)));
}

void ExportColumns(const CAbifFaxData& record, CStringArray& columns) {
  columns.RemoveAll();
  columns.Add(NumberText(GetNumber(record)));
  columns.Add(GetText(TRELLIS_TEXT(record, szName)));
  columns.Add(GetText(TRELLIS_TEXT(record, szPhoneNumber)));
}

void ExportColumns(const CAbifEMailData& record, CStringArray& columns) {
  columns.RemoveAll();
  columns.Add(NumberText(GetNumber(record)));
  columns.Add(GetText(TRELLIS_TEXT(record, szName)));
  columns.Add(GetText(TRELLIS_TEXT(record, szEMailAddress)));
}

uint32_t ExportCsv(const std::string& path, uint32_t kind, const CAbifData& book) {
  CCSVFile file;
  return RunFileOperation(file, LOG_IMP, "Export", [&]() -> uint32_t {
    platform::CFileException error;
    if (file.OpenForReplacing(path, &error) != 0) throw error;
    file.m_nEncoding = CSV_ENC_ANSI;
    uint32_t result = 0;
    switch (kind) {
      case EXPORT_KIND_PCFAX: result = WriteList(file, book.m_MyFax); break;
      case EXPORT_KIND_FAX: result = WriteList(file, book.m_Fax); break;
      case EXPORT_KIND_EMAIL: result = WriteList(file, book.m_EMail); break;
      default: break;  // nothing to write: the file is left empty
    }
    if (result != 0) {
      file.Abort();
      return result;
    }
    file.Close();
    return 0;
  });
}

}  // namespace trellis
