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

namespace {

constexpr char kNoName[] = "no name";
constexpr char kNoFaxNumber[] = "no fax number";
constexpr char kNoAddress[] = "no e-mail address";
constexpr char kDeviceName[] = "the name holds characters the device cannot show (only printable ASCII)";
constexpr char kFaxNumber[] = "the fax number holds characters other than 0-9 * # : = -";
constexpr char kAddress[] = "the e-mail address holds characters other than A-Z a-z 0-9 @ . - _";

}  // namespace

const char* FaxCheckFault(const CAbifFaxData& record) {
  const TextField number = TRELLIS_TEXT(record, szPhoneNumber);
  if (IsEmptyText(number)) return kNoFaxNumber;
  if (!IsPrintableAsciiText(TRELLIS_TEXT(record, szName))) return kDeviceName;
  if (!IsDialableText(number)) return kFaxNumber;
  return nullptr;
}

const char* EMailCheckFault(const CAbifEMailData& record) {
  const TextField address = TRELLIS_TEXT(record, szEMailAddress);
  if (IsEmptyText(address)) return kNoAddress;
  if (!IsPrintableAsciiText(TRELLIS_TEXT(record, szName))) return kDeviceName;
  if (!IsEMailAddressText(address)) return kAddress;
  return nullptr;
}

const char* PcFaxCheckFault(const CAbifMyFaxData& record) {
  const TextField number = TRELLIS_TEXT(record, szPhoneNumber);
  if (IsEmptyText(TRELLIS_TEXT(record, szName))) return kNoName;
  if (IsEmptyText(number)) return kNoFaxNumber;
  if (!IsDialableText(number)) return kFaxNumber;
  return nullptr;
}

bool PassesFaxCheck(const CAbifFaxData& record) { return FaxCheckFault(record) == nullptr; }

bool PassesEMailCheck(const CAbifEMailData& record) { return EMailCheckFault(record) == nullptr; }

bool PassesPcFaxCheck(const CAbifMyFaxData& record) { return PcFaxCheckFault(record) == nullptr; }

}  // namespace trellis
