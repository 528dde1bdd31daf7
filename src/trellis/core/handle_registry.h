// The handles the library has handed out and not yet taken back. A handle is
// recognised by membership, never by looking at the memory it points to, so
// a null, foreign, stale or freed pointer is answered without dereferencing.
//
// A call that works on a book holds a reference to it for as long as it
// runs (CBookRef). ABIFData_Delete on another thread takes the handle out of
// the registry at once, so no further call finds it, but the book itself is
// freed only when the last running call lets go of it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace trellis {

enum class HandleKind { Book, GadLock };

class CHandleRegistry {
 public:
  static void Add(const void* handle, HandleKind kind);
  // Takes a live handle back. True when the caller may free it now; false
  // when it was not live, or when calls still hold it (then the last of
  // them frees it, see Release). Two threads taking the same handle cannot
  // both succeed.
  static bool Take(const void* handle, HandleKind kind);
  static bool IsLive(const void* handle, HandleKind kind);

  // Holds a live handle against being freed. False when it is not live.
  static bool Acquire(const void* handle, HandleKind kind);
  // Lets go of an acquired handle; true when it was taken meanwhile and
  // this was the last hold, so the caller must free it now.
  static bool Release(const void* handle);
};

class CAbifData;

// The book behind a handle, held for the lifetime of this object; empty when
// the handle is not a live book.
class CBookRef {
 public:
  explicit CBookRef(void* handle);
  ~CBookRef();
  CBookRef(const CBookRef&) = delete;
  CBookRef& operator=(const CBookRef&) = delete;
  CBookRef(CBookRef&& other) noexcept : m_pBook(std::exchange(other.m_pBook, nullptr)) {}
  CBookRef& operator=(CBookRef&&) = delete;

  explicit operator bool() const { return m_pBook != nullptr; }
  CAbifData* get() const { return m_pBook; }
  CAbifData& operator*() const { return *m_pBook; }
  CAbifData* operator->() const { return m_pBook; }

 private:
  CAbifData* m_pBook = nullptr;
};

// Frees a book handle that ABIFData_Create handed out, now or when the last
// call holding it returns.
void DeleteBookHandle(void* handle);

// Runs `fn(book...)` with every handle held as a live book, in the order
// given; the first handle that is not a live book gives ABIF_E_HANDLE
// (0x2000000A) and `fn` does not run.
template <typename Fn, typename... Handles>
uint32_t WithBooks(Fn&& fn, Handles... handles) {
  std::array<CBookRef, sizeof...(Handles)> refs{CBookRef(handles)...};
  for (const CBookRef& ref : refs) {
    if (!ref) return 0x2000000Au;
  }
  return [&]<size_t... I>(std::index_sequence<I...>) { return fn(*refs[I]...); }
  (std::index_sequence_for<Handles...>{});
}

}  // namespace trellis
