// The one table of the records' text fields: where each lies in its record,
// how long a text may be in the address book file (UTF-16 units) or in the
// device's field (UTF-8 bytes), which characters the device or the file
// takes, and the content rules under which the import makes entries from
// outside data. The device's packets, the import's checks and the callers
// of the companion interface all read it, so a limit is written down once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "trellis/companion.h"
#include "trellis/core/records.h"

namespace trellis {

struct CFieldRule {
  Kind kind;
  uint32_t field;        // TRELLIS_FIELD_*
  size_t offset;         // in the record
  size_t units;          // of the record's array, end mark included
  size_t maxUnits;       // the longest text in units
  size_t maxBytes;       // device fields: the longest text in UTF-8 bytes; 0 for file fields
  uint32_t writeChars;   // TRELLIS_CHARS_*: what the device or the file takes
  uint32_t importChars;  // TRELLIS_CHARS_*: what the import requires
  bool importRequired;   // the import leaves out an entry without it
  const char16_t* title;

  bool IsDevice() const { return maxBytes != 0; }
  TextField Of(const void* record) const {
    return TextField{static_cast<const unsigned char*>(record) + offset, units};
  }
  MutableTextField Of(void* record) const {
    return MutableTextField{static_cast<unsigned char*>(record) + offset, units};
  }
};

namespace field_rules_detail {

// A text of the PC-fax address book file: any text the field's units hold.
#define TRELLIS_FILE_TEXT(Rec, K, F, member, write, import, required, title)                                   \
  CFieldRule {                                                                                                 \
    Kind::K, F, offsetof(Rec, member), sizeof(Rec::member) / 2, sizeof(Rec::member) / 2 - 1, 0, write, import, \
        required, title                                                                                        \
  }
// A text of the device: the record keeps `maxUnits`, the device `bytes` of
// UTF-8 in its field.
#define TRELLIS_DEVICE_TEXT(Rec, K, F, member, maxUnits, bytes, write, import, required, title)                 \
  CFieldRule {                                                                                                  \
    Kind::K, F, offsetof(Rec, member), sizeof(Rec::member) / 2, maxUnits, bytes, write, import, required, title \
  }

inline constexpr CFieldRule kRules[] = {
    TRELLIS_FILE_TEXT(CAbifMyFaxData, MyFax, TRELLIS_FIELD_NAME, szName, TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ANY, true,
                      u"name"),
    TRELLIS_FILE_TEXT(CAbifMyFaxData, MyFax, TRELLIS_FIELD_PHONE_NUMBER, szPhoneNumber, TRELLIS_CHARS_TEXT,
                      TRELLIS_CHARS_DIALABLE, true, u"fax number"),
    TRELLIS_FILE_TEXT(CAbifMyFaxData, MyFax, TRELLIS_FIELD_COMPANY_NAME, szCompanyName, TRELLIS_CHARS_TEXT,
                      TRELLIS_CHARS_ANY, false, u"company name"),
    TRELLIS_FILE_TEXT(CAbifMyFaxData, MyFax, TRELLIS_FIELD_NOTE, szNote, TRELLIS_CHARS_MULTILINE, TRELLIS_CHARS_ANY,
                      false, u"note"),
    TRELLIS_FILE_TEXT(CAbifMyFaxData, MyFax, TRELLIS_FIELD_OPTIONAL, szOptional, TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ANY,
                      false, u"further text"),
    TRELLIS_FILE_TEXT(CAbifMyFaxGroupData, MyFaxGroup, TRELLIS_FIELD_NAME, szName, TRELLIS_CHARS_TEXT,
                      TRELLIS_CHARS_ANY, false, u"group name"),
    // The device shows the names of its entries in printable ASCII only, and
    // dials only what a fax number may hold. Its entries need no name of
    // their own: the readers of outside data ask for one before they make a
    // record.
    TRELLIS_DEVICE_TEXT(CAbifFaxData, Fax, TRELLIS_FIELD_NAME, szName, 32, 32, TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ASCII,
                        false, u"name"),
    TRELLIS_DEVICE_TEXT(CAbifFaxData, Fax, TRELLIS_FIELD_PHONE_NUMBER, szPhoneNumber, 50, 50, TRELLIS_CHARS_DIALABLE,
                        TRELLIS_CHARS_DIALABLE, true, u"fax number"),
    TRELLIS_DEVICE_TEXT(CAbifFaxGroupData, FaxGroup, TRELLIS_FIELD_NAME, szName, 32, 32, TRELLIS_CHARS_TEXT,
                        TRELLIS_CHARS_ANY, false, u"group name"),
    TRELLIS_DEVICE_TEXT(CAbifEMailData, EMail, TRELLIS_FIELD_NAME, szName, 32, 32, TRELLIS_CHARS_TEXT,
                        TRELLIS_CHARS_ASCII, false, u"name"),
    TRELLIS_DEVICE_TEXT(CAbifEMailData, EMail, TRELLIS_FIELD_EMAIL_ADDRESS, szEMailAddress, 64, 64, TRELLIS_CHARS_EMAIL,
                        TRELLIS_CHARS_EMAIL, true, u"e-mail address"),
    TRELLIS_DEVICE_TEXT(CAbifEMailGroupData, EMailGroup, TRELLIS_FIELD_NAME, szName, 32, 32, TRELLIS_CHARS_TEXT,
                        TRELLIS_CHARS_ANY, false, u"group name"),
    TRELLIS_DEVICE_TEXT(CAbifServerAddressData, ServerAddress, TRELLIS_FIELD_NAME, szName, 32, 32, TRELLIS_CHARS_TEXT,
                        TRELLIS_CHARS_ANY, false, u"name"),
    TRELLIS_DEVICE_TEXT(CAbifServerAddressData, ServerAddress, TRELLIS_FIELD_SERVER_NAME, szServerName, 64, 64,
                        TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ANY, false, u"server name"),
    // The first further text may fill its device field without an end mark,
    // and its record field too.
    TRELLIS_DEVICE_TEXT(CAbifServerAddressData, ServerAddress, TRELLIS_FIELD_DETAIL1, szDetail1, 98, 98,
                        TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ANY, false, u"first further text"),
    TRELLIS_DEVICE_TEXT(CAbifServerAddressData, ServerAddress, TRELLIS_FIELD_DETAIL2, szDetail2, 32, 32,
                        TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ANY, false, u"second further text"),
    TRELLIS_DEVICE_TEXT(CAbifServerAddressData, ServerAddress, TRELLIS_FIELD_DETAIL3, szDetail3, 96, 96,
                        TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ANY, false, u"third further text"),
    TRELLIS_DEVICE_TEXT(CAbifServerAddressData, ServerAddress, TRELLIS_FIELD_DETAIL4, szDetail4, 32, 32,
                        TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ANY, false, u"fourth further text"),
    TRELLIS_DEVICE_TEXT(CAbifEMailSubjectData, EMailSubject, TRELLIS_FIELD_SUBJECT, szSubject, 50, 50,
                        TRELLIS_CHARS_TEXT, TRELLIS_CHARS_ANY, false, u"subject"),
    TRELLIS_DEVICE_TEXT(CAbifEMailBodyData, EMailBody, TRELLIS_FIELD_BODY, szBody, 200, 200, TRELLIS_CHARS_MULTILINE,
                        TRELLIS_CHARS_ANY, false, u"body"),
};

#undef TRELLIS_FILE_TEXT
#undef TRELLIS_DEVICE_TEXT

}  // namespace field_rules_detail

// Every rule, in kind order and within a kind in the record's order.
constexpr std::span<const CFieldRule> FieldRules() { return field_rules_detail::kRules; }

// Where the rule of a field of a kind stands in the table, or kNoFieldRule
// when the kind has no such field. (An index rather than a pointer: the
// compilers' checks of null pointers in sanitizer builds would keep the
// search from running at compile time.)
constexpr size_t kNoFieldRule = static_cast<size_t>(-1);
constexpr size_t FindFieldRuleIndex(Kind kind, uint32_t field) {
  for (size_t i = 0; i < std::size(field_rules_detail::kRules); ++i) {
    if (field_rules_detail::kRules[i].kind == kind && field_rules_detail::kRules[i].field == field) return i;
  }
  return kNoFieldRule;
}

// The rule of a field of a kind, or null when the kind has no such field.
inline const CFieldRule* FindFieldRule(Kind kind, uint32_t field) {
  const size_t i = FindFieldRuleIndex(kind, field);
  return i == kNoFieldRule ? nullptr : &field_rules_detail::kRules[i];
}

// For the constants of code that works on one known field: fails to
// compile when the field does not exist.
consteval const CFieldRule& FieldRule(Kind kind, uint32_t field) {
  const size_t i = FindFieldRuleIndex(kind, field);
  if (i == kNoFieldRule) throw "no such field";
  return field_rules_detail::kRules[i];
}

// What a check found: the reason (TRELLIS_REASON_NONE when the text
// passes) and the first unit at fault (-1: the whole text).
struct CTextVerdict {
  uint32_t reason = TRELLIS_REASON_NONE;
  int32_t position = -1;
  explicit operator bool() const { return reason != TRELLIS_REASON_NONE; }
};

// Whether `c` belongs to the class (TRELLIS_CHARS_*).
bool IsInCharClass(uint32_t charClass, char16_t c);

// The reason a text breaking a class gives for a field: the fax number's,
// the address's, a device name's.
uint32_t CharClassReason(uint32_t charClass);

// One text against a field's rule for a purpose (TRELLIS_CHECK_*).
CTextVerdict CheckText(const CFieldRule& rule, uint32_t purpose, std::u16string_view text);

// The text of a field of a record, as far as its end mark.
std::u16string FieldText(const CFieldRule& rule, const void* record);

// Every text field of a record of `kind` in the record's order; `field`
// receives the field at fault (0 when none).
CTextVerdict CheckRecordTexts(Kind kind, uint32_t purpose, const void* record, uint32_t* field);

// The English text of a reason, or null.
const char16_t* ReasonText(uint32_t reason);
// The same in UTF-8, for the log and the command's older report.
const char* ReasonTextUtf8(uint32_t reason);

}  // namespace trellis
