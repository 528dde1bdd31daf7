// The two functions of the driver's command library.
#include <cstdint>

#include "sim_session.h"

extern "C" __attribute__((visibility("default"))) uint32_t StiCommand(uint32_t code, void* parameter) {
  try {
    return devicesim::DispatchStiCommand(devicesim::TheSession(), code, parameter);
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
