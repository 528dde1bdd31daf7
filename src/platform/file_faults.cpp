#include "platform/file_faults.h"

#include <atomic>
#include <cerrno>
#include <mutex>

#include "platform/file_internal.h"

namespace platform {

namespace {
// Checked without the lock on every call, so files cost nothing extra
// while no test watches them.
std::atomic<bool> g_hooked{false};
std::mutex g_hookMutex;
FileCallHook g_hook;
}  // namespace

const char* FileCallName(FileCall call) {
  switch (call) {
    case FileCall::open: return "open";
    case FileCall::create: return "create";
    case FileCall::read: return "read";
    case FileCall::write: return "write";
    case FileCall::truncate: return "truncate";
    case FileCall::sync: return "sync";
    case FileCall::close: return "close";
    case FileCall::rename: return "rename";
    case FileCall::syncFolder: return "syncFolder";
  }
  return "?";
}

void SetFileCallHook(FileCallHook hook) {
  std::lock_guard lock(g_hookMutex);
  g_hook = std::move(hook);
  g_hooked.store(static_cast<bool>(g_hook));
}

namespace detail {

FileFault NextFault(FileCall call, const std::string& path) {
  if (!g_hooked.load(std::memory_order_relaxed)) return FileFault::none;
  FileCallHook hook;
  {
    std::lock_guard lock(g_hookMutex);
    hook = g_hook;
  }
  return hook ? hook(call, path) : FileFault::none;
}

int InjectedErrno(FileCall call, const std::string& path) {
  switch (NextFault(call, path)) {
    case FileFault::ioError: return EIO;
    case FileFault::diskFull: return ENOSPC;
    default: return 0;
  }
}

}  // namespace detail
}  // namespace platform
