// Shared by the backup tests and the benchmark: a private folder with the
// environment pointed at it, a captured log, books, and hand-made bytes.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "testing/log_capture.h"
#include "testing/test_folder.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/dump_log.h"

namespace trellis::backup_testing {

namespace fs = std::filesystem;

// When the backups of the tests are made: 2026-06-15 05:06 UTC.
constexpr std::time_t kWhen = 1781499960;

constexpr uint32_t kDeviceCategories =
    ABIF_CAT_FAX | ABIF_CAT_EMAIL | ABIF_CAT_SERVER | ABIF_CAT_SUBJECT | ABIF_CAT_BODY;

using CTempDir = trellis::testing::CTestFolder;

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using CLogCapture = trellis::testing::CLogCapture;

template <typename Record>
Record Zeroed() {
  Record r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  return r;
}

// ASCII text of exactly `length` characters made from `stem` and a number.
inline std::u16string Text(std::string_view stem, int number, size_t length) {
  std::string s = std::string(stem) + std::to_string(number);
  while (s.size() < length) s += static_cast<char>('a' + s.size() % 26);
  s.resize(length);
  return std::u16string(s.begin(), s.end());
}

template <typename Group>
void SetMembers(Group& g, int count, int step) {
  StoreField<uint16_t>(reinterpret_cast<char*>(&g) + offsetof(Group, wMemberCount), static_cast<uint16_t>(count));
  // Stored in descending order: the backup must sort them. A count beyond
  // the array (a damaged record) only claims the members.
  for (int m = 0; m < count && m < RecordTraits<Group>::kMemberCapacity; ++m) {
    SetMember(g, m, static_cast<uint16_t>((count - m) * step));
  }
}

// Every device list filled to the Quorin 2950MFP's capacity, each text at
// the longest its device field takes (ASCII), groups with as many members
// as the device allows, added in descending order so that the book is
// unsorted.
inline CAbifData FullDeviceBook() {
  CAbifData book;
  for (int i = 100; i >= 1; --i) {
    auto e = Zeroed<CAbifEMailData>();
    SetNumber(e, static_cast<uint16_t>(i));
    SetText(TRELLIS_MUTABLE_TEXT(e, szName), Text("Mail ", i, 32));
    SetText(TRELLIS_MUTABLE_TEXT(e, szEMailAddress), Text("user", i, 52) + u"@example.com");
    book.AddEMail(1, &e);
  }
  for (int i = 10; i >= 1; --i) {
    auto g = Zeroed<CAbifEMailGroupData>();
    SetNumber(g, static_cast<uint16_t>(i));
    SetText(TRELLIS_MUTABLE_TEXT(g, szName), Text("Mail group ", i, 32));
    SetMembers(g, 10, i);
    book.AddEMailGroup(1, &g);
  }
  for (int i = 32; i >= 1; --i) {
    auto s = Zeroed<CAbifServerAddressData>();
    SetNumber(s, static_cast<uint16_t>(i));
    StoreField<uint8_t>(reinterpret_cast<char*>(&s) + offsetof(CAbifServerAddressData, byServerType),
                        static_cast<uint8_t>(i % 3));
    SetText(TRELLIS_MUTABLE_TEXT(s, szName), Text("Server ", i, 32));
    SetText(TRELLIS_MUTABLE_TEXT(s, szServerName), Text("ftp.", i, 64));
    StoreField<uint16_t>(reinterpret_cast<char*>(&s) + offsetof(CAbifServerAddressData, wPortNumber),
                         static_cast<uint16_t>(2100 + i));
    SetText(TRELLIS_MUTABLE_TEXT(s, szDetail1), Text("/scans/", i, 97));
    SetText(TRELLIS_MUTABLE_TEXT(s, szDetail2), Text("login", i, 32));
    SetText(TRELLIS_MUTABLE_TEXT(s, szDetail3), Text("secret", i, 96));
    SetText(TRELLIS_MUTABLE_TEXT(s, szDetail4), Text("proxy", i, 32));
    book.AddServerAddress(1, &s);
  }
  for (int i = 200; i >= 1; --i) {
    auto f = Zeroed<CAbifFaxData>();
    SetNumber(f, static_cast<uint16_t>(i));
    SetText(TRELLIS_MUTABLE_TEXT(f, szName), Text("Fax ", i, 32));
    const std::string digits = std::to_string(4930000000 + i) + std::string(40, '7');
    SetText(TRELLIS_MUTABLE_TEXT(f, szPhoneNumber), std::u16string(digits.begin(), digits.end()));
    book.AddFax(1, &f);
  }
  for (int i = 6; i >= 1; --i) {
    auto g = Zeroed<CAbifFaxGroupData>();
    SetNumber(g, static_cast<uint16_t>(i));
    SetText(TRELLIS_MUTABLE_TEXT(g, szName), Text("Fax group ", i, 32));
    SetMembers(g, 200, 1);
    book.AddFaxGroup(1, &g);
  }
  auto subject = Zeroed<CAbifEMailSubjectData>();
  SetText(TRELLIS_MUTABLE_TEXT(subject, szSubject), Text("Scan from the 2950MFP ", 1, 50));
  book.AddEMailSubject(1, &subject);
  auto body = Zeroed<CAbifEMailBodyData>();
  SetText(TRELLIS_MUTABLE_TEXT(body, szBody), Text("Please find the scanned pages attached. ", 1, 200));
  book.AddEMailBody(1, &body);
  return book;
}

// Big-endian bytes written by hand, the way a reader of the format would.
class CBytesBE {
 public:
  CBytesBE& U8(uint8_t v) {
    m_bytes.push_back(v);
    return *this;
  }
  CBytesBE& U16(uint16_t v) { return U8(static_cast<uint8_t>(v >> 8)).U8(static_cast<uint8_t>(v)); }
  CBytesBE& U32(uint32_t v) { return U16(static_cast<uint16_t>(v >> 16)).U16(static_cast<uint16_t>(v)); }
  CBytesBE& Raw(std::string_view s) {
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
    return *this;
  }
  CBytesBE& Bytes(const std::vector<uint8_t>& b) {
    m_bytes.insert(m_bytes.end(), b.begin(), b.end());
    return *this;
  }
  // `text` in a NUL-padded field of `size` bytes.
  CBytesBE& Field(std::string_view text, size_t size) {
    if (text.size() > size) throw std::logic_error("field too small");
    Raw(text);
    m_bytes.insert(m_bytes.end(), size - text.size(), 0);
    return *this;
  }
  CBytesBE& Zeros(size_t n) {
    m_bytes.insert(m_bytes.end(), n, 0);
    return *this;
  }
  // A command header with lock kind 0 and the password field holding 0
  // scrambled with the default key 0x9E3779B9 (low byte first).
  CBytesBE& Header(uint16_t items) { return U16(items).U16(0).U16(0).U8(0xB9).U8(0x79).U8(0x37).U8(0x9E); }
  CBytesBE& Selector(uint8_t category, uint8_t type, uint16_t count) { return U8(category).U8(type).U16(0).U16(count); }
  CBytesBE& Numbers(uint16_t from, uint16_t to) {
    for (uint32_t n = from; n <= to; ++n) U16(static_cast<uint16_t>(n));
    return *this;
  }
  size_t Size() const { return m_bytes.size(); }
  const std::vector<uint8_t>& Get() const { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

// A plain payload around the given sections: format 1, table, sections,
// zero padding to a multiple of 8.
inline std::vector<uint8_t> PlainPayload(const std::vector<std::vector<uint8_t>>& sections) {
  CBytesBE p;
  p.U32(1).U32(static_cast<uint32_t>(16 + 4 * sections.size())).U32(static_cast<uint32_t>(sections.size())).U32(0);
  for (const auto& s : sections) p.U32(static_cast<uint32_t>(s.size()));
  for (const auto& s : sections) p.Bytes(s);
  p.Zeros((8 - p.Size() % 8) % 8);
  return p.Get();
}

// The eight sections of an empty book, as the device would take them.
inline std::vector<std::vector<uint8_t>> EmptyBookSections() {
  return {
      CBytesBE().Header(2).Selector(2, 0, 100).Numbers(1, 100).Selector(2, 1, 10).Numbers(1, 10).Get(),
      CBytesBE().Header(2).Selector(1, 0, 0).Selector(1, 1, 0).Get(),
      CBytesBE().Header(2).Selector(2, 3, 200).Numbers(1, 200).Selector(2, 4, 6).Numbers(1, 6).Get(),
      CBytesBE().Header(2).Selector(1, 3, 0).Selector(1, 4, 0).Get(),
      CBytesBE().Header(1).Selector(2, 2, 32).Numbers(1, 32).Get(),
      CBytesBE().Header(1).Selector(1, 2, 0).Get(),
      CBytesBE().Header(1).Selector(1, 5, 0).Get(),
      CBytesBE().Header(1).Selector(1, 6, 0).Get(),
  };
}

// A whole backup file by hand around a stored payload.
inline std::vector<uint8_t> HandMadeFile(const std::vector<uint8_t>& stored, uint32_t cipher,
                                         std::string_view pjlLines =
                                             "@PJL\r\n@PJL COMMENT BUILD=202401021504\r\n"
                                             "@PJL COMMENT VERSION:BACKUP=202401021504\r\n"
                                             "@PJL ENTER LANGUAGE=DOWNLOAD\r\n") {
  uint32_t sum = 0;
  for (size_t i = 0; i + 4 <= stored.size(); i += 4) {
    sum +=
        (uint32_t{stored[i]} << 24) | (uint32_t{stored[i + 1]} << 16) | (uint32_t{stored[i + 2]} << 8) | stored[i + 3];
  }
  CBytesBE header;
  header.Field("TORVA-AIO-QLN", 16).Field("202401021504", 16).U32(0x00100007).U32(0).U32(0);
  header.U32(static_cast<uint32_t>(stored.size())).U32(sum).U32(0).U32(cipher);
  uint32_t headerSum = 0;
  const auto& h = header.Get();
  for (size_t i = 0; i < 60; i += 4) {
    headerSum += (uint32_t{h[i]} << 24) | (uint32_t{h[i + 1]} << 16) | (uint32_t{h[i + 2]} << 8) | h[i + 3];
  }
  header.U32(headerSum);
  CBytesBE file;
  file.Raw("\x1B%-12345X").Raw(pjlLines).Bytes(header.Get()).Bytes(stored).Raw("\x1B%-12345X");
  return file.Get();
}

}  // namespace trellis::backup_testing
