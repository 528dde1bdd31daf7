// Abif_Initialize: the language of the calling thread's windows.
#include "trellis/l10n/clang_id.h"
#include "trellis/trellis.h"

extern "C" TRELLIS_API uint32_t Abif_Initialize(uint16_t langId) {
  trellis::CLangId::Set(langId);
  return 0;
}
