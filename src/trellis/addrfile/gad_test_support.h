// Helpers of the address book file tests: a private folder, records with
// readable contents, and hand-made file bytes.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "testing/log_capture.h"
#include "testing/test_folder.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/records.h"

namespace trellis::gadtest {

namespace fs = std::filesystem;

using CTempDir = trellis::testing::CTestFolder;

using CLogCapture = trellis::testing::CLogCapture;

inline CAbifMyFaxData Entry(uint16_t number, std::u16string_view name, std::u16string_view phone,
                            std::u16string_view company = u"", std::u16string_view note = u"", uint8_t mode = 0,
                            int64_t registered = 0, std::u16string_view optional = u"") {
  CAbifMyFaxData e{};
  SetNumber(e, number);
  SetText(TRELLIS_MUTABLE_TEXT(e, szName), name);
  SetText(TRELLIS_MUTABLE_TEXT(e, szPhoneNumber), phone);
  SetText(TRELLIS_MUTABLE_TEXT(e, szCompanyName), company);
  SetText(TRELLIS_MUTABLE_TEXT(e, szNote), note);
  StoreField<uint8_t>(reinterpret_cast<char*>(&e) + offsetof(CAbifMyFaxData, byCommMode), mode);
  StoreField<int64_t>(reinterpret_cast<char*>(&e) + offsetof(CAbifMyFaxData, tRegistered), registered);
  SetText(TRELLIS_MUTABLE_TEXT(e, szOptional), optional);
  return e;
}

inline CAbifMyFaxGroupData Group(uint16_t number, std::u16string_view name, std::vector<uint16_t> members,
                                 int64_t registered = 0) {
  CAbifMyFaxGroupData g{};
  SetNumber(g, number);
  SetText(TRELLIS_MUTABLE_TEXT(g, szName), name);
  StoreField<int64_t>(reinterpret_cast<char*>(&g) + offsetof(CAbifMyFaxGroupData, tRegistered), registered);
  StoreField<uint16_t>(reinterpret_cast<char*>(&g) + offsetof(CAbifMyFaxGroupData, wMemberCount),
                       static_cast<uint16_t>(members.size()));
  for (size_t i = 0; i < members.size() && i < 30; ++i) SetMember(g, static_cast<int>(i), members[i]);
  return g;
}

inline std::u16string Name(const CAbifMyFaxData& e) { return GetText(TRELLIS_TEXT(e, szName)); }
inline std::u16string Phone(const CAbifMyFaxData& e) { return GetText(TRELLIS_TEXT(e, szPhoneNumber)); }
inline std::u16string Name(const CAbifMyFaxGroupData& g) { return GetText(TRELLIS_TEXT(g, szName)); }

// A book of `entries` entries and `groups` groups whose texts depend on
// `seed`, so two books of different seeds differ in every record.
inline CAbifData SampleBook(int entries, int groups, int seed) {
  CAbifData book;
  book.m_MyFax.m_nLimit = kNoLimit;
  book.m_MyFaxGroup.m_nLimit = kNoLimit;
  for (int i = 1; i <= entries; ++i) {
    const std::string s = std::to_string(seed) + "-" + std::to_string(i);
    const std::u16string u(s.begin(), s.end());
    const CAbifMyFaxData e = Entry(static_cast<uint16_t>(i), u"Name " + u, u"0301234" + u, u"Company " + u,
                                   u"A note about " + u + u" that is a little longer than the others",
                                   static_cast<uint8_t>(i), 1700000000 + i, u"opt " + u);
    book.AddMyFax(1, &e);
  }
  for (int i = 1; i <= groups; ++i) {
    const std::string s = std::to_string(seed) + "/" + std::to_string(i);
    std::vector<uint16_t> members;
    for (int m = 0; m < 30 && m < entries; m += 3) members.push_back(static_cast<uint16_t>(m + 1));
    const CAbifMyFaxGroupData g = Group(static_cast<uint16_t>(i), std::u16string(s.begin(), s.end()), members, i);
    book.AddMyFaxGroup(1, &g);
  }
  return book;
}

// File bytes spelled out unit by unit.
class CBytes {
 public:
  CBytes& Unit(uint16_t u) {
    m_bytes.push_back(static_cast<uint8_t>(u & 0xFF));
    m_bytes.push_back(static_cast<uint8_t>(u >> 8));
    return *this;
  }
  CBytes& Units(std::initializer_list<uint16_t> units) {
    for (uint16_t u : units) Unit(u);
    return *this;
  }
  CBytes& Text(std::u16string_view text) {
    for (char16_t c : text) Unit(c);
    return *this;
  }
  CBytes& Bytes(std::initializer_list<uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes);
    return *this;
  }
  CBytes& Repeat(uint16_t u, size_t count) {
    for (size_t i = 0; i < count; ++i) Unit(u);
    return *this;
  }
  // The signature and the header end.
  CBytes& Header() { return Text(u"KELT_VARNO_AIO_ADDRESS_BOOK_1000").Unit(4); }
  // A well-formed entry with short texts.
  CBytes& GoodEntry(uint16_t number, std::u16string_view name) {
    Units({1, number, 3}).Text(name).Unit(3).Text(u"0123").Unit(3).Unit(3).Unit(3);
    Units({0, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Unit(3).Unit(3).Unit(4);
    return *this;
  }
  CBytes& GoodGroup(uint16_t number, std::u16string_view name, std::initializer_list<uint16_t> members) {
    Units({2, number, 3}).Text(name).Unit(3).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Unit(3);
    Unit(static_cast<uint16_t>(members.size())).Unit(3).Units(members).Units({3, 4});
    return *this;
  }
  const std::vector<uint8_t>& Get() const { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

inline std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace trellis::gadtest
