// The nine record kinds of an address book as the trellis command sees them:
// one table that names each kind's JSON list, its fields with their places in
// the packed record and their limits, and the C functions that count, read
// and add its records. Reading and writing JSON, printing tables and
// comparing books all walk this table, so a field is described once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class FieldType {
  number,   // the entry number: 1 to 65535
  byte,     // 0 to 255
  word,     // 0 to 65535
  time,     // seconds since 1970, signed 64 bits
  text,     // UTF-16 in the record
  members,  // the group's member count and member numbers
};

struct Field {
  const char* key;  // in JSON
  FieldType type;
  size_t offset;  // in the packed record
  size_t size;    // bytes in the record (text: the whole field)
  // Texts: their rule in the library's table of fields (TRELLIS_FIELD_*),
  // and from it the most UTF-16 units the record keeps (one less than the
  // field unless the device fills the field without an end mark) and, for
  // device records, the most UTF-8 bytes the device's field takes.
  uint32_t rule = 0;
  size_t maxUnits = 0;
  size_t maxDeviceBytes = 0;
  bool multiline = false;  // a text that may hold line breaks and tabs
  bool optional = false;   // may be left out of JSON
};

struct Kind {
  const char* key;    // the JSON list: "fax", "fax_groups", ...
  const char* title;  // the table's heading: "Fax entries"
  uint32_t id;        // TRELLIS_KIND_*
  uint32_t category;  // ABIF_CAT_ bit
  bool device;        // a list the device keeps (else the PC-fax file)
  bool scalar;        // subject and body: one text or null, no list
  size_t recordSize;
  std::vector<Field> fields;  // the number first, where there is one
  // Groups: how many members the record holds, where the count and the
  // numbers are, and the list whose entries they name.
  int memberCapacity = 0;
  size_t countOffset = 0;
  const char* memberList = nullptr;
  uint32_t (*count)(void* book);
  uint32_t (*getAt)(void* book, int32_t index, void* record);
  uint32_t (*add)(void* book, int32_t count, const void* records);
};

// In the kind order of an address book.
const std::vector<Kind>& Kinds();
const Kind* FindKind(std::string_view key);
const Field* FindField(const Kind& kind, std::string_view key);

// The device categories, each with the lists it is made of, in the order the
// device writes them.
struct Category {
  const char* name;  // "email", "fax", "servers", "subject", "body"
  uint32_t bit;
  std::vector<const Kind*> kinds;
};
const std::vector<Category>& DeviceCategories();

// One record as bytes; the packed structs are only ever copied.
using Record = std::vector<uint8_t>;

Record NewRecord(const Kind& kind);  // all zero
std::vector<Record> RecordsOf(void* book, const Kind& kind);
uint32_t AddRecord(void* book, const Kind& kind, const Record& record);

// Field accessors.
uint64_t GetUnsigned(const Record& r, const Field& f);  // number, byte, word
void SetUnsigned(Record& r, const Field& f, uint64_t value);
int64_t GetTime(const Record& r, const Field& f);
void SetTime(Record& r, const Field& f, int64_t value);
std::u16string GetText(const Record& r, const Field& f);  // up to the end mark or the field's end
void SetText(Record& r, const Field& f, std::u16string_view text);
std::vector<uint16_t> GetMembers(const Record& r, const Kind& kind);
void SetMembers(Record& r, const Kind& kind, const std::vector<uint16_t>& members);
uint16_t NumberOf(const Record& r, const Kind& kind);  // 0 for kinds without a number

}  // namespace cli
