#include "trellis/sources/mapi_props.h"

namespace trellis {

SPropValue SPropValue::Long(uint32_t tag, int32_t value) {
  SPropValue v;
  v.ulPropTag = tag;
  v.l = value;
  return v;
}

SPropValue SPropValue::Text(uint32_t tag, std::u16string value) {
  SPropValue v;
  v.ulPropTag = tag;
  v.str = std::move(value);
  return v;
}

SPropValue SPropValue::Binary(uint32_t tag, std::string value) {
  SPropValue v;
  v.ulPropTag = tag;
  v.bin = std::move(value);
  return v;
}

SPropValue SPropValue::TextList(uint32_t tag, std::vector<std::u16string> values) {
  SPropValue v;
  v.ulPropTag = tag;
  v.mvStr = std::move(values);
  return v;
}

SPropValue SPropValue::Error(uint32_t tag, int32_t scode) {
  SPropValue v;
  v.ulPropTag = CHANGE_PROP_TYPE(tag, PT_ERROR);
  v.l = scode;
  return v;
}

const SPropValue* FindProp(std::span<const SPropValue> props, uint32_t tag) {
  for (const SPropValue& v : props) {
    if (v.ulPropTag == tag) return &v;
  }
  return nullptr;
}

const std::u16string* FindText(std::span<const SPropValue> props, uint32_t tag) {
  const SPropValue* v = FindProp(props, tag);
  return v != nullptr && PROP_TYPE(tag) == PT_UNICODE ? &v->str : nullptr;
}

const std::vector<std::u16string>* FindTextList(std::span<const SPropValue> props, uint32_t tag) {
  const SPropValue* v = FindProp(props, tag);
  return v != nullptr && PROP_TYPE(tag) == PT_MV_UNICODE ? &v->mvStr : nullptr;
}

namespace {

struct TagName {
  uint32_t tag;
  const char* name;
};

constexpr TagName kNames[] = {
    {PR_ENTRYID, "PR_ENTRYID"},
    {PR_OBJECT_TYPE, "PR_OBJECT_TYPE"},
    {PR_RECORD_KEY, "PR_RECORD_KEY"},
    {PR_NORMALIZED_SUBJECT, "PR_NORMALIZED_SUBJECT"},
    {PR_DISPLAY_NAME, "PR_DISPLAY_NAME"},
    {PR_ADDRTYPE, "PR_ADDRTYPE"},
    {PR_EMAIL_ADDRESS, "PR_EMAIL_ADDRESS"},
    {PR_LAST_MODIFICATION_TIME, "PR_LAST_MODIFICATION_TIME"},
    {PR_SEARCH_KEY, "PR_SEARCH_KEY"},
    {PR_DISPLAY_TYPE, "PR_DISPLAY_TYPE"},
    {PR_GIVEN_NAME, "PR_GIVEN_NAME"},
    {PR_SURNAME, "PR_SURNAME"},
    {PR_ORIGINAL_ENTRYID, "PR_ORIGINAL_ENTRYID"},
    {PR_ORIGINAL_DISPLAY_NAME, "PR_ORIGINAL_DISPLAY_NAME"},
    {PR_COMPANY_NAME, "PR_COMPANY_NAME"},
    {PR_TITLE, "PR_TITLE"},
    {PR_TRANSMITABLE_DISPLAY_NAME, "PR_TRANSMITABLE_DISPLAY_NAME"},
    {PR_BUSINESS_FAX_NUMBER, "PR_BUSINESS_FAX_NUMBER"},
    {PR_HOME_FAX_NUMBER, "PR_HOME_FAX_NUMBER"},
    {PR_COUNTRY, "PR_COUNTRY"},
    {PR_LOCALITY, "PR_LOCALITY"},
    {PR_STATE_OR_PROVINCE, "PR_STATE_OR_PROVINCE"},
    {PR_CONTACT_ADDRTYPES, "PR_CONTACT_ADDRTYPES"},
    {PR_CONTACT_DEFAULT_ADDRESS_INDEX, "PR_CONTACT_DEFAULT_ADDRESS_INDEX"},
    {PR_CONTACT_EMAIL_ADDRESSES, "PR_CONTACT_EMAIL_ADDRESSES"},
    {PR_SEND_RICH_INFO, "PR_SEND_RICH_INFO"},
};

// The 8-bit form of a text tag has the same name as its wide form.
uint32_t WideForm(uint32_t tag) {
  switch (PROP_TYPE(tag)) {
    case PT_STRING8: return CHANGE_PROP_TYPE(tag, PT_UNICODE);
    case PT_MV_STRING8: return CHANGE_PROP_TYPE(tag, PT_MV_UNICODE);
    default: return tag;
  }
}

}  // namespace

const char* PropTagName(uint32_t tag) {
  const uint32_t wide = WideForm(tag);
  for (const TagName& n : kNames) {
    if (n.tag == wide) return n.name;
  }
  return "---";
}

}  // namespace trellis
