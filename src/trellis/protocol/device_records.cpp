#include "trellis/protocol/device_records.h"

#include <cstring>

#include "trellis/core/field_rules.h"
#include "trellis/protocol/device_protocol.h"
#include "trellis/protocol/device_text.h"

namespace trellis {

namespace {

// Sizes of the text fields in the device's records. The longest text each
// takes (in bytes, without the NUL) is the field table's (field_rules.h);
// only the first server detail may fill its field completely.
constexpr size_t kNameField = 34;
constexpr size_t kEMailAddressField = 66;
constexpr size_t kPhoneField = 52;
constexpr size_t kServerNameField = 66;
constexpr size_t kDetail1Field = 98;
constexpr size_t kDetail2Field = 34;
constexpr size_t kDetail3Field = 98;
constexpr size_t kDetail4Field = 34;
constexpr size_t kSubjectField = 52;
constexpr size_t kBodyField = 202;

template <typename Record>
Record ZeroRecord() {
  Record r;
  std::memset(&r, 0, sizeof r);
  return r;
}

template <typename Record, typename Field>
Field Load(const Record& r, size_t offset) {
  return LoadField<Field>(reinterpret_cast<const char*>(&r) + offset);
}
template <typename Record, typename Field>
void Store(Record& r, size_t offset, Field v) {
  StoreField<Field>(reinterpret_cast<char*>(&r) + offset, v);
}

// Stores the text of `rule`'s field of `record` in a device field of
// `fieldSize` bytes, cut to what the device takes.
template <typename Record>
bool PutText(CPacketWriter& w, size_t fieldSize, const CFieldRule& rule, const Record& record) {
  uint8_t* field = w.Reserve(fieldSize);
  if (field == nullptr) return false;
  PutDeviceText(field, fieldSize, rule.maxBytes, GetText(rule.Of(&record)));
  return true;
}

bool GetTextField(CPacketReader& r, size_t fieldSize, MutableTextField out) {
  const uint8_t* field = r.Take(fieldSize);
  if (field == nullptr) return false;
  GetDeviceText(field, fieldSize, out);
  return true;
}

template <typename Record>
bool PutMembers(CPacketWriter& w, const Record& r) {
  const int n = GetMemberCount(r);
  for (int i = 0; i < n; ++i) {
    if (!w.Put16(GetMember(r, i))) return false;
  }
  return true;
}

// Reads `count` member numbers into a group record; the caller has checked
// the count against the array.
template <typename Record>
bool GetMembers(CPacketReader& rd, Record& r, uint16_t count) {
  for (int i = 0; i < count; ++i) {
    uint16_t v;
    if (!rd.Get16(&v)) return false;
    SetMember(r, i, v);
  }
  return true;
}

template <typename Record>
uint32_t AddToBook(CAbifData& book, const Record& r) {
  return book.List<Record>().AddRecords(1, &r);
}

}  // namespace

// ---- sizes -----------------------------------------------------------------

template <>
size_t DeviceRecordSize(const CAbifEMailData&) {
  return kEMailRecordSize;
}
template <>
size_t DeviceRecordSize(const CAbifFaxData&) {
  return kFaxRecordSize;
}
template <>
size_t DeviceRecordSize(const CAbifServerAddressData&) {
  return kServerRecordSize;
}
template <>
size_t DeviceRecordSize(const CAbifEMailSubjectData&) {
  return kSubjectRecordSize;
}
template <>
size_t DeviceRecordSize(const CAbifEMailBodyData&) {
  return kBodyRecordSize;
}
template <>
size_t DeviceRecordSize(const CAbifEMailGroupData& r) {
  return kGroupFixedSize + size_t{2} * GetMemberCount(r);
}
template <>
size_t DeviceRecordSize(const CAbifFaxGroupData& r) {
  return kGroupFixedSize + size_t{2} * GetMemberCount(r);
}

// ---- writers ---------------------------------------------------------------

template <>
bool PutDeviceRecord(CPacketWriter& w, const CAbifEMailData& r) {
  return w.Put16(GetNumber(r)) && PutText(w, kNameField, FieldRule(Kind::EMail, TRELLIS_FIELD_NAME), r) &&
         PutText(w, kEMailAddressField, FieldRule(Kind::EMail, TRELLIS_FIELD_EMAIL_ADDRESS), r);
}

template <>
bool PutDeviceRecord(CPacketWriter& w, const CAbifEMailGroupData& r) {
  if (GetMemberCount(r) > kMaxEMailGroupMembers) return false;
  return w.Put16(GetNumber(r)) && w.Put16(GetMemberCount(r)) &&
         PutText(w, kNameField, FieldRule(Kind::EMailGroup, TRELLIS_FIELD_NAME), r) && PutMembers(w, r);
}

template <>
bool PutDeviceRecord(CPacketWriter& w, const CAbifFaxData& r) {
  return w.Put16(GetNumber(r)) && PutText(w, kNameField, FieldRule(Kind::Fax, TRELLIS_FIELD_NAME), r) &&
         PutText(w, kPhoneField, FieldRule(Kind::Fax, TRELLIS_FIELD_PHONE_NUMBER), r);
}

template <>
bool PutDeviceRecord(CPacketWriter& w, const CAbifFaxGroupData& r) {
  if (GetMemberCount(r) > kMaxFaxGroupMembers) return false;
  return w.Put16(GetNumber(r)) && PutText(w, kNameField, FieldRule(Kind::FaxGroup, TRELLIS_FIELD_NAME), r) &&
         w.Put16(GetMemberCount(r)) && PutMembers(w, r);
}

template <>
bool PutDeviceRecord(CPacketWriter& w, const CAbifServerAddressData& r) {
  using R = CAbifServerAddressData;
  return w.Put16(GetNumber(r)) && w.Put8(Load<R, uint8_t>(r, offsetof(R, byServerType))) && w.Put8(0) &&
         PutText(w, kNameField, FieldRule(Kind::ServerAddress, TRELLIS_FIELD_NAME), r) &&
         PutText(w, kServerNameField, FieldRule(Kind::ServerAddress, TRELLIS_FIELD_SERVER_NAME), r) &&
         w.Put16(Load<R, uint16_t>(r, offsetof(R, wPortNumber))) &&
         PutText(w, kDetail1Field, FieldRule(Kind::ServerAddress, TRELLIS_FIELD_DETAIL1), r) &&
         PutText(w, kDetail2Field, FieldRule(Kind::ServerAddress, TRELLIS_FIELD_DETAIL2), r) &&
         PutText(w, kDetail3Field, FieldRule(Kind::ServerAddress, TRELLIS_FIELD_DETAIL3), r) &&
         PutText(w, kDetail4Field, FieldRule(Kind::ServerAddress, TRELLIS_FIELD_DETAIL4), r);
}

template <>
bool PutDeviceRecord(CPacketWriter& w, const CAbifEMailSubjectData& r) {
  return PutText(w, kSubjectField, FieldRule(Kind::EMailSubject, TRELLIS_FIELD_SUBJECT), r);
}

template <>
bool PutDeviceRecord(CPacketWriter& w, const CAbifEMailBodyData& r) {
  return PutText(w, kBodyField, FieldRule(Kind::EMailBody, TRELLIS_FIELD_BODY), r);
}

// ---- readers ---------------------------------------------------------------

template <>
uint32_t GetDeviceRecord<CAbifEMailData>(CPacketReader& rd, CAbifData& book) {
  auto r = ZeroRecord<CAbifEMailData>();
  uint16_t number;
  if (!rd.Get16(&number) || !GetTextField(rd, kNameField, TRELLIS_MUTABLE_TEXT(r, szName)) ||
      !GetTextField(rd, kEMailAddressField, TRELLIS_MUTABLE_TEXT(r, szEMailAddress)))
    return ABIF_E_REPLY;
  SetNumber(r, number);
  return AddToBook(book, r);
}

template <>
uint32_t GetDeviceRecord<CAbifEMailGroupData>(CPacketReader& rd, CAbifData& book) {
  using R = CAbifEMailGroupData;
  auto r = ZeroRecord<R>();
  uint16_t number, members;
  if (!rd.Get16(&number) || !rd.Get16(&members)) return ABIF_E_REPLY;
  if (members > kMaxEMailGroupMembers) return ABIF_E_REPLY;
  if (!GetTextField(rd, kNameField, TRELLIS_MUTABLE_TEXT(r, szName)) || !GetMembers(rd, r, members))
    return ABIF_E_REPLY;
  SetNumber(r, number);
  Store<R, uint16_t>(r, offsetof(R, wMemberCount), members);
  return AddToBook(book, r);
}

template <>
uint32_t GetDeviceRecord<CAbifFaxData>(CPacketReader& rd, CAbifData& book) {
  auto r = ZeroRecord<CAbifFaxData>();
  uint16_t number;
  if (!rd.Get16(&number) || !GetTextField(rd, kNameField, TRELLIS_MUTABLE_TEXT(r, szName)) ||
      !GetTextField(rd, kPhoneField, TRELLIS_MUTABLE_TEXT(r, szPhoneNumber)))
    return ABIF_E_REPLY;
  SetNumber(r, number);
  return AddToBook(book, r);
}

template <>
uint32_t GetDeviceRecord<CAbifFaxGroupData>(CPacketReader& rd, CAbifData& book) {
  using R = CAbifFaxGroupData;
  auto r = ZeroRecord<R>();
  uint16_t number, members;
  if (!rd.Get16(&number) || !GetTextField(rd, kNameField, TRELLIS_MUTABLE_TEXT(r, szName)) || !rd.Get16(&members))
    return ABIF_E_REPLY;
  if (members > kMaxFaxGroupMembers) return ABIF_E_REPLY;
  if (!GetMembers(rd, r, members)) return ABIF_E_REPLY;
  SetNumber(r, number);
  Store<R, uint16_t>(r, offsetof(R, wMemberCount), members);
  return AddToBook(book, r);
}

template <>
uint32_t GetDeviceRecord<CAbifServerAddressData>(CPacketReader& rd, CAbifData& book) {
  using R = CAbifServerAddressData;
  auto r = ZeroRecord<R>();
  uint16_t number, port;
  uint8_t type, reserved;
  if (!rd.Get16(&number) || !rd.Get8(&type) || !rd.Get8(&reserved) ||
      !GetTextField(rd, kNameField, TRELLIS_MUTABLE_TEXT(r, szName)) ||
      !GetTextField(rd, kServerNameField, TRELLIS_MUTABLE_TEXT(r, szServerName)) || !rd.Get16(&port) ||
      !GetTextField(rd, kDetail1Field, TRELLIS_MUTABLE_TEXT(r, szDetail1)) ||
      !GetTextField(rd, kDetail2Field, TRELLIS_MUTABLE_TEXT(r, szDetail2)) ||
      !GetTextField(rd, kDetail3Field, TRELLIS_MUTABLE_TEXT(r, szDetail3)) ||
      !GetTextField(rd, kDetail4Field, TRELLIS_MUTABLE_TEXT(r, szDetail4)))
    return ABIF_E_REPLY;
  SetNumber(r, number);
  Store<R, uint8_t>(r, offsetof(R, byServerType), type);
  Store<R, uint16_t>(r, offsetof(R, wPortNumber), port);
  return AddToBook(book, r);
}

template <>
uint32_t GetDeviceRecord<CAbifEMailSubjectData>(CPacketReader& rd, CAbifData& book) {
  auto r = ZeroRecord<CAbifEMailSubjectData>();
  if (!GetTextField(rd, kSubjectField, TRELLIS_MUTABLE_TEXT(r, szSubject))) return ABIF_E_REPLY;
  return AddToBook(book, r);
}

template <>
uint32_t GetDeviceRecord<CAbifEMailBodyData>(CPacketReader& rd, CAbifData& book) {
  auto r = ZeroRecord<CAbifEMailBodyData>();
  if (!GetTextField(rd, kBodyField, TRELLIS_MUTABLE_TEXT(r, szBody))) return ABIF_E_REPLY;
  return AddToBook(book, r);
}

}  // namespace trellis
