// Address books for the address book file tests between processes, built and
// checked through the C API only, so both processes agree on their content.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "trellis/trellis.h"

namespace gadbooks {

inline void PutText(char16_t* field, size_t units, const std::string& text) {
  char16_t buffer[256] = {};
  for (size_t i = 0; i < text.size() && i + 1 < units && i < 255; ++i) buffer[i] = static_cast<char16_t>(text[i]);
  std::memcpy(field, buffer, units * sizeof(char16_t));
}

// Record `i` of the book of `seed`; numbers ascend with i, so a book read
// back from the file holds them in this order.
inline CAbifMyFaxData EntryOf(int seed, int i) {
  CAbifMyFaxData e;
  std::memset(&e, 0, sizeof e);
  const uint16_t number = static_cast<uint16_t>(i + 1);
  std::memcpy(&e.wNumber, &number, sizeof number);
  const std::string tag = std::to_string(seed) + "-" + std::to_string(i);
  PutText(e.szName, 33, "Entry " + tag);
  PutText(e.szPhoneNumber, 51, "0301234" + std::to_string(i));
  PutText(e.szCompanyName, 65, "Company of the entry " + tag);
  PutText(e.szNote, 255, std::string(200, static_cast<char>('a' + seed % 26)) + tag);
  e.byCommMode = static_cast<uint8_t>(seed);
  const int64_t t = 1700000000 + seed * 1000 + i;
  std::memcpy(&e.tRegistered, &t, sizeof t);
  PutText(e.szOptional, 65, "optional " + tag);
  return e;
}

inline CAbifMyFaxGroupData GroupOf(int seed, int i) {
  CAbifMyFaxGroupData g;
  std::memset(&g, 0, sizeof g);
  const uint16_t number = static_cast<uint16_t>(i + 1);
  std::memcpy(&g.wNumber, &number, sizeof number);
  PutText(g.szName, 33, "Group " + std::to_string(seed) + "-" + std::to_string(i));
  const uint16_t count = static_cast<uint16_t>(1 + (i + seed) % 30);
  std::memcpy(&g.wMemberCount, &count, sizeof count);
  for (uint16_t m = 0; m < count; ++m) {
    const uint16_t member = static_cast<uint16_t>(m * 3 + 1);
    std::memcpy(reinterpret_cast<char*>(&g) + offsetof(CAbifMyFaxGroupData, awMember) + 2 * m, &member, 2);
  }
  return g;
}

struct Shape {
  int seed;
  int entries;
  int groups;
};
// Two books that differ in every record and in their sizes.
constexpr Shape kBookA{1, 500, 100};
constexpr Shape kBookB{2, 300, 500};
// Small enough for a nearly full disk.
constexpr Shape kBookSmall{3, 20, 5};

inline void* MakeBook(const Shape& shape) {
  void* book = ABIFData_Create();
  for (int i = 0; i < shape.entries; ++i) {
    const CAbifMyFaxData e = EntryOf(shape.seed, i);
    ABIFData_Add_MyFax(book, 1, &e);
  }
  for (int i = 0; i < shape.groups; ++i) {
    const CAbifMyFaxGroupData g = GroupOf(shape.seed, i);
    ABIFData_Add_MyFaxGroup(book, 1, &g);
  }
  return book;
}

// True when `book` holds exactly the book of `shape`, record by record.
inline bool Holds(void* book, const Shape& shape) {
  if (ABIFData_GetCount_MyFax(book) != static_cast<uint32_t>(shape.entries) ||
      ABIFData_GetCount_MyFaxGroup(book) != static_cast<uint32_t>(shape.groups)) {
    return false;
  }
  for (int i = 0; i < shape.entries; ++i) {
    CAbifMyFaxData got;
    const CAbifMyFaxData want = EntryOf(shape.seed, i);
    if (ABIFData_GetAt_MyFax(book, i, &got) != 0 || std::memcmp(&got, &want, sizeof got) != 0) return false;
  }
  for (int i = 0; i < shape.groups; ++i) {
    CAbifMyFaxGroupData got;
    const CAbifMyFaxGroupData want = GroupOf(shape.seed, i);
    if (ABIFData_GetAt_MyFaxGroup(book, i, &got) != 0 || std::memcmp(&got, &want, sizeof got) != 0) return false;
  }
  return true;
}

}  // namespace gadbooks
