#include "trellis/addrfile/gad_encoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "trellis/addrfile/gad_format.h"
#include "trellis/addrfile/unit_scan.h"
#include "trellis/core/cabif_data.h"

namespace trellis {

namespace {

// Collects the units of whole records in a buffer of a fixed size and hands
// it to the sink whenever it is nearly full, so that a book of any size is
// written with the same small buffer. Between records the buffer has room
// for the longest record, so that no unit pays for a capacity check.
class CUnitWriter {
 public:
  explicit CUnitWriter(const UnitSink& sink)
      : m_sink(sink), m_buffer(kPieceUnits + kRecordRoom, u'\0'), m_begin(m_buffer.data()), m_p(m_begin) {}

  // Hands the buffer over once a record has filled it past its piece size.
  void EndRecord() {
    if (Written() >= kPieceUnits) Flush();
  }
  void Flush() {
    if (Written() != 0) m_sink(std::u16string_view(m_begin, Written()));
    m_p = m_begin;
  }

  void Unit(char16_t u) { *m_p++ = u; }
  void FieldEnd() { Unit(gad::kFieldEnd); }
  void I64(int64_t v) {
    const auto bits = static_cast<uint64_t>(v);
    for (int i = 0; i < 4; ++i) Unit(static_cast<char16_t>(bits >> (16 * i)));
  }

  // The text up to its NUL (or the field's end), without the units the
  // format reserves, cut to `maxUnits`, followed by the field end.
  void Text(TextField field, size_t maxUnits) {
    // Fields sit at odd addresses in the packed records: one copy brings
    // the units the file can take into place, and they stay where they are
    // unless the text holds a unit that must go.
    const size_t reach = std::min(field.units, maxUnits);
    std::memcpy(m_p, field.p, 2 * reach);
    const size_t plain = gad::FindFirstOf<0, gad::kFieldEnd, gad::kRecordEnd>(m_p, reach);
    if (plain == reach || m_p[plain] == 0) {
      m_p += plain;
    } else {
      CleanText(field, maxUnits, plain);
    }
    FieldEnd();
  }

 private:
  // The slow way, for a text that holds reserved units from `from` on.
  void CleanText(TextField field, size_t maxUnits, size_t from) {
    size_t written = from;
    for (size_t i = from; i < field.units && written < maxUnits; ++i) {
      const char16_t u = field.At(i);
      if (u == 0) break;
      if (gad::IsReservedUnit(u)) continue;
      m_p[written++] = u;
    }
    m_p += written;
  }

  size_t Written() const { return static_cast<size_t>(m_p - m_begin); }

  // 64 KB a piece: large enough that writing costs few calls, small enough
  // to stay in the processor's cache.
  static constexpr size_t kPieceUnits = size_t{32} * 1024;
  static constexpr size_t kRecordRoom = std::max(gad::kMaxEntryUnits, gad::kMaxGroupUnits);

  const UnitSink& m_sink;
  std::u16string m_buffer;
  char16_t* m_begin;
  char16_t* m_p;
};

void EncodeEntry(CUnitWriter& w, const CAbifMyFaxData& e) {
  const auto* raw = reinterpret_cast<const char*>(&e);
  w.Unit(gad::kTagEntry);
  w.Unit(GetNumber(e));
  w.FieldEnd();
  w.Text(TRELLIS_TEXT(e, szName), gad::kMaxName);
  w.Text(TRELLIS_TEXT(e, szPhoneNumber), gad::kMaxPhoneNumber);
  w.Text(TRELLIS_TEXT(e, szCompanyName), gad::kMaxCompanyName);
  w.Text(TRELLIS_TEXT(e, szNote), gad::kMaxNote);
  w.Unit(LoadField<uint8_t>(raw + offsetof(CAbifMyFaxData, byCommMode)));
  w.FieldEnd();
  w.I64(LoadField<int64_t>(raw + offsetof(CAbifMyFaxData, tRegistered)));
  w.FieldEnd();
  w.Text(TRELLIS_TEXT(e, szOptional), gad::kMaxOptional);
  w.Unit(gad::kRecordEnd);
  w.EndRecord();
}

// `g`'s members are in ascending order.
void EncodeGroup(CUnitWriter& w, const CAbifMyFaxGroupData& g) {
  w.Unit(gad::kTagGroup);
  w.Unit(GetNumber(g));
  w.FieldEnd();
  w.Text(TRELLIS_TEXT(g, szName), gad::kMaxName);
  w.I64(LoadField<int64_t>(reinterpret_cast<const char*>(&g) + offsetof(CAbifMyFaxGroupData, tRegistered)));
  w.FieldEnd();
  // A count above what the array holds came from outside; only the members
  // the record really has exist.
  const int count = MemberCountInArray(g);
  w.Unit(static_cast<char16_t>(count));
  w.FieldEnd();
  for (int i = 0; i < count; ++i) w.Unit(GetMember(g, i));
  w.FieldEnd();
  w.Unit(gad::kRecordEnd);
  w.EndRecord();
}

void EncodeEntries(CUnitWriter& w, const CArray2<CAbifMyFaxData>& list) {
  if (list.m_bSorted) {
    for (int32_t i = 0; i < list.GetCount(); ++i) EncodeEntry(w, list.GetAt(i));
    return;
  }
  // Entries are large: sorting their places is far cheaper than moving
  // them. Records that compare equal are written alike, so the order among
  // them, which a sort leaves open, does not show in the file.
  std::vector<const CAbifMyFaxData*> order(static_cast<size_t>(list.GetCount()));
  for (int32_t i = 0; i < list.GetCount(); ++i) order[static_cast<size_t>(i)] = &list.GetAt(i);
  const auto before = [](const CAbifMyFaxData* a, const CAbifMyFaxData* b) {
    return RecordTraits<CAbifMyFaxData>::Compare(*a, *b) < 0;
  };
  // An editor's list is mostly in order already.
  if (!std::is_sorted(order.begin(), order.end(), before)) std::sort(order.begin(), order.end(), before);
  for (const CAbifMyFaxData* e : order) EncodeEntry(w, *e);
}

void EncodeGroups(CUnitWriter& w, const CArray2<CAbifMyFaxGroupData>& list) {
  if (list.m_bSorted) {
    for (int32_t i = 0; i < list.GetCount(); ++i) EncodeGroup(w, list.GetAt(i));
    return;
  }
  // Groups are sorted by their sorted members, so they are copied first.
  CArray2<CAbifMyFaxGroupData> sorted;
  sorted.m_nLimit = kNoLimit;
  sorted.Append(list);
  sorted.Sort();
  for (int32_t i = 0; i < sorted.GetCount(); ++i) EncodeGroup(w, sorted.GetAt(i));
}

}  // namespace

std::u16string EncodeGadHeader() {
  std::u16string out(gad::kSignature, gad::kSignatureUnits);
  out.push_back(gad::kRecordEnd);
  return out;
}

void EncodeGadBook(const CAbifData& book, const UnitSink& sink) {
  CUnitWriter w(sink);
  for (const char16_t u : EncodeGadHeader()) w.Unit(u);
  EncodeEntries(w, book.m_MyFax);
  EncodeGroups(w, book.m_MyFaxGroup);
  w.Flush();
}

}  // namespace trellis
