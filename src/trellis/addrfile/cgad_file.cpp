#include "trellis/addrfile/cgad_file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "trellis/addrfile/gad_encoder.h"
#include "trellis/addrfile/gad_format.h"
#include "trellis/addrfile/unit_scan.h"
#include "trellis/core/cabif_data.h"

namespace trellis {

namespace {

// The reader asks the file for this many units at the start of each record
// and then works on them in place.
constexpr size_t kMaxRecordUnits = std::max(gad::kMaxEntryUnits, gad::kMaxGroupUnits);
// Beyond this many records a list grows as they come.
constexpr uint64_t kMostReserved = 8192;

// One record's reading over the units the file has at hand. Each step
// checks that its units are there, so a record cut off by the end of the
// file fails like any other malformed record.
class CRecordCursor {
 public:
  explicit CRecordCursor(std::u16string_view units)
      : m_begin(units.data()), m_p(units.data()), m_end(units.data() + units.size()) {}

  size_t Consumed() const { return static_cast<size_t>(m_p - m_begin); }

  // The next unit, or false when the units end.
  bool Take(char16_t& unit) {
    if (m_p == m_end) return false;
    unit = *m_p++;
    return true;
  }
  bool Require(char16_t expected) {
    if (m_p == m_end || *m_p != expected) return false;
    ++m_p;
    return true;
  }
  // A 16-bit number and the field end after it.
  bool Number16(void* field) {
    char16_t unit = 0;
    if (!Take(unit)) return false;
    StoreField<uint16_t>(field, unit);
    return Require(gad::kFieldEnd);
  }
  // A 64-bit number, four units with the lowest first, and its field end.
  bool Number64(void* field) {
    if (m_end - m_p < 4) return false;
    uint64_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint64_t>(m_p[i]) << (16 * i);
    StoreField<int64_t>(field, static_cast<int64_t>(v));
    m_p += 4;
    return Require(gad::kFieldEnd);
  }
  // `count` 16-bit numbers into an array of `capacity`, whose other
  // places are cleared.
  bool Numbers(void* array, size_t count, size_t capacity) {
    if (static_cast<size_t>(m_end - m_p) < count) return false;
    auto* out = static_cast<unsigned char*>(array);
    std::memcpy(out, m_p, 2 * count);
    std::memset(out + 2 * count, 0, 2 * (capacity - count));
    m_p += count;
    return true;
  }
  // A text of at most `maxUnits` units up to its field end. A longer text
  // is a fault of the file: it is never cut.
  bool Text(MutableTextField field, size_t maxUnits) {
    // Every field has room for its longest text and a NUL, so the copy,
    // which may fill all `reach` units, stays inside it.
    const size_t reach = std::min({static_cast<size_t>(m_end - m_p), maxUnits + 1, field.units});
    const size_t length = gad::CopyUpToFirstOf<gad::kFieldEnd>(m_p, reach, field.p);
    if (length == reach) return false;
    // The whole field is written, the text and NULs after it (as SetText
    // does), so the record needs no clearing beforehand.
    std::memset(field.p + 2 * length, 0, 2 * (field.units - length));
    m_p += length + 1;
    return true;
  }

 private:
  const char16_t* m_begin;
  const char16_t* m_p;
  const char16_t* m_end;
};

// ReadEntry writes every byte of the entry: its number, mode and time, and
// its five text fields whole.
static_assert(sizeof(CAbifMyFaxData) == sizeof(uint16_t) + sizeof(uint8_t) + sizeof(int64_t) +
                                            sizeof(CAbifMyFaxData::szName) + sizeof(CAbifMyFaxData::szPhoneNumber) +
                                            sizeof(CAbifMyFaxData::szCompanyName) + sizeof(CAbifMyFaxData::szNote) +
                                            sizeof(CAbifMyFaxData::szOptional));

bool ReadEntry(CRecordCursor& c, CAbifMyFaxData& e) {
  auto* raw = reinterpret_cast<unsigned char*>(&e);
  char16_t mode = 0;
  if (!c.Number16(raw + offsetof(CAbifMyFaxData, wNumber)) || !c.Text(TRELLIS_MUTABLE_TEXT(e, szName), gad::kMaxName) ||
      !c.Text(TRELLIS_MUTABLE_TEXT(e, szPhoneNumber), gad::kMaxPhoneNumber) ||
      !c.Text(TRELLIS_MUTABLE_TEXT(e, szCompanyName), gad::kMaxCompanyName) ||
      !c.Text(TRELLIS_MUTABLE_TEXT(e, szNote), gad::kMaxNote) || !c.Take(mode) || !c.Require(gad::kFieldEnd)) {
    return false;
  }
  // Sixteen bits in the file, eight in the record.
  StoreField<uint8_t>(raw + offsetof(CAbifMyFaxData, byCommMode), static_cast<uint8_t>(mode & 0xFF));
  return c.Number64(raw + offsetof(CAbifMyFaxData, tRegistered)) &&
         c.Text(TRELLIS_MUTABLE_TEXT(e, szOptional), gad::kMaxOptional) && c.Require(gad::kRecordEnd);
}

// ReadGroup writes every byte of the group: number, name, time, count and
// the whole member array.
static_assert(sizeof(CAbifMyFaxGroupData) == sizeof(uint16_t) + sizeof(CAbifMyFaxGroupData::szName) + sizeof(int64_t) +
                                                 sizeof(uint16_t) + sizeof(CAbifMyFaxGroupData::awMember));

bool ReadGroup(CRecordCursor& c, CAbifMyFaxGroupData& g) {
  auto* raw = reinterpret_cast<unsigned char*>(&g);
  if (!c.Number16(raw + offsetof(CAbifMyFaxGroupData, wNumber)) ||
      !c.Text(TRELLIS_MUTABLE_TEXT(g, szName), gad::kMaxName) ||
      !c.Number64(raw + offsetof(CAbifMyFaxGroupData, tRegistered)) ||
      !c.Number16(raw + offsetof(CAbifMyFaxGroupData, wMemberCount))) {
    return false;
  }
  // The record holds 30 members; the library never writes more, so a larger
  // count is a damaged or foreign file.
  const int count = GetMemberCount(g);
  if (count > gad::kMaxMembers) return false;
  return c.Numbers(raw + offsetof(CAbifMyFaxGroupData, awMember), static_cast<size_t>(count), gad::kMaxMembers) &&
         c.Require(gad::kFieldEnd) && c.Require(gad::kRecordEnd);
}

// Reads a record with `read` and adds it to `list` as CAbifData::AddMyFax
// would: a malformed record is a format error even where the list is full,
// a well-formed one beyond the limit stops the read with ABIF_E_LIMIT.
// Records are read straight into the list, where they stay.
template <typename Record>
uint32_t ReadInto(CArray2<Record>& list, CRecordCursor& c, bool (*read)(CRecordCursor&, Record&)) {
  if (list.IsFull()) {
    // Read aside only to tell a malformed record from one too many.
    Record r;  // every reader fills all of it
    return read(c, r) ? ABIF_E_LIMIT : ABIF_E_FORMAT;
  }
  return list.AddFilledBy([&](Record& r) { return read(c, r); }) ? 0 : ABIF_E_FORMAT;
}

}  // namespace

CGADFile::CGADFile() = default;
CGADFile::~CGADFile() = default;

uint32_t CGADFile::ReadHeader() {
  SeekToBegin();
  // The header ends at the first 0x0004; past 256 units before it, it is
  // no header of ours, whatever follows.
  const std::u16string_view units = PeekUnits(gad::kMaxHeaderUnits + 1);
  const size_t reach = std::min(units.size(), gad::kMaxHeaderUnits + 1);
  const size_t end = gad::FindFirstOf<gad::kRecordEnd>(units.data(), reach);
  if (end == reach) return ABIF_E_FORMAT;
  SkipUnits(end + 1);
  return units.substr(0, end) == std::u16string_view(gad::kSignature, gad::kSignatureUnits) ? 0 : ABIF_E_FORMAT;
}

void CGADFile::WriteHeader() {
  ReplaceContent([](const UnitSink& sink) { sink(EncodeGadHeader()); });
}

uint32_t CGADFile::ReadBook(CAbifData& book) {
  book.RemoveAll();
  if (const uint32_t rc = ReadHeader()) return rc;
  const uint32_t rc = ReadRecords(book);
  book.Sort();
  return rc;
}

uint32_t CGADFile::WriteBook(const CAbifData& book) {
  ReplaceContent([&](const UnitSink& sink) { EncodeGadBook(book, sink); });
  return 0;
}

uint32_t CGADFile::ReadRecords(CAbifData& book) {
  // Room for as many records as the rest of the file holds at their
  // longest, so that a full book fills its lists without moving them; a
  // damaged or foreign file gets no more room than twice its own size.
  const uint64_t bytes = BytesLeftHint();
  book.m_MyFax.Reserve(static_cast<int64_t>(std::min<uint64_t>(bytes / (2 * gad::kMaxEntryUnits), kMostReserved)));
  book.m_MyFaxGroup.Reserve(static_cast<int64_t>(std::min<uint64_t>(bytes / (2 * gad::kMaxGroupUnits), kMostReserved)));
  for (;;) {
    CRecordCursor c(PeekUnits(kMaxRecordUnits));
    // Fewer than two bytes where a tag belongs is the end of the records.
    char16_t tag = gad::kTagEnd;
    c.Take(tag);
    uint32_t rc;
    if (tag == gad::kTagEnd) return 0;
    if (tag == gad::kTagEntry) {
      rc = ReadInto(book.m_MyFax, c, ReadEntry);
    } else if (tag == gad::kTagGroup) {
      rc = ReadInto(book.m_MyFaxGroup, c, ReadGroup);
    } else {
      return ABIF_E_FORMAT;
    }
    SkipUnits(c.Consumed());
    if (rc != 0) return rc;
  }
}

}  // namespace trellis
