// The driver's connection to the simulated device: opened by Initialize,
// reserved by Lock, and the faults the device's state asks for. Where the
// state lives between calls is the store's business: the driver keeps it in
// the state file, reserved by a lock beside it (so a second program gets
// "in use"); a test or fuzz target may keep it in memory.
#pragma once
#include <cstdint>
#include <memory>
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
// The state file is larger than any device's state (ERROR_FILE_TOO_LARGE).
constexpr uint32_t kResultFileTooLarge = 0x800700DF;
constexpr uint32_t kResultPointer = 0x80004003;
// A device that stopped answering: the driver waited and gave up.
constexpr uint32_t kResultTimeout = 0x800705B4;
// Lock of a busy device.
constexpr uint32_t kResultBusy = 0x22000083;

// The device's state between calls.
class CStateStore {
 public:
  virtual ~CStateStore() = default;
  // Initialize: finds where the state is. 0 or a driver result.
  virtual uint32_t Open() = 0;
  // The state as it is now: 0, or the driver result of a state that
  // cannot be read (kResultGeneralFailure, kResultFileTooLarge).
  virtual uint32_t Load(DeviceState* state) = 0;
  virtual bool Save(const DeviceState& state) = 0;
  // Reserves the device for this connection: 0, kResultInUse when another
  // program holds it, or another driver result. Reserving twice is no error.
  virtual uint32_t Reserve() = 0;
  virtual void Release() = 0;
  virtual bool Reserved() const = 0;
};

// The state file (sim_state_file.h) and a lock file beside it.
std::unique_ptr<CStateStore> MakeStateFileStore();

class CSimSession {
 public:
  explicit CSimSession(std::unique_ptr<CStateStore> store);
  ~CSimSession();

  uint32_t Initialize(const char* deviceName);
  uint32_t Dispose();
  uint32_t Lock();
  uint32_t Unlock();
  uint32_t Command(uint8_t* block);
  uint32_t GetStatus(uint8_t* block);

 private:
  std::mutex m_mutex;
  std::unique_ptr<CStateStore> m_store;
  bool m_open = false;
};

// "StiCommand"(code, parameter) of the driver on `session`.
uint32_t DispatchStiCommand(CSimSession& session, uint32_t code, void* parameter);

// The session of the driver library, over the state file.
CSimSession& TheSession();

}  // namespace devicesim
