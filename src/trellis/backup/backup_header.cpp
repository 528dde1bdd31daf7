#include "trellis/backup/backup_header.h"

#include <algorithm>
#include <cstring>

#include "trellis/protocol/packet_io.h"
#include "trellis/trellis.h"

namespace trellis {

uint32_t SumBE32(const uint8_t* data, size_t length) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 4 <= length; i += 4) sum += LoadBE32(data + i);
  return sum;
}

CBackupHeader BuildBackupHeader(const std::string& stamp, const CBackupPayloadInfo& payload) {
  CBackupHeader h{};
  std::memcpy(h.data(), kBackupSignature, sizeof kBackupSignature - 1);
  std::memcpy(h.data() + kHeaderStampOffset, stamp.data(), std::min(stamp.size(), kHeaderStampSize - 1));
  StoreBE32(h.data() + kHeaderFormatOffset, kBackupFormatId);
  StoreBE32(h.data() + kHeaderLengthOffset, payload.length);
  StoreBE32(h.data() + kHeaderPayloadSumOffset, payload.sum);
  StoreBE32(h.data() + kHeaderCipherOffset, payload.cipher);
  StoreBE32(h.data() + kHeaderSumOffset, SumBE32(h.data(), kHeaderSumOffset));
  return h;
}

uint32_t CheckBackupHeader(const uint8_t* header, CBackupPayloadInfo* payload) {
  if (SumBE32(header, kHeaderSumOffset) != LoadBE32(header + kHeaderSumOffset)) return ABIF_E_FORMAT;
  if (std::memcmp(header, kBackupSignature, kBackupSignatureChecked) != 0) return ABIF_E_FORMAT;
  if (LoadBE32(header + kHeaderFormatOffset) != kBackupFormatId) return ABIF_E_FORMAT;
  payload->length = LoadBE32(header + kHeaderLengthOffset);
  payload->sum = LoadBE32(header + kHeaderPayloadSumOffset);
  payload->cipher = LoadBE32(header + kHeaderCipherOffset);
  return 0;
}

}  // namespace trellis
