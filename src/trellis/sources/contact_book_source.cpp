/*
 * Imports from a book already in memory, with the choice of entries settled beforehand.
 * ChooseEntries turns names into entry indexes, PickEntries wraps indexes as a picker, and
 * ImportInto runs the inherited selection and import over an address book built from both.
 */
#include "trellis/sources/contact_book_source.h"

#include <QString>
#include <algorithm>

namespace trellis {

namespace {

QString Normalised(const std::u16string& name) { return QString::fromStdU16String(name).trimmed(); }

}  // namespace

CContactChoice ChooseEntries(const CContactBook& book, const std::vector<std::u16string>* names) {
  CContactChoice choice;
  if (names == nullptr) {
    for (uint32_t i = 0; i < book.Count(); ++i) {
      if (book.Entry(i).bListed) choice.entries.push_back(i);
    }
    return choice;
  }
  // Marking entries instead of collecting matches gives book order without duplicates: the names
  // "Bob", "Anna", "bob" against a book of Anna, Bob yield 0, 1.
  std::vector<bool> chosen(book.Count(), false);
  for (const std::u16string& name : *names) {
    const QString wanted = Normalised(name);
    bool found = false;
    for (uint32_t i = 0; i < book.Count(); ++i) {
      if (!book.Entry(i).bListed) continue;
      if (Normalised(book.DisplayName(i)).compare(wanted, Qt::CaseInsensitive) != 0) continue;
      found = true;
      chosen[i] = true;
    }
    // A name borne only by an unlisted entry also ends up here, in the caller's spelling.
    if (!found) choice.unmatched.push_back(name);
  }
  for (uint32_t i = 0; i < book.Count(); ++i) {
    if (chosen[i]) choice.entries.push_back(i);
  }
  return choice;
}

CAddressPicker PickEntries(std::vector<uint32_t> entries) {
  // The indexes are not checked against the book passed in, so they must come from that same book.
  return [entries = std::move(entries)](QWidget*, const CAdrParm&, const CContactBook&, std::vector<uint32_t>& chosen) {
    chosen = entries;
    return S_OK;
  };
}

CContactBookSource::CContactBookSource(std::shared_ptr<const CContactBook> book, CAddressPicker picker)
    : m_pBook(std::move(book)), m_picker(std::move(picker)) {}

uint32_t CContactBookSource::Open(const std::u16string&) {
  m_pAddrBook = std::make_unique<CContactAddrBook>(m_pBook, m_picker);
  return 0;
}

uint32_t CContactBookSource::Close() {
  m_pAddrBook.reset();
  return 0;
}

uint32_t CContactBookSource::ImportInto(uint32_t destination, CAbifData& book) {
  uint32_t rc = Open(std::u16string());
  std::unique_ptr<CAdrList> list;
  if (rc == 0) rc = SelectAddresses(list);
  if (rc == 0 && list) rc = ImportList(*list, destination, book);
  FreeList(list);
  const uint32_t closed = Close();
  // The list is freed and the source closed even after a failure; the earlier error wins over
  // Close's.
  return rc != 0 ? rc : closed;
}

}  // namespace trellis
