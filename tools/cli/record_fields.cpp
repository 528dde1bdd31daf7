#include "record_fields.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "trellis/companion.h"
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

#define TRELLIS_FUNCTIONS(R, Name)                                                                  \
  Functions<R, &ABIFData_GetCount_##Name, &ABIFData_GetAt_##Name, &ABIFData_Add_##Name>::count,     \
      Functions<R, &ABIFData_GetCount_##Name, &ABIFData_GetAt_##Name, &ABIFData_Add_##Name>::getAt, \
      Functions<R, &ABIFData_GetCount_##Name, &ABIFData_GetAt_##Name, &ABIFData_Add_##Name>::add

#define AT(R, field) offsetof(R, field), sizeof(R::field)

// A text field as the library's one table of fields has it: where it lies
// in the record, how many units and device bytes it takes, and whether it
// may hold line breaks.
Field Text(const char* key, uint32_t kind, uint32_t field) {
  TrellisFieldRule rule{};
  rule.cbSize = sizeof rule;
  if (Trellis_GetFieldRule(kind, field, &rule) != 0) {
    // The command is built with the library it runs with; a field the
    // library does not know means the two come from different builds.
    std::fprintf(stderr, "trellis: libtrellis knows no field %u of record kind %u; reinstall the package\n", field,
                 kind);
    std::abort();
  }
  Field f{key, FieldType::text, rule.offset, size_t{rule.units} * 2};
  f.rule = field;
  f.maxUnits = rule.maxUnits;
  f.maxDeviceBytes = rule.maxBytes;
  f.multiline = rule.chars == TRELLIS_CHARS_MULTILINE;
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
  constexpr uint32_t kMyFax = TRELLIS_KIND_MYFAX, kMyFaxGroup = TRELLIS_KIND_MYFAXGROUP, kFax = TRELLIS_KIND_FAX,
                     kFaxGroup = TRELLIS_KIND_FAXGROUP, kEMail = TRELLIS_KIND_EMAIL,
                     kEMailGroup = TRELLIS_KIND_EMAILGROUP, kServer = TRELLIS_KIND_SERVERADDRESS;
  kinds.push_back(Kind{"pcfax",
                       "PC-fax entries",
                       kMyFax,
                       ABIF_CAT_PCFAX,
                       false,
                       false,
                       sizeof(MyFax),
                       {{"number", FieldType::number, AT(MyFax, wNumber)},
                        Optional(Text("name", kMyFax, TRELLIS_FIELD_NAME)),
                        Optional(Text("phone", kMyFax, TRELLIS_FIELD_PHONE_NUMBER)),
                        Optional(Text("company", kMyFax, TRELLIS_FIELD_COMPANY_NAME)),
                        Optional(Text("note", kMyFax, TRELLIS_FIELD_NOTE)),
                        Optional({"comm_mode", FieldType::byte, AT(MyFax, byCommMode)}),
                        Optional({"registered", FieldType::time, AT(MyFax, tRegistered)}),
                        Optional(Text("optional", kMyFax, TRELLIS_FIELD_OPTIONAL))},
                       0,
                       0,
                       nullptr,
                       TRELLIS_FUNCTIONS(MyFax, MyFax)});
  kinds.push_back(Kind{"pcfax_groups",
                       "PC-fax groups",
                       kMyFaxGroup,
                       ABIF_CAT_PCFAX,
                       false,
                       false,
                       sizeof(MyFaxGroup),
                       {{"number", FieldType::number, AT(MyFaxGroup, wNumber)},
                        Optional(Text("name", kMyFaxGroup, TRELLIS_FIELD_NAME)),
                        Optional({"members", FieldType::members, AT(MyFaxGroup, awMember)}),
                        Optional({"registered", FieldType::time, AT(MyFaxGroup, tRegistered)})},
                       30,
                       offsetof(MyFaxGroup, wMemberCount),
                       "pcfax",
                       TRELLIS_FUNCTIONS(MyFaxGroup, MyFaxGroup)});
  kinds.push_back(Kind{"fax",
                       "Fax entries",
                       kFax,
                       ABIF_CAT_FAX,
                       true,
                       false,
                       sizeof(Fax),
                       {{"number", FieldType::number, AT(Fax, wNumber)},
                        Optional(Text("name", kFax, TRELLIS_FIELD_NAME)),
                        Optional(Text("phone", kFax, TRELLIS_FIELD_PHONE_NUMBER))},
                       0,
                       0,
                       nullptr,
                       TRELLIS_FUNCTIONS(Fax, Fax)});
  kinds.push_back(Kind{"fax_groups",
                       "Fax groups",
                       kFaxGroup,
                       ABIF_CAT_FAX,
                       true,
                       false,
                       sizeof(FaxGroup),
                       {{"number", FieldType::number, AT(FaxGroup, wNumber)},
                        Optional(Text("name", kFaxGroup, TRELLIS_FIELD_NAME)),
                        Optional({"members", FieldType::members, AT(FaxGroup, awMember)})},
                       200,
                       offsetof(FaxGroup, wMemberCount),
                       "fax",
                       TRELLIS_FUNCTIONS(FaxGroup, FaxGroup)});
  kinds.push_back(Kind{"email",
                       "E-mail entries",
                       kEMail,
                       ABIF_CAT_EMAIL,
                       true,
                       false,
                       sizeof(EMail),
                       {{"number", FieldType::number, AT(EMail, wNumber)},
                        Optional(Text("name", kEMail, TRELLIS_FIELD_NAME)),
                        Optional(Text("address", kEMail, TRELLIS_FIELD_EMAIL_ADDRESS))},
                       0,
                       0,
                       nullptr,
                       TRELLIS_FUNCTIONS(EMail, EMail)});
  kinds.push_back(Kind{"email_groups",
                       "E-mail groups",
                       kEMailGroup,
                       ABIF_CAT_EMAIL,
                       true,
                       false,
                       sizeof(EMailGroup),
                       {{"number", FieldType::number, AT(EMailGroup, wNumber)},
                        Optional(Text("name", kEMailGroup, TRELLIS_FIELD_NAME)),
                        Optional({"members", FieldType::members, AT(EMailGroup, awMember)})},
                       10,
                       offsetof(EMailGroup, wMemberCount),
                       "email",
                       TRELLIS_FUNCTIONS(EMailGroup, EMailGroup)});
  kinds.push_back(Kind{"servers",
                       "Server addresses",
                       kServer,
                       ABIF_CAT_SERVER,
                       true,
                       false,
                       sizeof(Server),
                       {{"number", FieldType::number, AT(Server, wNumber)},
                        {"type", FieldType::byte, AT(Server, byServerType)},
                        Optional(Text("name", kServer, TRELLIS_FIELD_NAME)),
                        Optional(Text("server", kServer, TRELLIS_FIELD_SERVER_NAME)),
                        {"port", FieldType::word, AT(Server, wPortNumber)},
                        Optional(Text("detail1", kServer, TRELLIS_FIELD_DETAIL1)),
                        Optional(Text("detail2", kServer, TRELLIS_FIELD_DETAIL2)),
                        Optional(Text("detail3", kServer, TRELLIS_FIELD_DETAIL3)),
                        Optional(Text("detail4", kServer, TRELLIS_FIELD_DETAIL4))},
                       0,
                       0,
                       nullptr,
                       TRELLIS_FUNCTIONS(Server, ServerAddress)});
  kinds.push_back(Kind{"subject",
                       "E-mail subject",
                       TRELLIS_KIND_EMAILSUBJECT,
                       ABIF_CAT_SUBJECT,
                       true,
                       true,
                       sizeof(Subject),
                       {Text("subject", TRELLIS_KIND_EMAILSUBJECT, TRELLIS_FIELD_SUBJECT)},
                       0,
                       0,
                       nullptr,
                       TRELLIS_FUNCTIONS(Subject, EMailSubject)});
  kinds.push_back(Kind{"body",
                       "E-mail body",
                       TRELLIS_KIND_EMAILBODY,
                       ABIF_CAT_BODY,
                       true,
                       true,
                       sizeof(Body),
                       {Text("body", TRELLIS_KIND_EMAILBODY, TRELLIS_FIELD_BODY)},
                       0,
                       0,
                       nullptr,
                       TRELLIS_FUNCTIONS(Body, EMailBody)});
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
