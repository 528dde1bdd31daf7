// The import engine's readers on arbitrary CSV files: the first record for
// the field page and the whole file for every destination. They must never
// crash, hang or leak; every record they make passes the destination's
// checks and is numbered 1, 2, 3 ... in file order.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "trellis/import/csv_import.h"
#include "trellis/import/import_checks.h"

namespace {

std::string& TempFile() {
  static std::string path = [] {
    char tmpl[] = "/tmp/trellis-fuzz-csv-import-XXXXXX";
    const int fd = mkstemp(tmpl);
    if (fd >= 0) close(fd);
    return std::string(tmpl);
  }();
  return path;
}

template <typename Record, typename Check>
void ExpectSound(const trellis::CArray2<Record>& list, Check passes) {
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    if (trellis::GetNumber(list.GetAt(i)) != static_cast<uint16_t>(i + 1) || !passes(list.GetAt(i))) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool localeSet = [] {
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    setenv("LANG", "C", 1);
    return true;
  }();
  (void)localeSet;
  const std::string& path = TempFile();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);  // an empty input has no buffer
  std::fclose(f);
  const std::u16string wide(path.begin(), path.end());

  trellis::CStringArray first;
  trellis::ReadCsvFirstLine(wide, first);
  trellis::CColumnAssignment columns;
  columns.anColumn = {0, 1, 2, 3, 4};
  for (const uint32_t destination : {IMPORT_DEST_FAX_ONLY, IMPORT_DEST_PCFAX, IMPORT_DEST_FAX, IMPORT_DEST_EMAIL}) {
    for (const bool title : {false, true}) {
      trellis::CAbifData book;
      if (trellis::ReadCsvAll(wide, destination, book, columns, title) != 0) continue;
      ExpectSound(book.m_MyFax, [](const CAbifMyFaxData& r) { return trellis::PassesPcFaxCheck(r); });
      ExpectSound(book.m_Fax, [](const CAbifFaxData& r) { return trellis::PassesFaxCheck(r); });
      ExpectSound(book.m_EMail, [](const CAbifEMailData& r) { return trellis::PassesEMailCheck(r); });
    }
  }
  return 0;
}
