#include "trellis/core/handle_registry.h"

#include <unordered_map>

#include "platform/mutex.h"
#include "trellis/core/cabif_data.h"

namespace trellis {
namespace {

struct Entry {
  HandleKind kind;
  int holds = 0;       // calls running on the handle
  bool taken = false;  // released by its owner; freed by the last hold
};

struct Registry {
  platform::CMutex mutex;
  std::unordered_map<const void*, Entry> live GUARDED_BY(mutex);
};

Registry& TheRegistry() {
  // Never destroyed: exports may still run from other threads while the
  // process is exiting.
  static Registry* registry = new Registry;
  return *registry;
}

// The entry of a handle that is live as `kind`, or null.
Entry* LiveEntry(Registry& r, const void* handle, HandleKind kind) REQUIRES(r.mutex) {
  auto it = r.live.find(handle);
  if (it == r.live.end() || it->second.kind != kind || it->second.taken) return nullptr;
  return &it->second;
}

}  // namespace

void CHandleRegistry::Add(const void* handle, HandleKind kind) {
  Registry& r = TheRegistry();
  platform::CMutexLock lock(r.mutex);
  r.live[handle] = Entry{kind};
}

bool CHandleRegistry::Take(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  Registry& r = TheRegistry();
  platform::CMutexLock lock(r.mutex);
  Entry* entry = LiveEntry(r, handle, kind);
  if (entry == nullptr) return false;
  if (entry->holds > 0) {
    entry->taken = true;
    return false;
  }
  r.live.erase(handle);
  return true;
}

bool CHandleRegistry::IsLive(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  Registry& r = TheRegistry();
  platform::CMutexLock lock(r.mutex);
  return LiveEntry(r, handle, kind) != nullptr;
}

bool CHandleRegistry::Acquire(const void* handle, HandleKind kind) {
  if (handle == nullptr) return false;
  Registry& r = TheRegistry();
  platform::CMutexLock lock(r.mutex);
  Entry* entry = LiveEntry(r, handle, kind);
  if (entry == nullptr) return false;
  ++entry->holds;
  return true;
}

bool CHandleRegistry::Release(const void* handle) {
  Registry& r = TheRegistry();
  platform::CMutexLock lock(r.mutex);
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
