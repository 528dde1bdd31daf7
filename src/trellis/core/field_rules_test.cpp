// The field table and the checks over it: the table agrees with the record
// layouts, each rule refuses what it must and keeps what it may, and the
// import's record checks give the reasons the readers have always given.
#include "trellis/core/field_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/text.h"
#include "testing/test_records.h"
#include "trellis/core/record_checks.h"

namespace trellis {
namespace {

using testing::Zeroed;

TEST(FieldRulesTest, TheTableAgreesWithTheRecords) {
  const size_t sizes[kKindCount] = {
      sizeof(CAbifMyFaxData),         sizeof(CAbifMyFaxGroupData),   sizeof(CAbifFaxData),
      sizeof(CAbifFaxGroupData),      sizeof(CAbifEMailData),        sizeof(CAbifEMailGroupData),
      sizeof(CAbifServerAddressData), sizeof(CAbifEMailSubjectData), sizeof(CAbifEMailBodyData)};
  std::set<std::pair<int, uint32_t>> seen;
  int lastKind = 0;
  for (const CFieldRule& rule : FieldRules()) {
    SCOPED_TRACE(std::to_string(static_cast<int>(rule.kind)) + "/" + std::to_string(rule.field));
    EXPECT_GE(static_cast<int>(rule.kind), lastKind) << "in kind order";
    lastKind = static_cast<int>(rule.kind);
    EXPECT_TRUE(seen.insert({lastKind, rule.field}).second) << "each field once";
    EXPECT_LE(rule.offset + 2 * rule.units, sizes[lastKind]);
    // A text keeps its end mark, except where the device fills its field.
    EXPECT_TRUE(rule.maxUnits == rule.units - 1 || (rule.IsDevice() && rule.maxUnits == rule.units));
    // The device's texts are UTF-8 in fields of the width the record keeps.
    if (rule.IsDevice()) {
      EXPECT_EQ(rule.maxBytes, rule.maxUnits);
    }
    EXPECT_NE(rule.title, nullptr);
    EXPECT_EQ(FindFieldRule(rule.kind, rule.field), &rule);
  }
  // Every kind but the subject and the body has a name.
  for (int k = 0; k < kKindCount; ++k) {
    EXPECT_TRUE(seen.count({k, TRELLIS_FIELD_NAME}) || k >= 7) << k;
  }
  EXPECT_EQ(FindFieldRule(Kind::Fax, TRELLIS_FIELD_NOTE), nullptr);
  EXPECT_EQ(FieldRule(Kind::ServerAddress, TRELLIS_FIELD_DETAIL1).maxUnits, 98u);
  EXPECT_EQ(FieldRule(Kind::MyFax, TRELLIS_FIELD_NOTE).offset, offsetof(CAbifMyFaxData, szNote));
}

struct TextCase {
  const char* what;
  Kind kind;
  uint32_t field;
  uint32_t purpose;
  std::u16string text;
  uint32_t reason;
  int32_t position;
};

TEST(FieldRulesTest, ATextBreaksTheFirstRuleInOrder) {
  const std::u16string name32(32, u'n');
  const std::u16string phone50(50, u'1');
  // 16 characters of two UTF-8 bytes each fill a device name; one more does not.
  const std::u16string umlauts16(16, u'\u00FC');
  const TextCase cases[] = {
      {"a plain name", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, u"Lab", TRELLIS_REASON_NONE, -1},
      {"an empty device name", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, u"", TRELLIS_REASON_NONE, -1},
      {"32 units", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, name32, TRELLIS_REASON_NONE, -1},
      {"33 units", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, name32 + u"x", TRELLIS_REASON_TOO_LONG, 32},
      {"16 two-byte characters", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, umlauts16, TRELLIS_REASON_NONE,
       -1},
      {"17 two-byte characters", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, umlauts16 + u"\u00FC",
       TRELLIS_REASON_TOO_MANY_BYTES, 16},
      {"a pair counts four bytes", Kind::EMailGroup, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE,
       std::u16string(28, u'a') + u"\U0001F600", TRELLIS_REASON_NONE, -1},
      {"a pair past the bytes", Kind::EMailGroup, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE,
       std::u16string(29, u'a') + u"\U0001F600", TRELLIS_REASON_TOO_MANY_BYTES, 29},
      {"the file counts units", Kind::MyFax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, umlauts16 + umlauts16,
       TRELLIS_REASON_NONE, -1},
      {"a tab in a name", Kind::MyFax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, u"a\tb",
       TRELLIS_REASON_CONTROL_CHARACTER, 1},
      {"a tab in a note", Kind::MyFax, TRELLIS_FIELD_NOTE, TRELLIS_CHECK_WRITE, u"a\tb\r\nc", TRELLIS_REASON_NONE, -1},
      {"a C1 control in a body", Kind::EMailBody, TRELLIS_FIELD_BODY, TRELLIS_CHECK_WRITE, u"a\u0085",
       TRELLIS_REASON_CONTROL_CHARACTER, 1},
      {"a lone high surrogate", Kind::EMailSubject, TRELLIS_FIELD_SUBJECT, TRELLIS_CHECK_WRITE, u"ab\xD83D",
       TRELLIS_REASON_BROKEN_CHARACTER, 2},
      {"a lone low surrogate", Kind::MyFax, TRELLIS_FIELD_COMPANY_NAME, TRELLIS_CHECK_WRITE, u"\xDE00",
       TRELLIS_REASON_BROKEN_CHARACTER, 0},
      {"a control before the length", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, name32 + u"\x01",
       TRELLIS_REASON_CONTROL_CHARACTER, 32},
      {"a dialable number", Kind::Fax, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_WRITE, u"*31#0:1=2-3",
       TRELLIS_REASON_NONE, -1},
      {"a device number with a blank", Kind::Fax, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_WRITE, u"030 12",
       TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 3},
      {"the length before the characters", Kind::Fax, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_WRITE, phone50 + u"+",
       TRELLIS_REASON_TOO_LONG, 50},
      {"the PC-fax file takes any number", Kind::MyFax, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_WRITE, u"+49 (30) 12",
       TRELLIS_REASON_NONE, -1},
      {"a device address with a plus", Kind::EMail, TRELLIS_FIELD_EMAIL_ADDRESS, TRELLIS_CHECK_WRITE,
       u"ann+x@example.org", TRELLIS_REASON_EMAIL_CHARACTERS, 3},
      {"a device name in any script", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, u"J\u00F6rg",
       TRELLIS_REASON_NONE, -1},
      // The import's rules.
      {"the import wants a PC-fax name", Kind::MyFax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_IMPORT, u"",
       TRELLIS_REASON_NO_NAME, -1},
      {"and its number", Kind::MyFax, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_IMPORT, u"",
       TRELLIS_REASON_NO_FAX_NUMBER, -1},
      {"a dialable PC-fax number", Kind::MyFax, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_IMPORT, u"+49",
       TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 0},
      {"a PC-fax name in any script, controls and all", Kind::MyFax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_IMPORT,
       u"J\u00F6rg\t", TRELLIS_REASON_NONE, -1},
      {"a device name in ASCII", Kind::EMail, TRELLIS_FIELD_NAME, TRELLIS_CHECK_IMPORT, u"J\u00F6rg",
       TRELLIS_REASON_NAME_NOT_ASCII, 1},
      {"no device name is asked for by the record check", Kind::Fax, TRELLIS_FIELD_NAME, TRELLIS_CHECK_IMPORT, u"",
       TRELLIS_REASON_NONE, -1},
      {"the import cuts, it does not refuse", Kind::Fax, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_IMPORT,
       phone50 + u"1", TRELLIS_REASON_NONE, -1},
      {"an address with a space", Kind::EMail, TRELLIS_FIELD_EMAIL_ADDRESS, TRELLIS_CHECK_IMPORT, u"a b@x",
       TRELLIS_REASON_EMAIL_CHARACTERS, 1},
      {"no address", Kind::EMail, TRELLIS_FIELD_EMAIL_ADDRESS, TRELLIS_CHECK_IMPORT, u"",
       TRELLIS_REASON_NO_EMAIL_ADDRESS, -1},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CTextVerdict v = CheckText(*FindFieldRule(c.kind, c.field), c.purpose, c.text);
    EXPECT_EQ(v.reason, c.reason);
    EXPECT_EQ(v.position, c.position);
  }
}

// The record checks the readers apply keep the reasons and their order.
TEST(FieldRulesTest, TheImportsRecordChecksKeepTheirReasons) {
  EXPECT_EQ(FaxCheckFault(testing::Fax(1, u"Lab", u"0123")), TRELLIS_REASON_NONE);
  // The number is missing before anything about the name is asked.
  EXPECT_EQ(FaxCheckFault(testing::Fax(1, u"J\u00F6rg", u"")), TRELLIS_REASON_NO_FAX_NUMBER);
  EXPECT_EQ(FaxCheckFault(testing::Fax(1, u"J\u00F6rg", u"0 1")), TRELLIS_REASON_NAME_NOT_ASCII);
  EXPECT_EQ(FaxCheckFault(testing::Fax(1, u"Jo", u"0 1")), TRELLIS_REASON_FAX_NUMBER_CHARACTERS);
  EXPECT_EQ(FaxCheckFault(testing::Fax(1, u"", u"01")), TRELLIS_REASON_NONE);
  EXPECT_EQ(EMailCheckFault(testing::EMail(1, u"Ann", u"")), TRELLIS_REASON_NO_EMAIL_ADDRESS);
  EXPECT_EQ(EMailCheckFault(testing::EMail(1, u"\u00C5sa", u"a b")), TRELLIS_REASON_NAME_NOT_ASCII);
  EXPECT_EQ(EMailCheckFault(testing::EMail(1, u"Asa", u"a b")), TRELLIS_REASON_EMAIL_CHARACTERS);
  EXPECT_EQ(PcFaxCheckFault(testing::MyFax(1, u"", u"")), TRELLIS_REASON_NO_NAME);
  EXPECT_EQ(PcFaxCheckFault(testing::MyFax(1, u"\u00C5sa", u"")), TRELLIS_REASON_NO_FAX_NUMBER);
  EXPECT_EQ(PcFaxCheckFault(testing::MyFax(1, u"\u00C5sa", u"1 2")), TRELLIS_REASON_FAX_NUMBER_CHARACTERS);
  EXPECT_EQ(PcFaxCheckFault(testing::MyFax(1, u"\u00C5sa", u"12")), TRELLIS_REASON_NONE);

  // A whole record against what the device takes, with the field at fault.
  CAbifServerAddressData server = Zeroed<CAbifServerAddressData>();
  SetText(TRELLIS_MUTABLE_TEXT(server, szName), u"Scans");
  SetText(TRELLIS_MUTABLE_TEXT(server, szDetail3), u"ok\nnot");
  uint32_t field = 0;
  const CTextVerdict v = CheckRecordTexts(Kind::ServerAddress, TRELLIS_CHECK_WRITE, &server, &field);
  EXPECT_EQ(v.reason, TRELLIS_REASON_CONTROL_CHARACTER);
  EXPECT_EQ(field, TRELLIS_FIELD_DETAIL3);
  EXPECT_EQ(v.position, 2);
  // A text that fills its field without an end mark is read to the field's end.
  CAbifServerAddressData full = Zeroed<CAbifServerAddressData>();
  for (size_t i = 0; i < 98; ++i)
    StoreField<char16_t>(reinterpret_cast<char*>(&full) + offsetof(CAbifServerAddressData, szDetail1) + 2 * i, u'd');
  EXPECT_FALSE(CheckRecordTexts(Kind::ServerAddress, TRELLIS_CHECK_WRITE, &full, &field));
  EXPECT_EQ(field, 0u);
}

TEST(FieldRulesTest, EveryReasonHasItsText) {
  std::set<std::u16string> texts;
  for (uint32_t r = TRELLIS_REASON_NONE; r <= TRELLIS_REASON_TOO_MANY_BYTES; ++r) {
    ASSERT_NE(ReasonText(r), nullptr) << r;
    EXPECT_TRUE(texts.insert(ReasonText(r)).second) << r;
    EXPECT_EQ(platform::Utf16ToUtf8(ReasonText(r)), ReasonTextUtf8(r));
  }
  EXPECT_EQ(ReasonText(TRELLIS_REASON_TOO_MANY_BYTES + 1), nullptr);
  EXPECT_EQ(std::u16string(ReasonText(TRELLIS_REASON_FAX_NUMBER_CHARACTERS)),
            u"the fax number holds characters other than 0-9 * # : = -");
}

}  // namespace
}  // namespace trellis
