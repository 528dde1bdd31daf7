#include "trellis/l10n/clang_id.h"

namespace trellis {
namespace {
thread_local uint16_t t_langId = 0;
}

uint16_t CLangId::Get() { return t_langId; }
void CLangId::Set(uint16_t langId) { t_langId = langId; }

}  // namespace trellis
