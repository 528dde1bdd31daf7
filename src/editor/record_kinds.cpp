/*
 * Keeps the layout of the nine lists' packed records as data and reads and writes those records
 * through it. Table() is built once, on first use: the hand-written rows pass through
 * WithLibraryRules, and from then on Spec and GroupListOf hand out references and pointers into
 * that one constant table. The accessors below take a record and a field or list description, find
 * the bytes by the offsets given there and treat them as little-endian. They don't check that
 * record and description belong together, so the caller must pair a record with the spec of its
 * own list.
 */
#include "record_kinds.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>
#include <cstring>

#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace editor {

namespace {

// The library's typed functions behind one untyped signature per job.
template <typename R, uint32_t (*Fn)(void*, int32_t, R*)>
uint32_t GetAtAny(void* book, int32_t index, void* record) {
  // The typed function is a template argument, not a run-time one, so each list gets its own
  // instance whose plain address fits ListSpec::getAt. No size is passed along: `record` must have
  // room for a whole R, which is what a record from NewRecord for the same list has.
  return Fn(book, index, static_cast<R*>(record));
}
// The counterpart for adding: `records` is read as an array of R, so the bytes handed in must be
// packed records of the very list whose spec the function was taken from.
template <typename R, uint32_t (*Fn)(void*, int32_t, const R*)>
uint32_t AddAny(void* book, int32_t count, const void* records) {
  // The cast is unchecked; a record of another list would be read with the wrong layout without a
  // compile error.
  return Fn(book, count, static_cast<const R*>(records));
}

// Expands to two initialisers, the offset and size members of FieldSpec in that order. The size is
// in bytes and covers the whole array, with the place of the end mark.
#define TEXT_FIELD(R, member) static_cast<int>(offsetof(R, member)), static_cast<int>(sizeof(R::member))
// The units of a text field less one for the end mark: a field of 64 bytes gives 64 / 2 - 1 = 31.
#define UNITS(R, member) static_cast<int>(sizeof(R::member) / 2 - 1)
// Expands just as TEXT_FIELD does. For a Members field it covers the array of numbers, but
// GetMembers and SetMembers go by the offsets and capacity in ListSpec instead.
#define PLAIN_FIELD(R, member) static_cast<int>(offsetof(R, member)), static_cast<int>(sizeof(R::member))

// Fills the last four members of ListSpec and so must keep their order: count, getAt, add,
// setLimit. Counting and limiting involve no record type and are taken directly; the other two
// need the wrappers above.
#define LIST_FUNCTIONS(Kind, R)                                                                      \
  &ABIFData_GetCount_##Kind, &GetAtAny<R, &ABIFData_GetAt_##Kind>, &AddAny<R, &ABIFData_Add_##Kind>, \
      &ABIFData_SetLimit_##Kind

// Finds the library's number for a text field by its key in the table. The same key serves several
// lists ("name" is in seven of them), since the library is asked with the list's kind as well.
uint32_t LibraryField(const char* key) {
  static const std::pair<const char*, uint32_t> fields[] = {{"name", TRELLIS_FIELD_NAME},
                                                            {"phone", TRELLIS_FIELD_PHONE_NUMBER},
                                                            {"company", TRELLIS_FIELD_COMPANY_NAME},
                                                            {"note", TRELLIS_FIELD_NOTE},
                                                            {"optional", TRELLIS_FIELD_OPTIONAL},
                                                            {"address", TRELLIS_FIELD_EMAIL_ADDRESS},
                                                            {"server", TRELLIS_FIELD_SERVER_NAME},
                                                            {"detail1", TRELLIS_FIELD_DETAIL1},
                                                            {"detail2", TRELLIS_FIELD_DETAIL2},
                                                            {"detail3", TRELLIS_FIELD_DETAIL3},
                                                            {"detail4", TRELLIS_FIELD_DETAIL4},
                                                            {"subject", TRELLIS_FIELD_SUBJECT},
                                                            {"body", TRELLIS_FIELD_BODY}};
  // Keys are compared by content, not by pointer. A text field added to the table under a new key
  // needs a line above, or it ends up with 0.
  for (const auto& [k, f] : fields) {
    if (std::strcmp(k, key) == 0) return f;
  }
  // The 0 goes on to Trellis_GetFieldRule like a found number; if the library answers with an
  // error, the field keeps the limits written in the table.
  return 0;
}

// Maps the library's character classes to the editor's. A class without a case here counts as
// Plain, so a new one in the library needs its own case to be told apart.
TextRule RuleOf(uint32_t chars) {
  switch (chars) {
    case TRELLIS_CHARS_MULTILINE: return TextRule::Multiline;
    case TRELLIS_CHARS_DIALABLE: return TextRule::Dialable;
    case TRELLIS_CHARS_EMAIL: return TextRule::EMailAddress;
    case TRELLIS_CHARS_ASCII: return TextRule::DeviceName;
    default: return TextRule::Plain;
  }
}

// Takes each text field's limits and characters from the library's table:
// the device and the file are checked by the rules they apply themselves.
std::array<ListSpec, kListCount> WithLibraryRules(std::array<ListSpec, kListCount> table) {
  // `table` was passed by value, so the rows are changed in this copy, before it becomes the
  // constant table.
  for (ListSpec& list : table) {
    // The array has room for nine fields; those past fieldCount are empty, with a null key that
    // strcmp in LibraryField must not meet.
    for (int i = 0; i < list.fieldCount; ++i) {
      FieldSpec& f = list.fields[static_cast<size_t>(i)];
      // Numbers, bytes, words, times and members have no library rule and keep what the table
      // says.
      if (f.type != FieldType::Text) continue;
      f.libraryField = LibraryField(f.key);
      TrellisFieldRule rule{};
      // The rule starts zeroed and carries its own size before the library is called to fill it.
      rule.cbSize = sizeof rule;
      // On an error the field stays as the table describes it, apart from libraryField, which is
      // already set.
      if (Trellis_GetFieldRule(list.libraryKind, f.libraryField, &rule) != 0) continue;
      // Checks in debug builds that table and library mean the same bytes: the same offset, and
      // units of two bytes that add up to the size, such as 32 units for 64 bytes. A mismatch
      // would apply the rule of one field to another.
      Q_ASSERT(static_cast<int>(rule.offset) == f.offset && static_cast<int>(rule.units) * 2 == f.size);
      f.maxUnits = static_cast<int>(rule.maxUnits);
      // A field without the device flag gets 0, the mark in FieldSpec for a text that has no byte
      // limit on the device.
      f.maxDeviceBytes = (rule.flags & TRELLIS_FIELD_DEVICE) ? static_cast<int>(rule.maxBytes) : 0;
      f.rule = RuleOf(rule.chars);
      // Replaces the table's value rather than adding to it: a field marked required there becomes
      // optional if the library doesn't set this flag.
      f.required = (rule.flags & TRELLIS_FIELD_IMPORT_REQUIRED) != 0;
    }
  }
  // Keys, labels, types, places and the inTable marks come back as they were written in the table.
  return table;
}

// The lengths and rules given here are the editor's own reading of the
// fields; WithLibraryRules replaces them with the library's.
const std::array<ListSpec, kListCount>& Table() {
  // Laid out by hand: a list a paragraph, a field a line.
  // clang-format off
  static const std::array<ListSpec, kListCount> table = WithLibraryRules({{
      {ListId::Fax, QT_TRANSLATE_NOOP("editor::Lists", "Fax entries"), true, true, ABIF_CAT_FAX, TRELLIS_KIND_FAX, static_cast<int>(sizeof(CAbifFaxData)), 200,
       {{{"number", QT_TRANSLATE_NOOP("editor::Fields", "Number"), FieldType::Number, PLAIN_FIELD(CAbifFaxData, wNumber)},
         {"name", QT_TRANSLATE_NOOP("editor::Fields", "Name"), FieldType::Text, TEXT_FIELD(CAbifFaxData, szName), UNITS(CAbifFaxData, szName), 32,
          TextRule::DeviceName},
         {"phone", QT_TRANSLATE_NOOP("editor::Fields", "Fax number"), FieldType::Text, TEXT_FIELD(CAbifFaxData, szPhoneNumber),
          UNITS(CAbifFaxData, szPhoneNumber), 50, TextRule::Dialable, true}}},
       3, 0, 0, 0, ListId::Fax, LIST_FUNCTIONS(Fax, CAbifFaxData)},
      {ListId::FaxGroup, QT_TRANSLATE_NOOP("editor::Lists", "Fax groups"), true, true, ABIF_CAT_FAX, TRELLIS_KIND_FAXGROUP, static_cast<int>(sizeof(CAbifFaxGroupData)), 6,
       {{{"number", QT_TRANSLATE_NOOP("editor::Fields", "Number"), FieldType::Number, PLAIN_FIELD(CAbifFaxGroupData, wNumber)},
         {"name", QT_TRANSLATE_NOOP("editor::Fields", "Name"), FieldType::Text, TEXT_FIELD(CAbifFaxGroupData, szName), UNITS(CAbifFaxGroupData, szName),
          32},
         {"members", QT_TRANSLATE_NOOP("editor::Fields", "Members"), FieldType::Members, PLAIN_FIELD(CAbifFaxGroupData, awMember)}}},
       3, 200, static_cast<int>(offsetof(CAbifFaxGroupData, wMemberCount)), static_cast<int>(offsetof(CAbifFaxGroupData, awMember)), ListId::Fax,
       LIST_FUNCTIONS(FaxGroup, CAbifFaxGroupData)},
      {ListId::EMail, QT_TRANSLATE_NOOP("editor::Lists", "E-mail entries"), true, true, ABIF_CAT_EMAIL, TRELLIS_KIND_EMAIL, static_cast<int>(sizeof(CAbifEMailData)), 100,
       {{{"number", QT_TRANSLATE_NOOP("editor::Fields", "Number"), FieldType::Number, PLAIN_FIELD(CAbifEMailData, wNumber)},
         {"name", QT_TRANSLATE_NOOP("editor::Fields", "Name"), FieldType::Text, TEXT_FIELD(CAbifEMailData, szName), UNITS(CAbifEMailData, szName), 32,
          TextRule::DeviceName},
         {"address", QT_TRANSLATE_NOOP("editor::Fields", "E-mail address"), FieldType::Text, TEXT_FIELD(CAbifEMailData, szEMailAddress),
          UNITS(CAbifEMailData, szEMailAddress), 64, TextRule::EMailAddress, true}}},
       3, 0, 0, 0, ListId::EMail, LIST_FUNCTIONS(EMail, CAbifEMailData)},
      {ListId::EMailGroup, QT_TRANSLATE_NOOP("editor::Lists", "E-mail groups"), true, true, ABIF_CAT_EMAIL, TRELLIS_KIND_EMAILGROUP, static_cast<int>(sizeof(CAbifEMailGroupData)), 10,
       {{{"number", QT_TRANSLATE_NOOP("editor::Fields", "Number"), FieldType::Number, PLAIN_FIELD(CAbifEMailGroupData, wNumber)},
         {"name", QT_TRANSLATE_NOOP("editor::Fields", "Name"), FieldType::Text, TEXT_FIELD(CAbifEMailGroupData, szName),
          UNITS(CAbifEMailGroupData, szName), 32},
         {"members", QT_TRANSLATE_NOOP("editor::Fields", "Members"), FieldType::Members, PLAIN_FIELD(CAbifEMailGroupData, awMember)}}},
       3, 10, static_cast<int>(offsetof(CAbifEMailGroupData, wMemberCount)), static_cast<int>(offsetof(CAbifEMailGroupData, awMember)), ListId::EMail,
       LIST_FUNCTIONS(EMailGroup, CAbifEMailGroupData)},
      {ListId::ServerAddress, QT_TRANSLATE_NOOP("editor::Lists", "Server addresses"), true, true, ABIF_CAT_SERVER, TRELLIS_KIND_SERVERADDRESS, static_cast<int>(sizeof(CAbifServerAddressData)), 32,
       {{{"number", QT_TRANSLATE_NOOP("editor::Fields", "Number"), FieldType::Number, PLAIN_FIELD(CAbifServerAddressData, wNumber)},
         {"name", QT_TRANSLATE_NOOP("editor::Fields", "Name"), FieldType::Text, TEXT_FIELD(CAbifServerAddressData, szName),
          UNITS(CAbifServerAddressData, szName), 32},
         {"type", QT_TRANSLATE_NOOP("editor::Fields", "Server type"), FieldType::Byte, PLAIN_FIELD(CAbifServerAddressData, byServerType)},
         {"server", QT_TRANSLATE_NOOP("editor::Fields", "Server"), FieldType::Text, TEXT_FIELD(CAbifServerAddressData, szServerName),
          UNITS(CAbifServerAddressData, szServerName), 64},
         {"port", QT_TRANSLATE_NOOP("editor::Fields", "Port"), FieldType::Word, PLAIN_FIELD(CAbifServerAddressData, wPortNumber)},
         {"detail1", QT_TRANSLATE_NOOP("editor::Fields", "Detail 1"), FieldType::Text, TEXT_FIELD(CAbifServerAddressData, szDetail1),
          UNITS(CAbifServerAddressData, szDetail1), 98, TextRule::Plain, false, false},
         {"detail2", QT_TRANSLATE_NOOP("editor::Fields", "Detail 2"), FieldType::Text, TEXT_FIELD(CAbifServerAddressData, szDetail2),
          UNITS(CAbifServerAddressData, szDetail2), 32, TextRule::Plain, false, false},
         {"detail3", QT_TRANSLATE_NOOP("editor::Fields", "Detail 3"), FieldType::Text, TEXT_FIELD(CAbifServerAddressData, szDetail3),
          UNITS(CAbifServerAddressData, szDetail3), 96, TextRule::Plain, false, false},
         {"detail4", QT_TRANSLATE_NOOP("editor::Fields", "Detail 4"), FieldType::Text, TEXT_FIELD(CAbifServerAddressData, szDetail4),
          UNITS(CAbifServerAddressData, szDetail4), 32, TextRule::Plain, false, false}}},
       9, 0, 0, 0, ListId::ServerAddress, LIST_FUNCTIONS(ServerAddress, CAbifServerAddressData)},
      {ListId::EMailSubject, QT_TRANSLATE_NOOP("editor::Lists", "E-mail subject"), true, false, ABIF_CAT_SUBJECT, TRELLIS_KIND_EMAILSUBJECT, static_cast<int>(sizeof(CAbifEMailSubjectData)), 1,
       {{{"subject", QT_TRANSLATE_NOOP("editor::Fields", "Subject"), FieldType::Text, TEXT_FIELD(CAbifEMailSubjectData, szSubject),
          UNITS(CAbifEMailSubjectData, szSubject), 50}}},
       1, 0, 0, 0, ListId::EMailSubject, LIST_FUNCTIONS(EMailSubject, CAbifEMailSubjectData)},
      {ListId::EMailBody, QT_TRANSLATE_NOOP("editor::Lists", "E-mail body"), true, false, ABIF_CAT_BODY, TRELLIS_KIND_EMAILBODY, static_cast<int>(sizeof(CAbifEMailBodyData)), 1,
       {{{"body", QT_TRANSLATE_NOOP("editor::Fields", "Body"), FieldType::Text, TEXT_FIELD(CAbifEMailBodyData, szBody), UNITS(CAbifEMailBodyData, szBody),
          200, TextRule::Multiline}}},
       1, 0, 0, 0, ListId::EMailBody, LIST_FUNCTIONS(EMailBody, CAbifEMailBodyData)},
      {ListId::PcFax, QT_TRANSLATE_NOOP("editor::Lists", "PC fax entries"), false, true, ABIF_CAT_PCFAX, TRELLIS_KIND_MYFAX, static_cast<int>(sizeof(CAbifMyFaxData)), 500,
       {{{"number", QT_TRANSLATE_NOOP("editor::Fields", "Number"), FieldType::Number, PLAIN_FIELD(CAbifMyFaxData, wNumber)},
         {"name", QT_TRANSLATE_NOOP("editor::Fields", "Name"), FieldType::Text, TEXT_FIELD(CAbifMyFaxData, szName), UNITS(CAbifMyFaxData, szName), 0,
          TextRule::Plain, true},
         {"phone", QT_TRANSLATE_NOOP("editor::Fields", "Fax number"), FieldType::Text, TEXT_FIELD(CAbifMyFaxData, szPhoneNumber),
          UNITS(CAbifMyFaxData, szPhoneNumber), 0, TextRule::Dialable, true},
         {"company", QT_TRANSLATE_NOOP("editor::Fields", "Company"), FieldType::Text, TEXT_FIELD(CAbifMyFaxData, szCompanyName),
          UNITS(CAbifMyFaxData, szCompanyName), 0},
         {"note", QT_TRANSLATE_NOOP("editor::Fields", "Note"), FieldType::Text, TEXT_FIELD(CAbifMyFaxData, szNote), UNITS(CAbifMyFaxData, szNote), 0,
          TextRule::Multiline, false, false},
         {"mode", QT_TRANSLATE_NOOP("editor::Fields", "Communication mode"), FieldType::Byte, PLAIN_FIELD(CAbifMyFaxData, byCommMode), 0, 0,
          TextRule::Plain, false, false},
         {"registered", QT_TRANSLATE_NOOP("editor::Fields", "Registered"), FieldType::Time, PLAIN_FIELD(CAbifMyFaxData, tRegistered), 0, 0,
          TextRule::Plain, false, false},
         {"optional", QT_TRANSLATE_NOOP("editor::Fields", "Further text"), FieldType::Text, TEXT_FIELD(CAbifMyFaxData, szOptional),
          UNITS(CAbifMyFaxData, szOptional), 0, TextRule::Plain, false, false}}},
       8, 0, 0, 0, ListId::PcFax, LIST_FUNCTIONS(MyFax, CAbifMyFaxData)},
      {ListId::PcFaxGroup, QT_TRANSLATE_NOOP("editor::Lists", "PC fax groups"), false, true, ABIF_CAT_PCFAX, TRELLIS_KIND_MYFAXGROUP, static_cast<int>(sizeof(CAbifMyFaxGroupData)), 500,
       {{{"number", QT_TRANSLATE_NOOP("editor::Fields", "Number"), FieldType::Number, PLAIN_FIELD(CAbifMyFaxGroupData, wNumber)},
         {"name", QT_TRANSLATE_NOOP("editor::Fields", "Name"), FieldType::Text, TEXT_FIELD(CAbifMyFaxGroupData, szName),
          UNITS(CAbifMyFaxGroupData, szName), 0, TextRule::Plain, true},
         {"members", QT_TRANSLATE_NOOP("editor::Fields", "Members"), FieldType::Members, PLAIN_FIELD(CAbifMyFaxGroupData, awMember)},
         {"registered", QT_TRANSLATE_NOOP("editor::Fields", "Registered"), FieldType::Time, PLAIN_FIELD(CAbifMyFaxGroupData, tRegistered), 0, 0,
          TextRule::Plain, false, false}}},
       4, 30, static_cast<int>(offsetof(CAbifMyFaxGroupData, wMemberCount)), static_cast<int>(offsetof(CAbifMyFaxGroupData, awMember)), ListId::PcFax,
       LIST_FUNCTIONS(MyFaxGroup, CAbifMyFaxGroupData)},
  }});
  // clang-format on
  return table;
}

// Puts the number together from its highest byte down. The bytes 34 12 (hex) at size 2 give 0x12
// first, then 0x12 << 8 | 0x34 = 0x1234. `size` may be 8 at most, the width of the result. Going
// byte by byte, the offset needs no alignment.
uint64_t ReadLe(const Record& r, int offset, int size) {
  uint64_t v = 0;
  // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise widen
  // to a negative number and set the bits above it.
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(r[offset + i]);
  return v;
}

// The reverse of ReadLe, lowest byte first. Bits beyond `size` bytes are dropped without notice:
// 70000 (0x11170) written to two bytes reads back as 0x1170, which is 4464. Range checks therefore
// belong before the call.
void WriteLe(Record& r, int offset, int size, uint64_t v) {
  for (int i = 0; i < size; ++i) {
    // Writing through a non-const QByteArray detaches it first, so other copies of the record keep
    // their bytes.
    r[offset + i] = static_cast<char>(v & 0xFF);
    v >>= 8;
  }
}

}  // namespace

// The list's value is its row number, so the rows of the table must stand in the order of ListId.
// The reference stays valid, because the table is a static that is not changed after it is built.
const ListSpec& Spec(ListId id) { return Table()[static_cast<size_t>(Index(id))]; }

// Searches the group rows for the one whose members come from `entries`: Fax gives the FaxGroup
// row. A list that no group draws on, such as ServerAddress, gives null, and so does a group list
// itself.
const ListSpec* GroupListOf(ListId entries) {
  for (const ListSpec& s : Table()) {
    // The IsGroup test is needed because entry lists carry themselves as memberList; without it
    // Fax would find its own row.
    if (s.IsGroup() && s.memberList == entries) return &s;
  }
  return nullptr;
}

// A linear search over at most nine fields. The result points into this ListSpec and is null for a
// key the list lacks, such as "phone" in the e-mail entries, so dereference it unchecked only with
// a key known to be in the list.
const FieldSpec* ListSpec::Field(const char* key) const {
  for (int i = 0; i < fieldCount; ++i) {
    if (std::strcmp(fields[static_cast<size_t>(i)].key, key) == 0) return &fields[static_cast<size_t>(i)];
  }
  return nullptr;
}

// Takes the first text field in table order: "name" where there is one, "subject" or "body" for
// the two lists of a single text. Moving another text ahead of the name in the table would change
// the result.
const FieldSpec& ListSpec::NameField() const {
  for (int i = 0; i < fieldCount; ++i) {
    if (fields[static_cast<size_t>(i)].type == FieldType::Text) return fields[static_cast<size_t>(i)];
  }
  // The nine lists all have a text field; this covers a list added without one.
  return fields[0];
}

// Zero bytes read back through the accessors as number 0, empty texts and a group without members.
Record NewRecord(ListId id) { return Record(Spec(id).recordSize, '\0'); }

// The field's size decides how much is read: one byte for a Byte field, two for a Word.
uint64_t GetUnsigned(const Record& r, const FieldSpec& f) { return ReadLe(r, f.offset, f.size); }

// A value too large for the field loses its upper bits, as in WriteLe.
void SetUnsigned(Record& r, const FieldSpec& f, uint64_t value) { WriteLe(r, f.offset, f.size, value); }

// Takes eight bytes whatever f.size says. The cast back to signed keeps times before 1970: eight
// bytes of 0xFF give -1, one second before the epoch.
int64_t GetTime(const Record& r, const FieldSpec& f) { return static_cast<int64_t>(ReadLe(r, f.offset, 8)); }

void SetTime(Record& r, const FieldSpec& f, int64_t value) { WriteLe(r, f.offset, 8, static_cast<uint64_t>(value)); }

// Reads up to the field's full size rather than maxUnits, so a text longer than the editor would
// write is still shown whole.
QString GetText(const Record& r, const FieldSpec& f) {
  const int units = f.size / 2;
  QString s;
  s.reserve(units);
  for (int i = 0; i < units; ++i) {
    const auto c = static_cast<char16_t>(ReadLe(r, f.offset + 2 * i, 2));
    // A field filled to its last unit has no end mark; the loop's bound ends the text there.
    if (c == 0) break;
    s.append(QChar(c));
  }
  return s;
}

// Walks the whole field, not just the text, so the rest of a longer earlier text is wiped with
// zeros. An end mark remains as long as maxUnits is below the field's units, as UNITS makes it.
// With maxUnits 31, a text of 40 units keeps its first 31.
void SetText(Record& r, const FieldSpec& f, const QString& text) {
  const int units = f.size / 2;
  const int n = std::min<int>(static_cast<int>(text.size()), f.maxUnits);
  for (int i = 0; i < units; ++i) WriteLe(r, f.offset + 2 * i, 2, i < n ? text[i].unicode() : 0);
}

// Members come in the order stored, repeats included. A list that is no group has capacity 0 and
// gives an empty list.
QList<uint16_t> GetMembers(const Record& r, const ListSpec& list) {
  QList<uint16_t> out;
  // The stored count is not relied on: a fax group has room for 200 numbers, so a count of 5000
  // reads 200 and stays inside the array.
  const int count = std::min<int>(static_cast<int>(ReadLe(r, list.countOffset, 2)), list.memberCapacity);
  for (int i = 0; i < count; ++i) out.append(static_cast<uint16_t>(ReadLe(r, list.membersOffset + 2 * i, 2)));
  return out;
}

// For group lists only: elsewhere countOffset is 0, and the count would be written over the
// record's first two bytes. Members beyond the capacity are dropped from the end.
void SetMembers(Record& r, const ListSpec& list, const QList<uint16_t>& members) {
  const int count = std::min<int>(static_cast<int>(members.size()), list.memberCapacity);
  // The count written is the one after the cut, so it matches the numbers stored below.
  WriteLe(r, list.countOffset, 2, static_cast<uint64_t>(count));
  // Unused places are set to 0, so no member of a larger earlier group stays behind in the record.
  for (int i = 0; i < list.memberCapacity; ++i) WriteLe(r, list.membersOffset + 2 * i, 2, i < count ? members[i] : 0);
}

// Reads the first two bytes without looking up the field, so a numbered record must begin with its
// number.
uint16_t NumberOf(const Record& r, const ListSpec& list) {
  return list.hasNumber ? static_cast<uint16_t>(ReadLe(r, 0, 2)) : 0;
}

void SetNumber(Record& r, const ListSpec& list, uint16_t number) {
  // Subject and body have no number at offset 0, so the call leaves them untouched.
  if (list.hasNumber) WriteLe(r, 0, 2, number);
}

// Compares field by field instead of the raw bytes, which could differ after a text's end or in
// unused member places. The number is a field too: two entries alike but for their numbers are not
// the same. Fields hidden from the table view count as well.
bool SameContent(const ListSpec& list, const Record& a, const Record& b) {
  for (int i = 0; i < list.fieldCount; ++i) {
    const FieldSpec& f = list.fields[static_cast<size_t>(i)];
    switch (f.type) {
      case FieldType::Text:
        if (GetText(a, f) != GetText(b, f)) return false;
        break;
      case FieldType::Members: {
        // The lists are copies, so sorting them leaves the records as they are. 3, 1 equals 1, 3,
        // but 1, 1, 3 differs from 1, 3, as repeats are kept.
        QList<uint16_t> ma = GetMembers(a, list), mb = GetMembers(b, list);
        std::sort(ma.begin(), ma.end());
        std::sort(mb.begin(), mb.end());
        if (ma != mb) return false;
        break;
      }
      case FieldType::Time:
        if (GetTime(a, f) != GetTime(b, f)) return false;
        break;
      // Number, Byte and Word.
      default:
        if (GetUnsigned(a, f) != GetUnsigned(b, f)) return false;
    }
  }
  return true;
}

}  // namespace editor
