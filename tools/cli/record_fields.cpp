#include "record_fields.h"

#include <algorithm>
#include <cstring>

#include "trellis/trellis.h"

namespace cli {
namespace {

// The C functions of one kind, with the record as bytes.
template <typename R, uint32_t (*Count)(void*), uint32_t (*GetAt)(void*, int32_t, R*),
          uint32_t (*Add)(void*, int32_t, const R*)>
struct Functions {
  static uint32_t count(void* book) { return Count(book); }
  static uint32_t getAt(void* book, int32_t i, void* r) { return GetAt(book, i, static_cast<R*>(r)); }
  static uint32_t add(void* book, int32_t n, const void* r) { return Add(book, n, static_cast<const R*>(r)); }
};

#define TRELLIS_FUNCTIONS(R, Name)                                                                     \
  Functions<R, &ABIFData_GetCount_##Name, &ABIFData_GetAt_##Name, &ABIFData_Add_##Name>::count,         \
      Functions<R, &ABIFData_GetCount_##Name, &ABIFData_GetAt_##Name, &ABIFData_Add_##Name>::getAt,     \
      Functions<R, &ABIFData_GetCount_##Name, &ABIFData_GetAt_##Name, &ABIFData_Add_##Name>::add

#define AT(R, field) offsetof(R, field), sizeof(R::field)

// A text of the device: the record keeps `units`, the device `bytes` of UTF-8.
Field DeviceText(const char* key, size_t offset, size_t size, size_t bytes, bool multiline = false) {
  Field f{key, FieldType::text, offset, size};
  f.maxUnits = std::min(size / 2 - 1, bytes);
  f.maxDeviceBytes = bytes;
  f.multiline = multiline;
  return f;
}
// A text of the PC-fax file, which stores UTF-16 units.
Field FileText(const char* key, size_t offset, size_t size, bool multiline = false) {
  Field f{key, FieldType::text, offset, size};
  f.maxUnits = size / 2 - 1;
  f.multiline = multiline;
  return f;
}
Field Optional(Field f) {
  f.optional = true;
  return f;
}

std::vector<Kind> MakeKinds() {
  using MyFax = CAbifMyFaxData;
  using MyFaxGroup = CAbifMyFaxGroupData;
  using Fax = CAbifFaxData;
  using FaxGroup = CAbifFaxGroupData;
  using EMail = CAbifEMailData;
  using EMailGroup = CAbifEMailGroupData;
  using Server = CAbifServerAddressData;
  using Subject = CAbifEMailSubjectData;
  using Body = CAbifEMailBodyData;

  std::vector<Kind> kinds;
  kinds.push_back(Kind{"pcfax", "PC-fax entries", ABIF_CAT_PCFAX, false, false, sizeof(MyFax),
                       {{"number", FieldType::number, AT(MyFax, wNumber)},
                        Optional(FileText("name", AT(MyFax, szName))),
                        Optional(FileText("phone", AT(MyFax, szPhoneNumber))),
                        Optional(FileText("company", AT(MyFax, szCompanyName))),
                        Optional(FileText("note", AT(MyFax, szNote), true)),
                        Optional({"comm_mode", FieldType::byte, AT(MyFax, byCommMode)}),
                        Optional({"registered", FieldType::time, AT(MyFax, tRegistered)}),
                        Optional(FileText("optional", AT(MyFax, szOptional)))},
                       0, 0, nullptr, TRELLIS_FUNCTIONS(MyFax, MyFax)});
  kinds.push_back(Kind{"pcfax_groups", "PC-fax groups", ABIF_CAT_PCFAX, false, false, sizeof(MyFaxGroup),
                       {{"number", FieldType::number, AT(MyFaxGroup, wNumber)},
                        Optional(FileText("name", AT(MyFaxGroup, szName))),
                        Optional({"members", FieldType::members, AT(MyFaxGroup, awMember)}),
                        Optional({"registered", FieldType::time, AT(MyFaxGroup, tRegistered)})},
                       30, offsetof(MyFaxGroup, wMemberCount), "pcfax", TRELLIS_FUNCTIONS(MyFaxGroup, MyFaxGroup)});
  kinds.push_back(Kind{"fax", "Fax entries", ABIF_CAT_FAX, true, false, sizeof(Fax),
                       {{"number", FieldType::number, AT(Fax, wNumber)},
                        Optional(DeviceText("name", AT(Fax, szName), 32)),
                        Optional(DeviceText("phone", AT(Fax, szPhoneNumber), 50))},
                       0, 0, nullptr, TRELLIS_FUNCTIONS(Fax, Fax)});
  kinds.push_back(Kind{"fax_groups", "Fax groups", ABIF_CAT_FAX, true, false, sizeof(FaxGroup),
                       {{"number", FieldType::number, AT(FaxGroup, wNumber)},
                        Optional(DeviceText("name", AT(FaxGroup, szName), 32)),
                        Optional({"members", FieldType::members, AT(FaxGroup, awMember)})},
                       200, offsetof(FaxGroup, wMemberCount), "fax", TRELLIS_FUNCTIONS(FaxGroup, FaxGroup)});
  kinds.push_back(Kind{"email", "E-mail entries", ABIF_CAT_EMAIL, true, false, sizeof(EMail),
                       {{"number", FieldType::number, AT(EMail, wNumber)},
                        Optional(DeviceText("name", AT(EMail, szName), 32)),
                        Optional(DeviceText("address", AT(EMail, szEMailAddress), 64))},
                       0, 0, nullptr, TRELLIS_FUNCTIONS(EMail, EMail)});
  kinds.push_back(Kind{"email_groups", "E-mail groups", ABIF_CAT_EMAIL, true, false, sizeof(EMailGroup),
                       {{"number", FieldType::number, AT(EMailGroup, wNumber)},
                        Optional(DeviceText("name", AT(EMailGroup, szName), 32)),
                        Optional({"members", FieldType::members, AT(EMailGroup, awMember)})},
                       10, offsetof(EMailGroup, wMemberCount), "email", TRELLIS_FUNCTIONS(EMailGroup, EMailGroup)});
  kinds.push_back(Kind{"servers", "Server addresses", ABIF_CAT_SERVER, true, false, sizeof(Server),
                       {{"number", FieldType::number, AT(Server, wNumber)},
                        {"type", FieldType::byte, AT(Server, byServerType)},
                        Optional(DeviceText("name", AT(Server, szName), 32)),
                        Optional(DeviceText("server", AT(Server, szServerName), 64)),
                        {"port", FieldType::word, AT(Server, wPortNumber)},
                        // The first further text may fill its device field.
                        Optional(DeviceText("detail1", AT(Server, szDetail1), 98)),
                        Optional(DeviceText("detail2", AT(Server, szDetail2), 32)),
                        Optional(DeviceText("detail3", AT(Server, szDetail3), 96)),
                        Optional(DeviceText("detail4", AT(Server, szDetail4), 32))},
                       0, 0, nullptr, TRELLIS_FUNCTIONS(Server, ServerAddress)});
  kinds.push_back(Kind{"subject", "E-mail subject", ABIF_CAT_SUBJECT, true, true, sizeof(Subject),
                       {DeviceText("subject", AT(Subject, szSubject), 50)},
                       0, 0, nullptr, TRELLIS_FUNCTIONS(Subject, EMailSubject)});
  kinds.push_back(Kind{"body", "E-mail body", ABIF_CAT_BODY, true, true, sizeof(Body),
                       {DeviceText("body", AT(Body, szBody), 200, true)},
                       0, 0, nullptr, TRELLIS_FUNCTIONS(Body, EMailBody)});
  // detail1: 98 units fit the record only without an end mark, as the
  // device's field does.
  for (Field& f : kinds[6].fields) {
    if (std::strcmp(f.key, "detail1") == 0) f.maxUnits = 98;
  }
  return kinds;
}

#undef AT
#undef TRELLIS_FUNCTIONS

}  // namespace

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = MakeKinds();
  return kinds;
}

const Kind* FindKind(std::string_view key) {
  for (const Kind& k : Kinds()) {
    if (key == k.key) return &k;
  }
  return nullptr;
}

const Field* FindField(const Kind& kind, std::string_view key) {
  for (const Field& f : kind.fields) {
    if (key == f.key) return &f;
  }
  return nullptr;
}

const std::vector<Category>& DeviceCategories() {
  static const std::vector<Category> categories = {
      {"email", ABIF_CAT_EMAIL, {FindKind("email"), FindKind("email_groups")}},
      {"fax", ABIF_CAT_FAX, {FindKind("fax"), FindKind("fax_groups")}},
      {"servers", ABIF_CAT_SERVER, {FindKind("servers")}},
      {"subject", ABIF_CAT_SUBJECT, {FindKind("subject")}},
      {"body", ABIF_CAT_BODY, {FindKind("body")}},
  };
  return categories;
}

Record NewRecord(const Kind& kind) { return Record(kind.recordSize, 0); }

std::vector<Record> RecordsOf(void* book, const Kind& kind) {
  std::vector<Record> records;
  const uint32_t n = kind.count(book);
  for (uint32_t i = 0; i < n; ++i) {
    Record r = NewRecord(kind);
    if (kind.getAt(book, static_cast<int32_t>(i), r.data()) == 0) records.push_back(std::move(r));
  }
  return records;
}

uint32_t AddRecord(void* book, const Kind& kind, const Record& record) { return kind.add(book, 1, record.data()); }

uint64_t GetUnsigned(const Record& r, const Field& f) {
  uint64_t v = 0;  // little-endian, as the records are
  for (size_t i = 0; i < f.size; ++i) v |= uint64_t{r[f.offset + i]} << (8 * i);
  return v;
}

void SetUnsigned(Record& r, const Field& f, uint64_t value) {
  for (size_t i = 0; i < f.size; ++i) r[f.offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

int64_t GetTime(const Record& r, const Field& f) { return static_cast<int64_t>(GetUnsigned(r, f)); }

void SetTime(Record& r, const Field& f, int64_t value) { SetUnsigned(r, f, static_cast<uint64_t>(value)); }

std::u16string GetText(const Record& r, const Field& f) {
  std::u16string text;
  for (size_t i = 0; i + 1 < f.size; i += 2) {
    const char16_t unit = static_cast<char16_t>(r[f.offset + i] | (r[f.offset + i + 1] << 8));
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

void SetText(Record& r, const Field& f, std::u16string_view text) {
  std::memset(r.data() + f.offset, 0, f.size);
  const size_t units = std::min(text.size(), f.size / 2);
  for (size_t i = 0; i < units; ++i) {
    r[f.offset + 2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
    r[f.offset + 2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
  }
}

std::vector<uint16_t> GetMembers(const Record& r, const Kind& kind) {
  const Field* f = FindField(kind, "members");
  const Field count{"count", FieldType::word, kind.countOffset, 2};
  const size_t n = std::min<size_t>(GetUnsigned(r, count), static_cast<size_t>(kind.memberCapacity));
  std::vector<uint16_t> members;
  for (size_t i = 0; i < n; ++i) {
    members.push_back(static_cast<uint16_t>(r[f->offset + 2 * i] | (r[f->offset + 2 * i + 1] << 8)));
  }
  return members;
}

void SetMembers(Record& r, const Kind& kind, const std::vector<uint16_t>& members) {
  const Field* f = FindField(kind, "members");
  std::memset(r.data() + f->offset, 0, f->size);
  const size_t n = std::min(members.size(), static_cast<size_t>(kind.memberCapacity));
  for (size_t i = 0; i < n; ++i) {
    r[f->offset + 2 * i] = static_cast<uint8_t>(members[i] & 0xFF);
    r[f->offset + 2 * i + 1] = static_cast<uint8_t>(members[i] >> 8);
  }
  SetUnsigned(r, Field{"count", FieldType::word, kind.countOffset, 2}, n);
}

uint16_t NumberOf(const Record& r, const Kind& kind) {
  const Field& first = kind.fields.front();
  return first.type == FieldType::number ? static_cast<uint16_t>(GetUnsigned(r, first)) : uint16_t{0};
}

}  // namespace cli
