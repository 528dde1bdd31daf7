#include "trellis/device/cstilib.h"

#include "platform/windows_dir.h"
#include "trellis/core/dump_log.h"
#include "trellis/trellis.h"

namespace trellis {

namespace {
constexpr char kProductFolder[] = "Varno Quorin 2950MFP";
constexpr char kDriverFile[] = "SKOLDRIN.so";
}  // namespace

CStiLib::~CStiLib() { Release(); }

std::string CStiLib::DriverPath() {
  return platform::GetWindowsDirectory() + "/twain_32/" + kProductFolder + "/" + kDriverFile;
}

bool CStiLib::Load() {
  if (IsLoaded()) return true;
  const std::string path = DriverPath();
  if (!m_hModule.Open(path)) {
    g_DumpLog.Error(LOG_DEV, "    CStiLib::Load: %s\n", m_hModule.LastError().c_str());
    return false;
  }
  auto command = reinterpret_cast<StiCommandFn>(m_hModule.Symbol("StiCommand"));
  auto status = reinterpret_cast<StiGetStatusFn>(m_hModule.Symbol("StiGetStatus"));
  if (command == nullptr || status == nullptr) {
    g_DumpLog.Error(LOG_DEV, "    CStiLib::Load: %s lacks StiCommand or StiGetStatus\n", path.c_str());
    Release();
    return false;
  }
  m_pfnStiCommand = command;
  m_pfnStiGetStatus = status;
  return true;
}

void CStiLib::Release() {
  m_pfnStiCommand = nullptr;
  m_pfnStiGetStatus = nullptr;
  m_hModule.Close();
}

uint32_t CStiLib::StiCommand(uint32_t code, void* parameter) {
  return m_pfnStiCommand != nullptr ? m_pfnStiCommand(code, parameter) : ABIF_E_DRIVER;
}

uint32_t CStiLib::StiGetStatus(void* statusBlock) {
  return m_pfnStiGetStatus != nullptr ? m_pfnStiGetStatus(statusBlock) : ABIF_E_DRIVER;
}

}  // namespace trellis
