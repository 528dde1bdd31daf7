// Contacts as MAPI properties: the tags the address sources read, the value
// of one property, and arrays of them. Both readers (vCard files and the
// Thunderbird address book) describe contacts this way, so the import logic
// above them reads the same properties whatever the contact came from.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trellis {

// Property types (low 16 bits of a tag).
constexpr uint32_t PT_LONG = 0x0003;
constexpr uint32_t PT_ERROR = 0x000A;
constexpr uint32_t PT_BOOLEAN = 0x000B;
constexpr uint32_t PT_STRING8 = 0x001E;
constexpr uint32_t PT_UNICODE = 0x001F;
constexpr uint32_t PT_SYSTIME = 0x0040;
constexpr uint32_t PT_BINARY = 0x0102;
constexpr uint32_t PT_MV_STRING8 = 0x101E;
constexpr uint32_t PT_MV_UNICODE = 0x101F;

constexpr uint32_t PROP_TYPE(uint32_t tag) { return tag & 0xFFFF; }
constexpr uint32_t PROP_ID(uint32_t tag) { return tag >> 16; }
constexpr uint32_t PROP_TAG(uint32_t type, uint32_t id) { return (id << 16) | type; }
constexpr uint32_t CHANGE_PROP_TYPE(uint32_t tag, uint32_t type) { return (tag & 0xFFFF0000u) | type; }

// The tags, in their wide-string forms where they hold text.
constexpr uint32_t PR_ENTRYID = PROP_TAG(PT_BINARY, 0x0FFF);
constexpr uint32_t PR_OBJECT_TYPE = PROP_TAG(PT_LONG, 0x0FFE);
constexpr uint32_t PR_RECORD_KEY = PROP_TAG(PT_BINARY, 0x0FF9);
constexpr uint32_t PR_NORMALIZED_SUBJECT = PROP_TAG(PT_UNICODE, 0x0E1D);
constexpr uint32_t PR_DISPLAY_NAME = PROP_TAG(PT_UNICODE, 0x3001);
constexpr uint32_t PR_ADDRTYPE = PROP_TAG(PT_UNICODE, 0x3002);
constexpr uint32_t PR_EMAIL_ADDRESS = PROP_TAG(PT_UNICODE, 0x3003);
constexpr uint32_t PR_COMMENT = PROP_TAG(PT_UNICODE, 0x3004);
constexpr uint32_t PR_LAST_MODIFICATION_TIME = PROP_TAG(PT_SYSTIME, 0x3008);
constexpr uint32_t PR_SEARCH_KEY = PROP_TAG(PT_BINARY, 0x300B);
constexpr uint32_t PR_DISPLAY_TYPE = PROP_TAG(PT_LONG, 0x3900);
constexpr uint32_t PR_GIVEN_NAME = PROP_TAG(PT_UNICODE, 0x3A06);
constexpr uint32_t PR_SURNAME = PROP_TAG(PT_UNICODE, 0x3A11);
constexpr uint32_t PR_ORIGINAL_ENTRYID = PROP_TAG(PT_BINARY, 0x3A12);
constexpr uint32_t PR_ORIGINAL_DISPLAY_NAME = PROP_TAG(PT_UNICODE, 0x3A13);
constexpr uint32_t PR_COMPANY_NAME = PROP_TAG(PT_UNICODE, 0x3A16);
constexpr uint32_t PR_TITLE = PROP_TAG(PT_UNICODE, 0x3A17);
constexpr uint32_t PR_TRANSMITABLE_DISPLAY_NAME = PROP_TAG(PT_UNICODE, 0x3A20);
constexpr uint32_t PR_PRIMARY_FAX_NUMBER = PROP_TAG(PT_UNICODE, 0x3A23);
constexpr uint32_t PR_BUSINESS_FAX_NUMBER = PROP_TAG(PT_UNICODE, 0x3A24);
constexpr uint32_t PR_HOME_FAX_NUMBER = PROP_TAG(PT_UNICODE, 0x3A25);
constexpr uint32_t PR_COUNTRY = PROP_TAG(PT_UNICODE, 0x3A26);
constexpr uint32_t PR_LOCALITY = PROP_TAG(PT_UNICODE, 0x3A27);
constexpr uint32_t PR_STATE_OR_PROVINCE = PROP_TAG(PT_UNICODE, 0x3A28);
constexpr uint32_t PR_SEND_RICH_INFO = PROP_TAG(PT_BOOLEAN, 0x3A40);
constexpr uint32_t PR_CONTACT_ADDRTYPES = PROP_TAG(PT_MV_UNICODE, 0x3A54);
constexpr uint32_t PR_CONTACT_DEFAULT_ADDRESS_INDEX = PROP_TAG(PT_LONG, 0x3A55);
constexpr uint32_t PR_CONTACT_EMAIL_ADDRESSES = PROP_TAG(PT_MV_UNICODE, 0x3A56);

// Object types of PR_OBJECT_TYPE.
constexpr int32_t MAPI_MAILUSER = 6;
constexpr int32_t MAPI_DISTLIST = 8;
// Display types of PR_DISPLAY_TYPE.
constexpr int32_t DT_MAILUSER = 0;
constexpr int32_t DT_DISTLIST = 1;

// One property. Which member holds the value follows the tag's type:
// PT_LONG, PT_BOOLEAN and PT_ERROR (the error code) `l`; PT_SYSTIME `ft`
// (100-ns intervals since 1601); PT_STRING8 and PT_BINARY `bin`;
// PT_UNICODE `str`; PT_MV_STRING8 `mvBin`; PT_MV_UNICODE `mvStr`.
struct SPropValue {
  uint32_t ulPropTag = 0;
  int32_t l = 0;
  int64_t ft = 0;
  std::string bin;
  std::u16string str;
  std::vector<std::string> mvBin;
  std::vector<std::u16string> mvStr;

  static SPropValue Long(uint32_t tag, int32_t value);
  static SPropValue Text(uint32_t tag, std::u16string value);
  static SPropValue Binary(uint32_t tag, std::string value);
  static SPropValue TextList(uint32_t tag, std::vector<std::u16string> values);
  static SPropValue Error(uint32_t tag, int32_t scode);
};

using CPropArray = std::vector<SPropValue>;

// The value of `tag` in `props`, or null. A property that holds an error
// value counts as absent.
const SPropValue* FindProp(std::span<const SPropValue> props, uint32_t tag);
// The text of a wide-string property, or null when it is absent.
const std::u16string* FindText(std::span<const SPropValue> props, uint32_t tag);
// The list of a multi-valued wide-string property, or null.
const std::vector<std::u16string>* FindTextList(std::span<const SPropValue> props, uint32_t tag);

// Name of a tag for the diagnostic log ("PR_DISPLAY_NAME"), the same for the
// 8-bit and the wide form of a text tag; "---" for tags without one.
const char* PropTagName(uint32_t tag);

}  // namespace trellis
