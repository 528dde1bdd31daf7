// The two calls of the scanner driver's command library, as CDevCtrl uses
// them. CStiLib binds the installed library; tests put a double in its place.
#pragma once
#include <cstdint>

namespace trellis {

class CStiDriver {
 public:
  virtual ~CStiDriver() = default;
  // True when the library and both its functions are available.
  virtual bool Load() = 0;
  // "StiCommand"(code, parameter): 0 for success.
  virtual uint32_t StiCommand(uint32_t code, void* parameter) = 0;
  // "StiGetStatus"(24-byte status block): 0 for success.
  virtual uint32_t StiGetStatus(void* statusBlock) = 0;
};

}  // namespace trellis
