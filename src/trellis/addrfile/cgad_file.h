// CGADFile: the PC-fax address book file format on an open CUnicodeFile.
#pragma once
#include <cstdint>

#include "trellis/addrfile/cunicode_file.h"
#include "trellis/core/records.h"

namespace trellis {

class CGADFile : public CUnicodeFile {
 public:
  CGADFile();
  ~CGADFile() override;

  // 0 when the file starts with the signature and the header end, else
  // ABIF_E_FORMAT.
  uint32_t ReadHeader() override;
  // Replaces the file's content with the header alone.
  void WriteHeader() override;
  // Empties `book`, reads the header and every record into it and sorts it,
  // whether or not the records ended well. Returns 0, ABIF_E_FORMAT or
  // ABIF_E_LIMIT; the records read before a fault stay in the book.
  uint32_t ReadBook(CAbifData& book) override;
  // Replaces the file's content with the book's entries and groups in sorted
  // order (a sorted copy when the book is not sorted; the book is not
  // changed). File errors raise the file exception; the old content is then
  // still in place.
  uint32_t WriteBook(const CAbifData& book) override;

  // The record loop that follows a valid header: adds entries and groups to
  // `book` until the end tag or the end of the file. Does not sort.
  uint32_t ReadRecords(CAbifData& book);
};

}  // namespace trellis
