// CStiLib: the scanner driver's command library, loaded from the Windows
// directory when first needed and unloaded when the object goes away.
#pragma once
#include <cstdint>
#include <string>

#include "platform/shared_library.h"
#include "trellis/device/csti_driver.h"

namespace trellis {

class CStiLib : public CStiDriver {
 public:
  using StiCommandFn = uint32_t (*)(uint32_t code, void* parameter);
  using StiGetStatusFn = uint32_t (*)(void* statusBlock);

  CStiLib() = default;
  ~CStiLib() override;
  CStiLib(const CStiLib&) = delete;
  CStiLib& operator=(const CStiLib&) = delete;

  // True when already loaded; otherwise loads
  // <windows dir>/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so and resolves
  // "StiCommand" and "StiGetStatus". Anything missing unloads it again.
  bool Load() override;
  void Release();
  bool IsLoaded() const { return m_pfnStiCommand != nullptr; }

  // Call only after Load() returned true; otherwise they report
  // ABIF_E_DRIVER.
  uint32_t StiCommand(uint32_t code, void* parameter) override;
  uint32_t StiGetStatus(void* statusBlock) override;

  // Where Load() looks for the driver.
  static std::string DriverPath();

 private:
  platform::CSharedLibrary m_hModule;
  StiCommandFn m_pfnStiCommand = nullptr;
  StiGetStatusFn m_pfnStiGetStatus = nullptr;
};

}  // namespace trellis
