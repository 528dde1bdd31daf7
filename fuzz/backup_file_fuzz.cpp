// The backup file reader on arbitrary bytes: it must never read past the
// file, a section or the payload, must answer with one of its result codes,
// must leave its book sorted when it succeeds, and whatever it read must
// either be refused by the writer for a stated reason or back up and read
// back with the same number of records.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "trellis/backup/backup_file.h"
#include "trellis/backup/cpab_file.h"
#include "trellis/core/cabif_data.h"

namespace {

using trellis::CAbifData;

template <typename Record>
bool SameCount(const CAbifData& a, const CAbifData& b) {
  return a.List<Record>().GetCount() == b.List<Record>().GetCount();
}

bool SameCounts(const CAbifData& a, const CAbifData& b) {
  return SameCount<CAbifFaxData>(a, b) && SameCount<CAbifFaxGroupData>(a, b) && SameCount<CAbifEMailData>(a, b) &&
         SameCount<CAbifEMailGroupData>(a, b) && SameCount<CAbifServerAddressData>(a, b) &&
         SameCount<CAbifEMailSubjectData>(a, b) && SameCount<CAbifEMailBodyData>(a, b);
}

uint32_t Read(const std::vector<uint8_t>& bytes, CAbifData& book) {
  trellis::CPabFile file;
  file.OpenForReadingMemory(bytes);
  return trellis::ReadBackupFile(file, book, trellis::kDefaultBackupKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CAbifData book;
  const uint32_t rc = Read(std::vector<uint8_t>(data, data + size), book);
  if (rc != 0 && rc != ABIF_E_FORMAT && rc != ABIF_E_FAIL && rc != ABIF_E_LIMIT) std::abort();
  if (rc != 0) return 0;
  if (!book.IsSorted() || book.m_MyFax.GetCount() != 0 || book.m_MyFaxGroup.GetCount() != 0) std::abort();

  trellis::CPabFile out;
  out.OpenForWritingToMemory();
  const uint32_t written = trellis::WriteBackupFile(out, book, trellis::CBackupKeys{}, 0);
  // A group may list more members than the file holds entries of its kind;
  // the writer refuses such a book as the device would.
  if (written == ABIF_E_LIMIT) return 0;
  if (written != 0) std::abort();
  CAbifData again;
  if (Read(out.Memory(), again) != 0 || !SameCounts(book, again)) std::abort();
  return 0;
}
