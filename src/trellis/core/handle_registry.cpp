#include "trellis/core/handle_registry.h"

#include <mutex>
#include <unordered_map>

#include "trellis/core/cabif_data.h"

namespace trellis {
namespace {

struct Entry {
  HandleKind kind;
  int holds = 0;        // calls running on the handle
  bool taken = false;   // released by its owner; freed by the last hold
};

struct Registry {
  std::mutex mutex;
  std::unordered_map<const void*, Entry> live;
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
  r.live[handle] = Entry{kind};
}

bool CHandleRegistry::Take(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(handle);
  if (it == r.live.end() || it->second.kind != kind || it->second.taken) return false;
  if (it->second.holds > 0) {
    it->second.taken = true;
    return false;
  }
  r.live.erase(it);
  return true;
}

bool CHandleRegistry::IsLive(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(handle);
  return it != r.live.end() && it->second.kind == kind && !it->second.taken;
}

bool CHandleRegistry::Acquire(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(handle);
  if (it == r.live.end() || it->second.kind != kind || it->second.taken) return false;
  ++it->second.holds;
  return true;
}

bool CHandleRegistry::Release(const void* handle) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(handle);
  if (it == r.live.end()) return false;
  if (--it->second.holds > 0 || !it->second.taken) return false;
  r.live.erase(it);
  return true;
}

CBookRef::CBookRef(void* handle) {
  if (CHandleRegistry::Acquire(handle, HandleKind::Book)) m_pBook = static_cast<CAbifData*>(handle);
}

CBookRef::~CBookRef() {
  if (m_pBook != nullptr && CHandleRegistry::Release(m_pBook)) delete m_pBook;
}

void DeleteBookHandle(void* handle) {
  if (CHandleRegistry::Take(handle, HandleKind::Book)) delete static_cast<CAbifData*>(handle);
}

}  // namespace trellis
