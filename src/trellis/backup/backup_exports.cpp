// The exported backup and restore functions: thin translations to CPabUtil.
// `options` is accepted for the caller's sake and not used.
#include "platform/text.h"
#include "trellis/backup/cpab_util.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/export_guard.h"
#include "trellis/core/handle_registry.h"

namespace {

std::string PathArgument(const char16_t* path) {
  const std::u16string_view wide(path != nullptr ? path : u"", platform::Utf16Length(path));
  return platform::Utf16ToUtf8(wide);
}

}  // namespace

extern "C" TRELLIS_API uint32_t Abif_PabBackup(const char16_t* path, void* book, uint32_t /*options*/) {
  return trellis::WithBooks(
      [&](const trellis::CAbifData& data) {
        return trellis::GuardedCall([&] { return trellis::CPabUtil::DoBackup(PathArgument(path), data); });
      },
      book);
}

extern "C" TRELLIS_API uint32_t Abif_PabRestore(const char16_t* path, void* book, uint32_t /*options*/) {
  return trellis::WithBooks(
      [&](trellis::CAbifData& data) {
        return trellis::GuardedCall([&] { return trellis::CPabUtil::DoRestore(PathArgument(path), data); });
      },
      book);
}
