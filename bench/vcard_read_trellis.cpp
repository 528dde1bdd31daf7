// One reader of the vCard benchmark: the whole import of a vCard file
// through libtrellis.so as a program that loads it meets it, every contact
// made a PC-fax record (the list whose names may hold any character).
// Prints the seconds of the import (the file read, every card parsed, the
// records made), the cards read and how many records carry a name:
//
//   vcard_read_trellis FILE    ->  "<seconds> <cards> <named>"
#include <chrono>
#include <cstdio>
#include <string>

#include "trellis/companion.h"
#include "trellis/trellis.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  // The benchmark's files lie in folders of its own making, with names in ASCII.
  std::u16string path;
  for (const char* c = argv[1]; *c; ++c) {
    if (static_cast<unsigned char>(*c) >= 0x80) {
      std::fprintf(stderr, "the path must be ASCII\n");
      return 2;
    }
    path += static_cast<char16_t>(*c);
  }
  void* book = ABIFData_Create();
  ABIFData_SetLimit_MyFax(book, -1);
  TrellisImportReport report = {sizeof report, nullptr, nullptr, 0, 0, 0};

  const auto start = std::chrono::steady_clock::now();
  const uint32_t rc =
      Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, path.c_str(), nullptr, IMPORT_DEST_PCFAX, book, &report);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (rc != 0) {
    std::fprintf(stderr, "the import failed: 0x%x\n", rc);
    return 1;
  }

  const int32_t records = static_cast<int32_t>(ABIFData_GetCount_MyFax(book));
  int named = 0;
  for (int32_t i = 0; i < records; ++i) {
    CAbifMyFaxData r;
    if (ABIFData_GetAt_MyFax(book, i, &r) == 0 && r.szName[0] != 0) ++named;
  }
  ABIFData_Delete(book);
  std::printf("%.6f %d %d\n", seconds, report.entries, named);
  return 0;
}
