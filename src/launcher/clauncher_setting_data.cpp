#include "launcher/clauncher_setting_data.h"

#include <vector>

#include "launcher/launcher_ids.h"
#include "launcher/launcher_resources.h"
#include "platform/registry.h"

namespace launcher {
namespace {

using platform::CRegKey;
using platform::RegistryHive;

std::vector<uint8_t> LittleEndian(const int32_t* values, size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t v = static_cast<uint32_t>(values[i]);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
  }
  return bytes;
}

int32_t ReadLittleEndian(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<int32_t>(bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16) |
                              (static_cast<uint32_t>(bytes[offset + 3]) << 24));
}

}  // namespace

int CLauncherSettingData::Read(uint32_t valueId, bool machineFallback, int defaultValue) const {
  const std::string key = m_resources.String(IDS_SETTINGS_KEY).toStdString();
  CRegKey reg;
  // The machine's key is only for users without a key of their own: a user
  // key that lacks the value gives the default.
  if (reg.Open(RegistryHive::CurrentUser, key) != 0) {
    if (!machineFallback || reg.Open(RegistryHive::LocalMachine, key) != 0) return defaultValue;
  }
  std::vector<uint8_t> bytes;
  if (reg.QueryBinary(m_resources.String(valueId).toStdString(), 4, &bytes) != 0) return defaultValue;
  return ReadLittleEndian(bytes, 0);
}

void CLauncherSettingData::Write(uint32_t valueId, int value) const {
  const int32_t v = value;
  CRegKey::SetValue(RegistryHive::CurrentUser, m_resources.String(IDS_SETTINGS_KEY).toStdString(),
                    platform::CRegFile::BinaryValue(m_resources.String(valueId).toStdString(), LittleEndian(&v, 1)));
}

int CLauncherSettingData::GetStartup() { return m_nStartup = Read(IDS_STARTUP, true, 1); }
int CLauncherSettingData::GetLauncherState() { return m_nLauncherState = Read(IDS_LAUNCHER_STATE, false, 0); }
int CLauncherSettingData::GetShowSysTray() { return m_nShowSysTray = Read(IDS_SHOW_SYS_TRAY, true, 1); }

void CLauncherSettingData::SetStartup(int value) {
  m_nStartup = value;
  Write(IDS_STARTUP, value);
}

void CLauncherSettingData::SetLauncherState(int value) {
  m_nLauncherState = value;
  Write(IDS_LAUNCHER_STATE, value);
}

void CLauncherSettingData::SetShowSysTray(int value) {
  m_nShowSysTray = value;
  Write(IDS_SHOW_SYS_TRAY, value);
}

bool CLauncherSettingData::GetPosition(CWindowRect* rect) const {
  CRegKey reg;
  if (reg.Open(RegistryHive::CurrentUser, m_resources.String(IDS_SETTINGS_KEY).toStdString()) != 0) return false;
  std::vector<uint8_t> bytes;
  if (reg.QueryBinary(m_resources.String(IDS_POSITION).toStdString(), 16, &bytes) != 0) return false;
  *rect = CWindowRect{ReadLittleEndian(bytes, 0), ReadLittleEndian(bytes, 4), ReadLittleEndian(bytes, 8),
                      ReadLittleEndian(bytes, 12)};
  return true;
}

void CLauncherSettingData::SetPosition(const CWindowRect& rect) const {
  const int32_t values[] = {rect.left, rect.top, rect.right, rect.bottom};
  CRegKey::SetValue(
      RegistryHive::CurrentUser, m_resources.String(IDS_SETTINGS_KEY).toStdString(),
      platform::CRegFile::BinaryValue(m_resources.String(IDS_POSITION).toStdString(), LittleEndian(values, 4)));
}

}  // namespace launcher
