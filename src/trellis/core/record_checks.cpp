#include "trellis/core/record_checks.h"

namespace trellis {

namespace {

// True when every unit up to the field's NUL (or its end) satisfies `ok`.
template <typename Pred>
bool AllUnits(TextField text, Pred ok) {
  for (size_t i = 0; i < text.units; ++i) {
    const char16_t c = text.At(i);
    if (c == 0) break;
    if (!ok(c)) return false;
  }
  return true;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool IsEmptyText(TextField text) { return text.units == 0 || text.At(0) == 0; }

bool IsDialableText(TextField text) {
  return AllUnits(text, [](char16_t c) {
    return IsDigit(c) || c == u'*' || c == u'#' || c == u':' || c == u'=' || c == u'-';
  });
}

bool IsPrintableAsciiText(TextField text) {
  return AllUnits(text, [](char16_t c) { return c >= 32 && c <= 126; });
}

bool IsEMailAddressText(TextField text) {
  return AllUnits(text, [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || IsDigit(c) || c == u'@' || c == u'.' ||
           c == u'-' || c == u'_';
  });
}

bool PassesFaxCheck(const CAbifFaxData& record) {
  const TextField number = TRELLIS_TEXT(record, szPhoneNumber);
  return !IsEmptyText(number) && IsPrintableAsciiText(TRELLIS_TEXT(record, szName)) && IsDialableText(number);
}

bool PassesEMailCheck(const CAbifEMailData& record) {
  const TextField address = TRELLIS_TEXT(record, szEMailAddress);
  return !IsEmptyText(address) && IsPrintableAsciiText(TRELLIS_TEXT(record, szName)) &&
         IsEMailAddressText(address);
}

bool PassesPcFaxCheck(const CAbifMyFaxData& record) {
  const TextField number = TRELLIS_TEXT(record, szPhoneNumber);
  return !IsEmptyText(TRELLIS_TEXT(record, szName)) && !IsEmptyText(number) && IsDialableText(number);
}

}  // namespace trellis
