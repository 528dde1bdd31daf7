#include "trellis/core/field_rules.h"

#include <array>
#include <string>

namespace trellis {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// UTF-8 bytes of the unit at `i` (a pair takes four, counted at its first
// unit; a lone surrogate becomes U+FFFD, three bytes, as the device's
// conversion writes it).
size_t Utf8Bytes(std::u16string_view text, size_t i) {
  const char16_t c = text[i];
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) return 4;
  if (IsLowSurrogate(c) && i > 0 && IsHighSurrogate(text[i - 1])) return 0;
  return 3;
}

// The reason a missing required text gives.
uint32_t MissingReason(uint32_t field) {
  switch (field) {
    case TRELLIS_FIELD_PHONE_NUMBER: return TRELLIS_REASON_NO_FAX_NUMBER;
    case TRELLIS_FIELD_EMAIL_ADDRESS: return TRELLIS_REASON_NO_EMAIL_ADDRESS;
    default: return TRELLIS_REASON_NO_NAME;
  }
}

// The first unit outside the class, or npos.
size_t FirstOutside(uint32_t charClass, std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsInCharClass(charClass, text[i])) return i;
  }
  return std::u16string_view::npos;
}

CTextVerdict At(uint32_t reason, size_t position) { return {reason, static_cast<int32_t>(position)}; }

CTextVerdict CheckWrite(const CFieldRule& rule, std::u16string_view text) {
  // Control characters first, whatever else the field allows: they are
  // never part of an address book entry (the multi-line texts keep their
  // tabs and line breaks).
  const uint32_t printable = rule.writeChars == TRELLIS_CHARS_MULTILINE ? TRELLIS_CHARS_MULTILINE : TRELLIS_CHARS_TEXT;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsInCharClass(printable, text[i])) return At(TRELLIS_REASON_CONTROL_CHARACTER, i);
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsLowSurrogate(c)) return At(TRELLIS_REASON_BROKEN_CHARACTER, i);
    if (IsHighSurrogate(c)) {
      if (i + 1 >= text.size() || !IsLowSurrogate(text[i + 1])) return At(TRELLIS_REASON_BROKEN_CHARACTER, i);
      ++i;
    }
  }
  if (text.size() > rule.maxUnits) return At(TRELLIS_REASON_TOO_LONG, rule.maxUnits);
  if (const size_t bad = FirstOutside(rule.writeChars, text); bad != std::u16string_view::npos) {
    return At(CharClassReason(rule.writeChars), bad);
  }
  if (rule.IsDevice()) {
    size_t bytes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      bytes += Utf8Bytes(text, i);
      if (bytes > rule.maxBytes) return At(TRELLIS_REASON_TOO_MANY_BYTES, i);
    }
  }
  return {};
}

CTextVerdict CheckImport(const CFieldRule& rule, std::u16string_view text) {
  if (text.empty()) return rule.importRequired ? CTextVerdict{MissingReason(rule.field), -1} : CTextVerdict{};
  if (const size_t bad = FirstOutside(rule.importChars, text); bad != std::u16string_view::npos) {
    return At(CharClassReason(rule.importChars), bad);
  }
  return {};
}

}  // namespace

bool IsInCharClass(uint32_t charClass, char16_t c) {
  switch (charClass) {
    case TRELLIS_CHARS_ANY: return true;
    case TRELLIS_CHARS_TEXT: return !IsControl(c);
    case TRELLIS_CHARS_MULTILINE: return !IsControl(c) || c == u'\t' || c == u'\r' || c == u'\n';
    case TRELLIS_CHARS_DIALABLE: return IsDigit(c) || c == u'*' || c == u'#' || c == u':' || c == u'=' || c == u'-';
    case TRELLIS_CHARS_EMAIL:
      return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || IsDigit(c) || c == u'@' || c == u'.' ||
             c == u'-' || c == u'_';
    case TRELLIS_CHARS_ASCII: return c >= 32 && c <= 126;
    default: return false;
  }
}

uint32_t CharClassReason(uint32_t charClass) {
  switch (charClass) {
    case TRELLIS_CHARS_DIALABLE: return TRELLIS_REASON_FAX_NUMBER_CHARACTERS;
    case TRELLIS_CHARS_EMAIL: return TRELLIS_REASON_EMAIL_CHARACTERS;
    case TRELLIS_CHARS_ASCII: return TRELLIS_REASON_NAME_NOT_ASCII;
    default: return TRELLIS_REASON_CONTROL_CHARACTER;
  }
}

CTextVerdict CheckText(const CFieldRule& rule, uint32_t purpose, std::u16string_view text) {
  return purpose == TRELLIS_CHECK_IMPORT ? CheckImport(rule, text) : CheckWrite(rule, text);
}

std::u16string FieldText(const CFieldRule& rule, const void* record) { return GetText(rule.Of(record)); }

namespace {

// A field's text as far as its end mark, copied out of the packed record
// (whose 16-bit units may sit at odd addresses) without touching the heap:
// a large import checks every row.
class CFieldView {
 public:
  CFieldView(const CFieldRule& rule, const void* record) {
    const TextField field = rule.Of(record);
    while (m_nLength < field.units && m_nLength < kMaxUnits) {
      const char16_t c = field.At(m_nLength);
      if (c == 0) break;
      m_buffer[m_nLength++] = c;
    }
  }
  std::u16string_view Text() const { return {m_buffer, m_nLength}; }

 private:
  static constexpr size_t kMaxUnits = 256;  // the widest field (the note) has 255
  char16_t m_buffer[kMaxUnits];
  size_t m_nLength = 0;
};

}  // namespace

namespace {

// Where the rules of each kind stand in the table, which lists them kind by
// kind: a large import checks every row, so no search is made per record.
struct CKindRules {
  size_t begin = 0, end = 0;
};
constexpr auto kKindRules = [] {
  std::array<CKindRules, kKindCount> ranges{};
  const auto rules = FieldRules();
  for (size_t i = rules.size(); i-- > 0;) {
    CKindRules& r = ranges[static_cast<size_t>(rules[i].kind)];
    if (r.end == 0) r.end = i + 1;
    r.begin = i;
  }
  return ranges;
}();

std::span<const CFieldRule> RulesOf(Kind kind) {
  const CKindRules& r = kKindRules[static_cast<size_t>(kind)];
  return FieldRules().subspan(r.begin, r.end - r.begin);
}

bool FieldIsEmpty(TextField field) { return field.units == 0 || field.At(0) == 0; }

template <typename InClass>
size_t FirstOutsideField(TextField field, InClass inClass) {
  for (size_t i = 0; i < field.units; ++i) {
    const char16_t c = field.At(i);
    if (c == 0) break;
    if (!inClass(c)) return i;
  }
  return std::u16string_view::npos;
}

// The first unit of a field's text (as far as its end mark) outside the
// class, read in place; the class is looked at once, not per unit.
size_t FirstOutsideField(uint32_t charClass, TextField field) {
  switch (charClass) {
    case TRELLIS_CHARS_ANY: return std::u16string_view::npos;
    case TRELLIS_CHARS_DIALABLE:
      return FirstOutsideField(field, [](char16_t c) {
        return IsDigit(c) || c == u'*' || c == u'#' || c == u':' || c == u'=' || c == u'-';
      });
    case TRELLIS_CHARS_ASCII: return FirstOutsideField(field, [](char16_t c) { return c >= 32 && c <= 126; });
    default: return FirstOutsideField(field, [charClass](char16_t c) { return IsInCharClass(charClass, c); });
  }
}

}  // namespace

CTextVerdict CheckRecordTexts(Kind kind, uint32_t purpose, const void* record, uint32_t* field) {
  if (field != nullptr) *field = 0;
  auto fail = [&](const CFieldRule& rule, CTextVerdict v) {
    if (field != nullptr) *field = rule.field;
    return v;
  };
  if (purpose == TRELLIS_CHECK_IMPORT) {
    // The import's check of a record: first the texts it must have, then
    // the characters of each, in the record's order. A text of any
    // characters cannot fail the second, so it is not read for it.
    for (const CFieldRule& rule : RulesOf(kind)) {
      if (rule.importRequired && FieldIsEmpty(rule.Of(record))) return fail(rule, {MissingReason(rule.field), -1});
    }
    for (const CFieldRule& rule : RulesOf(kind)) {
      if (const size_t bad = FirstOutsideField(rule.importChars, rule.Of(record)); bad != std::u16string_view::npos) {
        return fail(rule, At(CharClassReason(rule.importChars), bad));
      }
    }
    return {};
  }
  for (const CFieldRule& rule : FieldRules()) {
    if (rule.kind != kind) continue;
    if (const CTextVerdict v = CheckText(rule, purpose, CFieldView(rule, record).Text())) return fail(rule, v);
  }
  return {};
}

namespace {

struct CReasonText {
  uint32_t reason;
  const char16_t* text;
  const char* utf8;
};

#define TRELLIS_REASON(code, text) \
  { code, u"" text, text }
constexpr CReasonText kReasonTexts[] = {
    TRELLIS_REASON(TRELLIS_REASON_NONE, "no fault"),
    TRELLIS_REASON(TRELLIS_REASON_NO_NAME, "no name"),
    TRELLIS_REASON(TRELLIS_REASON_NO_FAX_NUMBER, "no fax number"),
    TRELLIS_REASON(TRELLIS_REASON_NO_EMAIL_ADDRESS, "no e-mail address"),
    TRELLIS_REASON(TRELLIS_REASON_NAME_NOT_ASCII,
                   "the name holds characters the device cannot show (only printable ASCII)"),
    TRELLIS_REASON(TRELLIS_REASON_FAX_NUMBER_CHARACTERS, "the fax number holds characters other than 0-9 * # : = -"),
    TRELLIS_REASON(TRELLIS_REASON_EMAIL_CHARACTERS,
                   "the e-mail address holds characters other than A-Z a-z 0-9 @ . - _"),
    TRELLIS_REASON(TRELLIS_REASON_COLUMN_MISSING, "the name or number column is empty or missing"),
    TRELLIS_REASON(TRELLIS_REASON_NOT_A_CONTACT, "neither a contact nor a list"),
    TRELLIS_REASON(TRELLIS_REASON_LIST_IN_ITSELF, "a list that contains itself"),
    TRELLIS_REASON(TRELLIS_REASON_UNREADABLE_CARD, "a card that could not be read"),
    TRELLIS_REASON(TRELLIS_REASON_OTHER_MAIL_SYSTEM, "an address of another mail system than SMTP"),
    TRELLIS_REASON(TRELLIS_REASON_MAIL_RECIPIENT, "a mail recipient, not a fax contact"),
    TRELLIS_REASON(TRELLIS_REASON_NOT_FOUND, "no contact or list of that name"),
    TRELLIS_REASON(TRELLIS_REASON_LIST_FULL, "the list of the book is full"),
    TRELLIS_REASON(TRELLIS_REASON_CONTROL_CHARACTER, "holds a control character"),
    TRELLIS_REASON(TRELLIS_REASON_BROKEN_CHARACTER, "holds half of a character (a lone surrogate)"),
    TRELLIS_REASON(TRELLIS_REASON_TOO_LONG, "is longer than the field holds"),
    TRELLIS_REASON(TRELLIS_REASON_TOO_MANY_BYTES, "takes more UTF-8 bytes than the device's field holds"),
};
#undef TRELLIS_REASON

const CReasonText* FindReason(uint32_t reason) {
  for (const CReasonText& r : kReasonTexts) {
    if (r.reason == reason) return &r;
  }
  return nullptr;
}

}  // namespace

const char16_t* ReasonText(uint32_t reason) {
  const CReasonText* r = FindReason(reason);
  return r != nullptr ? r->text : nullptr;
}

const char* ReasonTextUtf8(uint32_t reason) {
  const CReasonText* r = FindReason(reason);
  return r != nullptr ? r->utf8 : nullptr;
}

}  // namespace trellis
