// The nine lists of an address book as the editor sees them: one table that
// names each list (its accessible name is what a person and a screen reader
// meet), its fields with their places in the packed record and their
// limits, and the library functions that count, read and add its records.
// The model, the form, the checks and the comparisons all walk this table,
// so a field is described once.
#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace editor {

enum class ListId : int {
  Fax = 0,
  FaxGroup,
  EMail,
  EMailGroup,
  ServerAddress,
  EMailSubject,
  EMailBody,
  PcFax,
  PcFaxGroup,
};
constexpr int kListCount = 9;
constexpr int Index(ListId id) { return static_cast<int>(id); }
constexpr ListId ListAt(int index) { return static_cast<ListId>(index); }

enum class FieldType {
  Number,   // the entry number: a slot of the list
  Byte,     // 0 to 255
  Word,     // 0 to 65535
  Time,     // seconds since 1970, signed 64 bits
  Text,     // UTF-16 in the record
  Members,  // the group's member count and member numbers
};

// What a text may hold beyond its length.
enum class TextRule {
  Plain,         // no control characters
  Multiline,     // line breaks and tabs too
  DeviceName,    // printable ASCII: what the device's panel shows
  Dialable,      // 0-9 * # : = -
  EMailAddress,  // A-Z a-z 0-9 @ . - _
};

// The limits, characters and required texts of the text fields come from
// the library's one table of field rules (companion.h); the table here
// says where each field is and how the editor shows it.
struct FieldSpec {
  const char* key;    // stable name, used by tests and settings
  const char* label;  // for people, translated in the editor's context
  FieldType type;
  int offset;  // in the packed record
  int size;    // bytes in the record (text: the whole field)
  // Texts: the most UTF-16 units the record keeps, and for device records
  // the most UTF-8 bytes the device's field takes (0: not a device field).
  int maxUnits = 0;
  int maxDeviceBytes = 0;
  TextRule rule = TextRule::Plain;
  bool required = false;      // an empty text cannot be written
  bool inTable = true;        // shown as a column of the list's table
  uint32_t libraryField = 0;  // TRELLIS_FIELD_* of a text field
};

struct ListSpec {
  ListId id;
  const char* name;      // accessible name: "Fax entries"
  bool device;           // kept by the device (else the PC-fax file)
  bool hasNumber;        // subject and body have none
  uint32_t category;     // ABIF_CAT_ bit of the list
  uint32_t libraryKind;  // TRELLIS_KIND_*
  int recordSize;
  int defaultLimit;  // the library's default limit of the list
  std::array<FieldSpec, 9> fields;
  int fieldCount;
  // Groups: how many members the record holds, where the count and the
  // numbers are, and the list whose entries they name.
  int memberCapacity = 0;
  int countOffset = 0;
  int membersOffset = 0;
  ListId memberList = ListId::Fax;
  // The library's functions for the list.
  uint32_t (*count)(void* book);
  uint32_t (*getAt)(void* book, int32_t index, void* record);
  uint32_t (*add)(void* book, int32_t count, const void* records);
  uint32_t (*setLimit)(void* book, int32_t limit);

  bool IsGroup() const { return memberCapacity > 0; }
  const FieldSpec* Field(const char* key) const;
  const FieldSpec& NameField() const;  // the list's name (or its one text)
};

const ListSpec& Spec(ListId id);
// The list of this book kind whose entries a group names, or whose groups
// name its entries (Fax <-> FaxGroup ...); null for the others.
const ListSpec* GroupListOf(ListId entries);

// A record is its packed bytes, copied whole, as the library hands it out.
using Record = QByteArray;

Record NewRecord(ListId id);                                // all zero, of the list's size
uint64_t GetUnsigned(const Record& r, const FieldSpec& f);  // number, byte, word
void SetUnsigned(Record& r, const FieldSpec& f, uint64_t value);
int64_t GetTime(const Record& r, const FieldSpec& f);
void SetTime(Record& r, const FieldSpec& f, int64_t value);
QString GetText(const Record& r, const FieldSpec& f);              // up to the end mark or the field's end
void SetText(Record& r, const FieldSpec& f, const QString& text);  // cut to maxUnits, NUL-padded
QList<uint16_t> GetMembers(const Record& r, const ListSpec& list);
void SetMembers(Record& r, const ListSpec& list, const QList<uint16_t>& members);
uint16_t NumberOf(const Record& r, const ListSpec& list);  // 0 for lists without a number
void SetNumber(Record& r, const ListSpec& list, uint16_t number);

// Equal in every field that counts: texts up to their end, members as a
// set in any order; bytes after a text's end do not count.
bool SameContent(const ListSpec& list, const Record& a, const Record& b);

}  // namespace editor
