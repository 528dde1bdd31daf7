// The two functions of the driver's command library.
#include <cstdint>

#include "sim_session.h"

namespace {
constexpr uint32_t kInitialize = 1, kDispose = 2, kCommand = 6, kLock = 8, kUnlock = 9;
}  // namespace

extern "C" __attribute__((visibility("default"))) uint32_t StiCommand(uint32_t code, void* parameter) {
  using devicesim::TheSession;
  try {
    switch (code) {
      case kInitialize: return TheSession().Initialize(static_cast<const char*>(parameter));
      case kDispose: return TheSession().Dispose();
      case kCommand: return TheSession().Command(static_cast<uint8_t*>(parameter));
      case kLock: return TheSession().Lock();
      case kUnlock: return TheSession().Unlock();
      default: return devicesim::kResultInvalidFunction;
    }
  } catch (...) {
    // Nothing may escape into the caller's C frames.
    return devicesim::kResultGeneralFailure;
  }
}

extern "C" __attribute__((visibility("default"))) uint32_t StiGetStatus(void* statusBlock) {
  try {
    return devicesim::TheSession().GetStatus(static_cast<uint8_t*>(statusBlock));
  } catch (...) {
    return devicesim::kResultGeneralFailure;
  }
}
