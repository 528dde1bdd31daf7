#include "trellis/backup/backup_key.h"

#include "platform/ascii.h"
#include "platform/profile.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/core/dump_log.h"

namespace trellis {

const CBackupKey kDefaultBackupKey = {0x3A, 0x71, 0xC4, 0x0E, 0x95, 0x2B, 0xD8};

std::optional<CBackupKey> ParseBackupKey(std::string_view hex) {
  if (hex.size() != 2 * CBackupKey().size()) return std::nullopt;
  CBackupKey key{};
  for (size_t i = 0; i < key.size(); ++i) {
    const int hi = platform::HexDigitValue(hex[2 * i]), lo = platform::HexDigitValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    key[i] = static_cast<uint8_t>(hi << 4 | lo);
  }
  return key;
}

CBackupKey BackupKeyFromProfile(const std::string& iniPath) {
  bool found = false;
  const std::string value = platform::CProfile(iniPath).GetString("Backup", "Key", std::string(), &found);
  if (!found) return kDefaultBackupKey;
  if (std::optional<CBackupKey> key = ParseBackupKey(value)) return *key;
  g_DumpLog.Error(LOG_GBK, "[Backup] Key is not 14 hex digits; the built-in key is used\n");
  return kDefaultBackupKey;
}

CBackupKey BackupKeySetting() { return BackupKeyFromProfile(AfxGetApp().ProfileName()); }

CBackupKeys BackupKeysSetting() {
  const std::string ini = AfxGetApp().ProfileName();
  return CBackupKeys{BackupKeyFromProfile(ini), ScrambleKeyFromProfile(ini)};
}

}  // namespace trellis
