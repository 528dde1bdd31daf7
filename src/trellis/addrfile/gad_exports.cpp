// The exported address book file functions: handle checks and argument
// translation around CGADUtil.
#include <string>

#include "platform/text.h"
#include "trellis/addrfile/cgad_file.h"
#include "trellis/addrfile/cgad_util.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/export_guard.h"
#include "trellis/core/handle_registry.h"

using trellis::CAbifData;
using trellis::CGADUtil;
using trellis::GuardedCall;
using trellis::WithBooks;

namespace {
std::string PathOf(const char16_t* path) { return platform::Utf16ToUtf8(path); }
}  // namespace

extern "C" {

TRELLIS_API uint32_t AbifGADFile_Read(const char16_t* path, void* book, uint32_t /*options*/) {
  return WithBooks(
      [&](CAbifData& b) { return path ? GuardedCall([&] { return CGADUtil::Read(PathOf(path), b); }) : ABIF_E_NULL; },
      book);
}

TRELLIS_API uint32_t AbifGADFile_Write(const char16_t* path, void* book, uint32_t /*options*/) {
  return WithBooks(
      [&](CAbifData& b) { return path ? GuardedCall([&] { return CGADUtil::Write(PathOf(path), b); }) : ABIF_E_NULL; },
      book);
}

TRELLIS_API uint32_t AbifGADFile_Update(const char16_t* path, void* base, void* newBook, void* result,
                                        uint32_t options) {
  return WithBooks(
      [&](CAbifData& b, CAbifData& n, CAbifData& r) {
        return path ? GuardedCall([&] { return CGADUtil::Update(PathOf(path), b, n, r, options); }) : ABIF_E_NULL;
      },
      base, newBook, result);
}

TRELLIS_API uint32_t AbifGADFile_Add(const char16_t* path, void* book, uint32_t /*options*/) {
  return WithBooks(
      [&](CAbifData& b) { return path ? GuardedCall([&] { return CGADUtil::Add(PathOf(path), b); }) : ABIF_E_NULL; },
      book);
}

TRELLIS_API void* AbifGADFile_Lock(const char16_t* path) {
  if (path == nullptr) return nullptr;
  try {
    return CGADUtil::Lock(PathOf(path));
  } catch (...) {
    return nullptr;
  }
}

TRELLIS_API void AbifGADFile_Unlock(void* lock) {
  try {
    CGADUtil::Unlock(static_cast<trellis::CGADFile*>(lock));
  } catch (...) {
    // Nothing to report: releasing a lock has no result.
  }
}

}  // extern "C"
