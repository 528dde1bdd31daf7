// The address book file reader on arbitrary bytes: it must never read past
// a record or crash, must leave its book sorted, must read the same in
// blocks of any size (records, texts and units across the blocks' ends),
// and whatever it read must be written and read back whole. The reader and
// writer are the file's own, working on the bytes in memory, so every input
// costs no file system.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "trellis/addrfile/cgad_file.h"
#include "trellis/core/cabif_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trellis::CGADFile file;
  file.OpenInMemory(std::vector<uint8_t>(data, data + size));

  trellis::CAbifData book;
  const uint32_t rc = file.ReadBook(book);
  if (rc != 0 && rc != ABIF_E_FORMAT && rc != ABIF_E_LIMIT) std::abort();
  if (!book.IsSorted()) std::abort();

  // Blocks of a size the input picks, from a single byte on.
  trellis::CGADFile inBlocks;
  inBlocks.OpenInMemory(std::vector<uint8_t>(data, data + size));
  inBlocks.SetBlockBytes(1 + (size == 0 ? 0 : data[size - 1] % 97));
  trellis::CAbifData blockBook;
  if (inBlocks.ReadBook(blockBook) != rc || !blockBook.IsEqual(book, ABIF_CAT_PCFAX) ||
      blockBook.m_MyFax.GetCount() != book.m_MyFax.GetCount() ||
      blockBook.m_MyFaxGroup.GetCount() != book.m_MyFaxGroup.GetCount()) {
    std::abort();
  }

  // Whatever was read can be written, and reads back with the same records
  // (texts lose only the separator units the format cannot carry).
  if (file.WriteBook(book) != 0) std::abort();
  trellis::CAbifData again;
  if (file.ReadBook(again) != 0) std::abort();
  if (again.m_MyFax.GetCount() != book.m_MyFax.GetCount() ||
      again.m_MyFaxGroup.GetCount() != book.m_MyFaxGroup.GetCount()) {
    std::abort();
  }
  // Writing cleans what the format cannot carry (a record end unit inside a
  // text), so records that differed only there may change places; once
  // clean, a book reads back equal and writes the same bytes every time.
  if (file.WriteBook(again) != 0) std::abort();
  const std::vector<uint8_t> clean = file.MemoryContent();
  trellis::CAbifData third;
  if (file.ReadBook(third) != 0 || !third.IsEqual(again, ABIF_CAT_PCFAX)) std::abort();
  if (file.WriteBook(third) != 0 || file.MemoryContent() != clean) std::abort();
  return 0;
}
