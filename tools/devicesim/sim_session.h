// The driver's connection to the simulated device: opened by Initialize,
// reserved by Lock (an exclusive lock on a file beside the state file, so a
// second program gets "in use"), and the faults the state file asks for.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>

#include "sim_state.h"

namespace devicesim {

// Driver results (HRESULT style, as the Windows driver reports them).
constexpr uint32_t kResultInvalidFunction = 0x80070001;
constexpr uint32_t kResultNotReady = 0x80070015;
constexpr uint32_t kResultGeneralFailure = 0x8007001F;
constexpr uint32_t kResultInUse = 0x80070020;
constexpr uint32_t kResultInvalidArgument = 0x80070057;
constexpr uint32_t kResultPointer = 0x80004003;
// A device that stopped answering: the driver waited and gave up.
constexpr uint32_t kResultTimeout = 0x800705B4;
// Lock of a busy device.
constexpr uint32_t kResultBusy = 0x22000083;

class CSimSession {
 public:
  ~CSimSession();

  uint32_t Initialize(const char* deviceName);
  uint32_t Dispose();
  uint32_t Lock();
  uint32_t Unlock();
  uint32_t Command(uint8_t* block);
  uint32_t GetStatus(uint8_t* block);

 private:
  void ReleaseLock();
  // Reads the state file; false when it exists but cannot be read.
  bool Load(DeviceState* state) const;

  std::mutex m_mutex;
  bool m_open = false;
  int m_lockFd = -1;
  std::string m_statePath;
};

CSimSession& TheSession();

}  // namespace devicesim
