/* A driver command library with "StiCommand" but without "StiGetStatus". */
#include <stdint.h>

__attribute__((visibility("default"))) uint32_t StiCommand(uint32_t code, void* parameter) {
  (void)code;
  (void)parameter;
  return 0;
}
