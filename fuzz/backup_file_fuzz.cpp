// The backup file reader on arbitrary bytes: it must never read past the
// file, a section or the payload, must answer with one of its result codes,
// must leave its book sorted when it succeeds, and whatever it read must
// either be refused by the writer for a stated reason or back up and read
// back with the same number of records.
//
// The first byte says what the rest is. 0: a whole file, envelope and
// header included. 1 and 2: a payload, which is wrapped here in a valid
// envelope and a header with the right sums, stored as it is (1) or
// enciphered with the backup key (2). Random bytes almost never pass the
// sums and the cipher, so without the wrapping the fuzzer would hardly
// ever reach the section and record walkers behind them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "trellis/backup/backup_file.h"
#include "trellis/backup/backup_header.h"
#include "trellis/backup/cpab_file.h"
#include "trellis/backup/pjl_envelope.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/cblowfish.h"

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

// A backup file around `payload`, which is stored with the given cipher.
std::vector<uint8_t> Wrap(std::vector<uint8_t> payload, uint32_t cipher) {
  if (cipher == trellis::kCipherBlowfish) {
    // Whole blocks only: the writer never makes a partial one.
    payload.resize(trellis::CBlowfish::PaddedLength(payload.size()), 0);
    // Keyed once: the key schedule costs more than most payloads.
    static const struct CKeyed {
      trellis::CBlowfish cipher{true};
      CKeyed() { cipher.Initialize(trellis::kDefaultBackupKey.data(), trellis::kDefaultBackupKey.size()); }
    } keyed;
    keyed.cipher.Encode(payload.data(), payload.data(), payload.size());
  }
  trellis::CPabFile file;
  file.OpenForWritingToMemory();
  const std::string stamp = "202401021504";
  trellis::WriteEnvelopeHead(file, stamp);
  const trellis::CBackupPayloadInfo info{static_cast<uint32_t>(payload.size()),
                                         trellis::SumBE32(payload.data(), payload.size()), cipher};
  const trellis::CBackupHeader header = trellis::BuildBackupHeader(stamp, info);
  file.Write(header.data(), header.size());
  file.Write(payload.data(), payload.size());
  trellis::WriteEnvelopeTail(file);
  return file.Memory();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> rest(data + 1, data + size);
  std::vector<uint8_t> bytes;
  switch (data[0] % 3) {
    case 0: bytes = std::move(rest); break;
    case 1: bytes = Wrap(std::move(rest), trellis::kCipherNone); break;
    case 2: bytes = Wrap(std::move(rest), trellis::kCipherBlowfish); break;
  }

  CAbifData book;
  const uint32_t rc = Read(bytes, book);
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
