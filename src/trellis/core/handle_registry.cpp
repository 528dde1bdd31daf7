#include "trellis/core/handle_registry.h"

#include <mutex>
#include <unordered_map>

namespace trellis {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<const void*, HandleKind> live;
};

Registry& TheRegistry() {
  // Never destroyed: exports may still run from other threads while the
  // process is exiting.
  static Registry* registry = new Registry;
  return *registry;
}

}  // namespace

void CHandleRegistry::Add(const void* handle, HandleKind kind) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.live[handle] = kind;
}

void CHandleRegistry::Remove(const void* handle) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.live.erase(handle);
}

bool CHandleRegistry::Take(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(handle);
  if (it == r.live.end() || it->second != kind) return false;
  r.live.erase(it);
  return true;
}

bool CHandleRegistry::IsLive(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(handle);
  return it != r.live.end() && it->second == kind;
}

CAbifData* BookFromHandle(void* handle) {
  return CHandleRegistry::IsLive(handle, HandleKind::Book) ? static_cast<CAbifData*>(handle) : nullptr;
}

}  // namespace trellis
