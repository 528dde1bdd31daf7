// The list of a book that an import destination fills (MyFax for the
// PC-fax book, Fax for the two fax destinations, EMail for e-mail), for
// code that works on whichever list it is.
#pragma once
#include <cstdint>
#include <type_traits>

#include "trellis/core/cabif_data.h"
#include "trellis/import/import_slots.h"

namespace trellis {

// Calls fn(list) with the destination's list of `book` (const or not) and
// returns true; false, without calling, for a value that is no destination.
template <typename Book, typename Fn>
  requires std::is_same_v<std::remove_const_t<Book>, CAbifData>
bool WithDestinationList(Book& book, uint32_t destination, Fn&& fn) {
  const CImportDestination* d = FindImportDestination(destination);
  if (!d) return false;
  switch (d->list) {
    case Kind::MyFax: fn(book.m_MyFax); return true;
    case Kind::Fax: fn(book.m_Fax); return true;
    case Kind::EMail: fn(book.m_EMail); return true;
    default: return false;
  }
}

}  // namespace trellis
