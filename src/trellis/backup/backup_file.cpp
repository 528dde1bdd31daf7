#include "trellis/backup/backup_file.h"

#include <vector>

#include "trellis/backup/backup_header.h"
#include "trellis/backup/backup_payload.h"
#include "trellis/backup/pjl_envelope.h"

namespace trellis {

uint32_t WriteBackupFile(CPabFile& file, const CAbifData& book, const CBackupKeys& keys, std::time_t when) {
  std::vector<uint8_t> payload;
  if (uint32_t r = BuildBackupPayload(book, keys, &payload)) return r;
  const std::string stamp = BackupTimeStamp(when);
  WriteEnvelopeHead(file, stamp);
  const CBackupPayloadInfo info{static_cast<uint32_t>(payload.size()), SumBE32(payload.data(), payload.size()),
                                kCipherBlowfish};
  const CBackupHeader header = BuildBackupHeader(stamp, info);
  file.Write(header.data(), header.size());
  file.Write(payload.data(), payload.size());
  WriteEnvelopeTail(file);
  return 0;
}

uint32_t ReadBackupFile(CPabFile& file, CAbifData& book, const CBackupKey& key) {
  if (uint32_t r = ReadEnvelopeHead(file)) return r;
  CBackupHeader header;
  if (file.Read(header.data(), header.size()) != header.size()) return ABIF_E_FORMAT;
  CBackupPayloadInfo info;
  if (uint32_t r = CheckBackupHeader(header.data(), &info)) return r;
  // A header may claim up to 4 GiB: look before allocating.
  if (file.Remaining() < info.length) return ABIF_E_FORMAT;
  std::vector<uint8_t> payload(info.length);
  if (file.Read(payload.data(), payload.size()) != payload.size()) return ABIF_E_FORMAT;
  if (uint32_t r = ReadBackupPayload(book, payload.data(), payload.size(), info.sum, info.cipher, key)) return r;
  return ReadEnvelopeTail(file);
}

}  // namespace trellis
