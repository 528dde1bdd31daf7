#include "trellis/addrfile/gad_encoder.h"

#include "trellis/addrfile/gad_format.h"
#include "trellis/core/cabif_data.h"

namespace trellis {

namespace {

class CUnitWriter {
 public:
  explicit CUnitWriter(std::vector<uint8_t>& out) : m_out(out) {}

  void Unit(char16_t u) {
    m_out.push_back(static_cast<uint8_t>(u & 0xFF));
    m_out.push_back(static_cast<uint8_t>(u >> 8));
  }
  void U16(uint16_t v) { Unit(static_cast<char16_t>(v)); }
  void I64(int64_t v) {
    const auto bits = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) m_out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void FieldEnd() { Unit(gad::kFieldEnd); }

  // The text up to its NUL (or the field's end), without the units the
  // format reserves, cut to `maxUnits`, followed by the field end.
  void Text(TextField field, size_t maxUnits) {
    size_t written = 0;
    for (size_t i = 0; i < field.units && written < maxUnits; ++i) {
      const char16_t u = field.At(i);
      if (u == 0) break;
      if (gad::IsReservedUnit(u)) continue;
      Unit(u);
      ++written;
    }
    FieldEnd();
  }

 private:
  std::vector<uint8_t>& m_out;
};

void EncodeEntry(CUnitWriter& w, const CAbifMyFaxData& e) {
  w.Unit(gad::kTagEntry);
  w.U16(GetNumber(e));
  w.FieldEnd();
  w.Text(TRELLIS_TEXT(e, szName), gad::kMaxName);
  w.Text(TRELLIS_TEXT(e, szPhoneNumber), gad::kMaxPhoneNumber);
  w.Text(TRELLIS_TEXT(e, szCompanyName), gad::kMaxCompanyName);
  w.Text(TRELLIS_TEXT(e, szNote), gad::kMaxNote);
  w.U16(LoadField<uint8_t>(reinterpret_cast<const char*>(&e) + offsetof(CAbifMyFaxData, byCommMode)));
  w.FieldEnd();
  w.I64(LoadField<int64_t>(reinterpret_cast<const char*>(&e) + offsetof(CAbifMyFaxData, tRegistered)));
  w.FieldEnd();
  w.Text(TRELLIS_TEXT(e, szOptional), gad::kMaxOptional);
  w.Unit(gad::kRecordEnd);
}

void EncodeGroup(CUnitWriter& w, const CAbifMyFaxGroupData& g) {
  w.Unit(gad::kTagGroup);
  w.U16(GetNumber(g));
  w.FieldEnd();
  w.Text(TRELLIS_TEXT(g, szName), gad::kMaxName);
  w.I64(LoadField<int64_t>(reinterpret_cast<const char*>(&g) + offsetof(CAbifMyFaxGroupData, tRegistered)));
  w.FieldEnd();
  // A count above what the array holds came from outside; only the members
  // the record really has exist.
  const int count = MemberCountInArray(g);
  w.U16(static_cast<uint16_t>(count));
  w.FieldEnd();
  for (int i = 0; i < count; ++i) w.U16(GetMember(g, i));
  w.FieldEnd();
  w.Unit(gad::kRecordEnd);
}

}  // namespace

void EncodeGadHeader(std::vector<uint8_t>& out) {
  CUnitWriter w(out);
  for (size_t i = 0; i < gad::kSignatureUnits; ++i) w.Unit(gad::kSignature[i]);
  w.Unit(gad::kRecordEnd);
}

std::vector<uint8_t> EncodeGadBook(const CAbifData& book) {
  std::vector<uint8_t> out;
  // Most entries are far shorter than their maxima; this avoids most regrowth.
  out.reserve(66 + static_cast<size_t>(book.m_MyFax.GetCount()) * 160 +
              static_cast<size_t>(book.m_MyFaxGroup.GetCount()) * 100);
  EncodeGadHeader(out);
  CUnitWriter w(out);
  for (int32_t i = 0; i < book.m_MyFax.GetCount(); ++i) EncodeEntry(w, book.m_MyFax.GetAt(i));
  for (int32_t i = 0; i < book.m_MyFaxGroup.GetCount(); ++i) EncodeGroup(w, book.m_MyFaxGroup.GetAt(i));
  return out;
}

}  // namespace trellis
