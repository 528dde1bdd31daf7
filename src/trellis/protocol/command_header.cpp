#include "trellis/protocol/command_header.h"

#include "platform/profile.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/core/dump_log.h"
#include "trellis/protocol/device_protocol.h"
#include "trellis/trellis.h"

namespace trellis {

uint32_t ScrambleKeySetting() { return ScrambleKeyFromProfile(AfxGetApp().ProfileName()); }

uint32_t ScrambleKeyFromProfile(const std::string& iniPath) {
  const platform::CProfile profile(iniPath);
  // The reader hands 32-bit values back as int, wrapping like Windows does.
  return static_cast<uint32_t>(profile.GetInt("Device", "ScrambleKey", static_cast<int>(kDefaultScrambleKey)));
}

bool ScrambleField(uint8_t* bytes, size_t count, uint32_t key) {
  if (bytes == nullptr || count == 0 || count > 4) return false;
  for (size_t i = 0; i < count; ++i) bytes[i] ^= static_cast<uint8_t>(key >> (8 * i));
  return true;
}

uint32_t PutCommandHeader(CPacketWriter& writer, uint16_t itemCount, const RequestAuth& auth) {
  uint8_t* header = writer.Reserve(kHeaderSize);
  if (header == nullptr) return ABIF_E_FAIL;
  StoreBE16(header, itemCount);
  StoreBE16(header + 2, 0);
  StoreBE16(header + 4, auth.lockKind);
  StoreBE32(header + 6, auth.password);
  if (!ScrambleField(header + 6, 4, auth.scrambleKey)) {
    g_DumpLog.Error(LOG_DEV, "    CPabData::MakePABHeader1: ZKREncrypt error (%d)\n", -1);
    return ABIF_E_FAIL;
  }
  return 0;
}

bool PutSelector(CPacketWriter& writer, uint8_t category, uint8_t type, uint16_t start, uint16_t count) {
  return writer.Put8(category) && writer.Put8(type) && writer.Put16(start) && writer.Put16(count);
}

}  // namespace trellis
