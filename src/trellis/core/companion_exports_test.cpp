// The companion functions over the field table and the books, called as a
// C program calls them: what they answer, and what they refuse.
#include <gtest/gtest.h>

#include <string>

#include "testing/test_records.h"
#include "trellis/companion.h"
#include "trellis/core/field_rules.h"

namespace trellis {
namespace {

TrellisFieldRule EmptyRule() {
  TrellisFieldRule rule{};
  rule.cbSize = sizeof rule;
  return rule;
}

TEST(CompanionFieldRulesTest, TheRulesAreTheTablesOneByOne) {
  TrellisFieldRule rule = EmptyRule();
  int32_t n = 0;
  while (Trellis_GetFieldRuleAt(n, &rule) == 0) {
    const CFieldRule& row = FieldRules()[static_cast<size_t>(n)];
    EXPECT_EQ(rule.kind, static_cast<uint32_t>(row.kind));
    EXPECT_EQ(rule.field, row.field);
    EXPECT_EQ(rule.maxUnits, row.maxUnits);
    ++n;
  }
  EXPECT_EQ(static_cast<size_t>(n), FieldRules().size());
  EXPECT_EQ(Trellis_GetFieldRuleAt(-1, &rule), ABIF_E_INDEX);

  ASSERT_EQ(Trellis_GetFieldRule(TRELLIS_KIND_EMAIL, TRELLIS_FIELD_EMAIL_ADDRESS, &rule), 0u);
  EXPECT_EQ(rule.flags, TRELLIS_FIELD_DEVICE | TRELLIS_FIELD_IMPORT_REQUIRED);
  EXPECT_EQ(rule.offset, offsetof(CAbifEMailData, szEMailAddress));
  EXPECT_EQ(rule.units, 65u);
  EXPECT_EQ(rule.maxUnits, 64u);
  EXPECT_EQ(rule.maxBytes, 64u);
  EXPECT_EQ(rule.chars, TRELLIS_CHARS_EMAIL);
  EXPECT_EQ(std::u16string(rule.title), u"e-mail address");
  ASSERT_EQ(Trellis_GetFieldRule(TRELLIS_KIND_MYFAX, TRELLIS_FIELD_NOTE, &rule), 0u);
  EXPECT_EQ(rule.flags, 0u);
  EXPECT_EQ(rule.maxBytes, 0u);
  EXPECT_EQ(rule.chars, TRELLIS_CHARS_MULTILINE);
}

TEST(CompanionFieldRulesTest, WhatIsRefused) {
  TrellisFieldRule rule = EmptyRule();
  uint32_t reason = 99;
  int32_t position = 99;
  struct Case {
    const char* what;
    uint32_t result;
  } cases[] = {
      {"a kind without that field", Trellis_GetFieldRule(TRELLIS_KIND_FAX, TRELLIS_FIELD_NOTE, &rule)},
      {"no such kind", Trellis_GetFieldRule(TRELLIS_KIND_COUNT, TRELLIS_FIELD_NAME, &rule)},
      {"no rule to fill", Trellis_GetFieldRule(TRELLIS_KIND_FAX, TRELLIS_FIELD_NAME, nullptr)},
      {"a check without a text",
       Trellis_CheckFieldText(TRELLIS_KIND_FAX, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, nullptr, &reason, &position)},
      {"a check without a reason to fill",
       Trellis_CheckFieldText(TRELLIS_KIND_FAX, TRELLIS_FIELD_NAME, TRELLIS_CHECK_WRITE, u"x", nullptr, &position)},
      {"an unknown purpose", Trellis_CheckFieldText(TRELLIS_KIND_FAX, TRELLIS_FIELD_NAME, 7, u"x", &reason, nullptr)},
      {"a record of another size",
       Trellis_CheckRecord(TRELLIS_KIND_FAX, TRELLIS_CHECK_WRITE, "x", 1, &reason, nullptr, nullptr)},
  };
  const uint32_t expected[] = {TRELLIS_E_OPTION, TRELLIS_E_OPTION, ABIF_E_NULL,     ABIF_E_NULL,
                               ABIF_E_NULL,      TRELLIS_E_OPTION, TRELLIS_E_OPTION};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(cases[i].result, expected[i]);
  }
  EXPECT_EQ(reason, 99u) << "nothing filled on a refusal";
  // A size this library does not know.
  rule.cbSize = sizeof rule - 4;
  EXPECT_EQ(Trellis_GetFieldRule(TRELLIS_KIND_FAX, TRELLIS_FIELD_NAME, &rule), TRELLIS_E_OPTION);
  EXPECT_EQ(Trellis_GetFieldRuleAt(0, &rule), TRELLIS_E_OPTION);
}

TEST(CompanionFieldRulesTest, ChecksGiveTheReasonAndWhere) {
  uint32_t reason = 0;
  int32_t position = 0;
  ASSERT_EQ(Trellis_CheckFieldText(TRELLIS_KIND_FAX, TRELLIS_FIELD_PHONE_NUMBER, TRELLIS_CHECK_WRITE, u"030 1234",
                                   &reason, &position),
            0u);
  EXPECT_EQ(reason, TRELLIS_REASON_FAX_NUMBER_CHARACTERS);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(std::u16string(Trellis_ReasonText(reason)), u"the fax number holds characters other than 0-9 * # : = -");
  ASSERT_EQ(Trellis_CheckFieldText(TRELLIS_KIND_MYFAX, TRELLIS_FIELD_NAME, TRELLIS_CHECK_IMPORT, u"", &reason, nullptr),
            0u);
  EXPECT_EQ(reason, TRELLIS_REASON_NO_NAME);
  EXPECT_EQ(Trellis_ReasonText(1000), nullptr);

  const CAbifEMailData mail = testing::EMail(3, u"J\u00F6rg", u"j@x.example");
  uint32_t field = 0;
  ASSERT_EQ(
      Trellis_CheckRecord(TRELLIS_KIND_EMAIL, TRELLIS_CHECK_IMPORT, &mail, sizeof mail, &reason, &field, &position),
      0u);
  EXPECT_EQ(reason, TRELLIS_REASON_NAME_NOT_ASCII);
  EXPECT_EQ(field, TRELLIS_FIELD_NAME);
  EXPECT_EQ(position, 1);
  // What the device takes: a name in any script.
  ASSERT_EQ(Trellis_CheckRecord(TRELLIS_KIND_EMAIL, TRELLIS_CHECK_WRITE, &mail, sizeof mail, &reason, &field, nullptr),
            0u);
  EXPECT_EQ(reason, TRELLIS_REASON_NONE);
  EXPECT_EQ(field, 0u);
}

TEST(CompanionListLimitTest, TheLimitOfEveryList) {
  void* book = ABIFData_Create();
  ASSERT_NE(book, nullptr);
  const int32_t defaults[TRELLIS_KIND_COUNT] = {500, 500, 200, 6, 100, 10, 32, 1, 1};
  for (uint32_t kind = 0; kind < TRELLIS_KIND_COUNT; ++kind) {
    int32_t limit = 0;
    ASSERT_EQ(Trellis_GetListLimit(book, kind, &limit), 0u);
    EXPECT_EQ(limit, defaults[kind]) << kind;
  }
  ABIFData_SetLimit_Fax(book, 7);
  ABIFData_SetLimit_EMail(book, -1);
  int32_t limit = 0;
  Trellis_GetListLimit(book, TRELLIS_KIND_FAX, &limit);
  EXPECT_EQ(limit, 7);
  Trellis_GetListLimit(book, TRELLIS_KIND_EMAIL, &limit);
  EXPECT_EQ(limit, 0x7FFFFFFF);
  EXPECT_EQ(Trellis_GetListLimit(book, TRELLIS_KIND_COUNT, &limit), TRELLIS_E_OPTION);
  EXPECT_EQ(Trellis_GetListLimit(book, TRELLIS_KIND_FAX, nullptr), ABIF_E_NULL);
  // Handles that are no live book are never looked into.
  int notABook = 0;
  EXPECT_EQ(Trellis_GetListLimit(nullptr, TRELLIS_KIND_FAX, &limit), ABIF_E_HANDLE);
  EXPECT_EQ(Trellis_GetListLimit(&notABook, TRELLIS_KIND_FAX, &limit), ABIF_E_HANDLE);
  ABIFData_Delete(book);
  EXPECT_EQ(Trellis_GetListLimit(book, TRELLIS_KIND_FAX, &limit), ABIF_E_HANDLE);
}

}  // namespace
}  // namespace trellis
