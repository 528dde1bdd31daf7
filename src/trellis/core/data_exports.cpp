// The exported functions that create, fill, read and delete address books.
#include <cstring>
#include <new>

#include "trellis/core/cabif_data.h"
#include "trellis/core/export_guard.h"
#include "trellis/core/handle_registry.h"

using trellis::CAbifData;
using trellis::CBookRef;
using trellis::GuardedCall;

extern "C" {

TRELLIS_API void* ABIFData_Create(void) {
  CAbifData* book = new (std::nothrow) CAbifData;
  if (book == nullptr) return nullptr;
  try {
    trellis::CHandleRegistry::Add(book, trellis::HandleKind::Book);
  } catch (...) {
    delete book;
    return nullptr;
  }
  return book;
}

TRELLIS_API void ABIFData_Delete(void* book) { trellis::DeleteBookHandle(book); }

}  // extern "C"

namespace {

template <typename Record>
uint32_t AddRecords(void* handle, int32_t count, const Record* records) {
  const CBookRef book(handle);
  if (!book) return ABIF_E_HANDLE;
  return GuardedCall([&] { return book->List<Record>().AddRecords(count, records); });
}

template <typename Record>
uint32_t GetRecord(void* handle, int32_t index, Record* record) {
  const CBookRef book(handle);
  if (!book) return ABIF_E_HANDLE;
  if (record == nullptr) return ABIF_E_NULL;
  const auto& list = book->List<Record>();
  if (index < 0 || index >= list.GetCount()) return ABIF_E_INDEX;
  std::memcpy(static_cast<void*>(record), &list.GetAt(index), sizeof(Record));
  return 0;
}

template <typename Record>
uint32_t GetCount(void* handle) {
  const CBookRef book(handle);
  if (!book) return ABIF_E_HANDLE;
  return static_cast<uint32_t>(book->List<Record>().GetCount());
}

template <typename Record>
uint32_t SetLimit(void* handle, int32_t limit) {
  const CBookRef book(handle);
  if (!book) return ABIF_E_HANDLE;
  book->List<Record>().m_nLimit = limit < 0 ? trellis::kNoLimit : limit;
  return 0;
}

}  // namespace

// The record type stands where a type goes, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TRELLIS_DEFINE_KIND(Kind, Record)                                                                 \
  extern "C" TRELLIS_API uint32_t ABIFData_Add_##Kind(void* book, int32_t count, const Record* records) { \
    return AddRecords(book, count, records);                                                              \
  }                                                                                                       \
  extern "C" TRELLIS_API uint32_t ABIFData_GetAt_##Kind(void* book, int32_t index, Record* record) {      \
    return GetRecord(book, index, record);                                                                \
  }                                                                                                       \
  extern "C" TRELLIS_API uint32_t ABIFData_GetCount_##Kind(void* book) { return GetCount<Record>(book); } \
  extern "C" TRELLIS_API uint32_t ABIFData_SetLimit_##Kind(void* book, int32_t limit) {                   \
    return SetLimit<Record>(book, limit);                                                                 \
  }
// NOLINTEND(bugprone-macro-parentheses)

TRELLIS_DEFINE_KIND(MyFax, CAbifMyFaxData)
TRELLIS_DEFINE_KIND(MyFaxGroup, CAbifMyFaxGroupData)
TRELLIS_DEFINE_KIND(Fax, CAbifFaxData)
TRELLIS_DEFINE_KIND(FaxGroup, CAbifFaxGroupData)
TRELLIS_DEFINE_KIND(EMail, CAbifEMailData)
TRELLIS_DEFINE_KIND(EMailGroup, CAbifEMailGroupData)
TRELLIS_DEFINE_KIND(ServerAddress, CAbifServerAddressData)
TRELLIS_DEFINE_KIND(EMailSubject, CAbifEMailSubjectData)
TRELLIS_DEFINE_KIND(EMailBody, CAbifEMailBodyData)
