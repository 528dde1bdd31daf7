// The handles the library has handed out and not yet taken back. A handle is
// recognised by membership, never by looking at the memory it points to, so
// a null, foreign, stale or freed pointer is answered without dereferencing.
#pragma once

namespace trellis {

enum class HandleKind { Book, GadLock };

class CHandleRegistry {
 public:
  static void Add(const void* handle, HandleKind kind);
  static void Remove(const void* handle);
  // Removes the handle if it is live and of that kind; true when it was.
  // Two threads releasing the same handle cannot both succeed.
  static bool Take(const void* handle, HandleKind kind);
  static bool IsLive(const void* handle, HandleKind kind);
};

class CAbifData;
// The book behind a handle, or null when the handle is not a live book.
CAbifData* BookFromHandle(void* handle);

}  // namespace trellis
