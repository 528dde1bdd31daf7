#include "trellis/addrfile/cgad_file.h"

#include <string>

#include "trellis/addrfile/gad_encoder.h"
#include "trellis/addrfile/gad_format.h"
#include "trellis/core/cabif_data.h"

namespace trellis {

CGADFile::CGADFile() = default;
CGADFile::~CGADFile() = default;

uint32_t CGADFile::ReadHeader() {
  SeekToBegin();
  std::u16string kept;
  char16_t unit = 0;
  for (;;) {
    if (!ReadUnit(unit)) return ABIF_E_FORMAT;
    if (unit == gad::kRecordEnd) break;
    kept.push_back(unit);
    if (kept.size() == gad::kMaxHeaderUnits) {
      if (ReadUnit() != gad::kRecordEnd) return ABIF_E_FORMAT;
      break;
    }
  }
  return kept == std::u16string_view(gad::kSignature, gad::kSignatureUnits) ? 0 : ABIF_E_FORMAT;
}

void CGADFile::WriteHeader() {
  std::vector<uint8_t> bytes;
  EncodeGadHeader(bytes);
  ReplaceContent(bytes);
}

uint32_t CGADFile::ReadBook(CAbifData& book) {
  book.RemoveAll();
  if (const uint32_t rc = ReadHeader()) return rc;
  const uint32_t rc = ReadRecords(book);
  book.Sort();
  return rc;
}

uint32_t CGADFile::WriteBook(const CAbifData& book) {
  if (book.IsSorted()) {
    ReplaceContent(EncodeGadBook(book));
  } else {
    CAbifData sorted(book);  // every record, whatever the limits
    sorted.Sort();
    ReplaceContent(EncodeGadBook(sorted));
  }
  return 0;
}

uint32_t CGADFile::ReadRecords(CAbifData& book) {
  for (;;) {
    // Fewer than two bytes where a tag belongs is the end of the records.
    const char16_t tag = ReadUnit();
    uint32_t rc;
    if (tag == gad::kTagEnd) return 0;
    if (tag == gad::kTagEntry) {
      rc = ReadEntry(book);
    } else if (tag == gad::kTagGroup) {
      rc = ReadGroup(book);
    } else {
      return ABIF_E_FORMAT;
    }
    if (rc != 0) return rc;
  }
}

bool CGADFile::Require(char16_t expected) {
  char16_t unit = 0;
  return ReadUnit(unit) && unit == expected;
}

bool CGADFile::ReadNumber(void* field, size_t size) {
  // Numbers are little-endian in the file and in the records alike.
  return ReadExact(field, size);
}

uint32_t CGADFile::ReadText(MutableTextField field, size_t maxUnits) {
  std::u16string text;
  char16_t unit = 0;
  for (;;) {
    if (!ReadUnit(unit)) return ABIF_E_FORMAT;
    if (unit == gad::kFieldEnd) break;
    // A text longer than its maximum is a fault of the file; it is never cut.
    if (text.size() == maxUnits) return ABIF_E_FORMAT;
    text.push_back(unit);
  }
  SetText(field, text);
  return 0;
}

uint32_t CGADFile::ReadEntry(CAbifData& book) {
  CAbifMyFaxData e{};
  auto* raw = reinterpret_cast<unsigned char*>(&e);
  if (!ReadNumber(raw + offsetof(CAbifMyFaxData, wNumber), 2) || !Require(gad::kFieldEnd)) return ABIF_E_FORMAT;
  if (ReadText(TRELLIS_MUTABLE_TEXT(e, szName), gad::kMaxName) ||
      ReadText(TRELLIS_MUTABLE_TEXT(e, szPhoneNumber), gad::kMaxPhoneNumber) ||
      ReadText(TRELLIS_MUTABLE_TEXT(e, szCompanyName), gad::kMaxCompanyName) ||
      ReadText(TRELLIS_MUTABLE_TEXT(e, szNote), gad::kMaxNote)) {
    return ABIF_E_FORMAT;
  }
  uint8_t mode[2];
  if (!ReadNumber(mode, 2) || !Require(gad::kFieldEnd)) return ABIF_E_FORMAT;
  StoreField<uint8_t>(raw + offsetof(CAbifMyFaxData, byCommMode), mode[0]);
  if (!ReadNumber(raw + offsetof(CAbifMyFaxData, tRegistered), 8) || !Require(gad::kFieldEnd)) return ABIF_E_FORMAT;
  if (ReadText(TRELLIS_MUTABLE_TEXT(e, szOptional), gad::kMaxOptional)) return ABIF_E_FORMAT;
  if (ReadUnit() != gad::kRecordEnd) return ABIF_E_FORMAT;
  return book.AddMyFax(1, &e);
}

uint32_t CGADFile::ReadGroup(CAbifData& book) {
  CAbifMyFaxGroupData g{};
  auto* raw = reinterpret_cast<unsigned char*>(&g);
  if (!ReadNumber(raw + offsetof(CAbifMyFaxGroupData, wNumber), 2) || !Require(gad::kFieldEnd)) return ABIF_E_FORMAT;
  if (ReadText(TRELLIS_MUTABLE_TEXT(g, szName), gad::kMaxName)) return ABIF_E_FORMAT;
  if (!ReadNumber(raw + offsetof(CAbifMyFaxGroupData, tRegistered), 8) || !Require(gad::kFieldEnd)) {
    return ABIF_E_FORMAT;
  }
  if (!ReadNumber(raw + offsetof(CAbifMyFaxGroupData, wMemberCount), 2) || !Require(gad::kFieldEnd)) {
    return ABIF_E_FORMAT;
  }
  // The record holds 30 members; the library never writes more, so a larger
  // count is a damaged or foreign file.
  const int count = GetMemberCount(g);
  if (count > gad::kMaxMembers) return ABIF_E_FORMAT;
  if (count > 0 && !ReadExact(raw + offsetof(CAbifMyFaxGroupData, awMember), 2 * static_cast<size_t>(count))) {
    return ABIF_E_FORMAT;
  }
  if (!Require(gad::kFieldEnd) || !Require(gad::kRecordEnd)) return ABIF_E_FORMAT;
  return book.AddMyFaxGroup(1, &g);
}

}  // namespace trellis
