// Rows of Thunderbird's tables made into contacts, without a database: which
// rows count, which value of a property wins, and which members are kept.
#include "trellis/sources/thunderbird_rows.h"

#include <gtest/gtest.h>

namespace trellis {
namespace {

std::u16string Text(const CContactBook& book, uint32_t index, uint32_t tag) {
  const std::u16string* text = FindText(book.Entry(index).props, tag);
  return text != nullptr ? *text : std::u16string(u"<none>");
}

TEST(ThunderbirdRowsTest, OlderLayoutTakesOnlyListedCardsAndTheFirstValueOfAProperty) {
  CThunderbirdRows rows(true);
  rows.AddCard("b");
  rows.AddCard("a");
  rows.AddProperty("a", "DisplayName", "Anna");
  rows.AddProperty("a", "DisplayName", "Later value");
  rows.AddProperty("gone", "DisplayName", "Deleted card");
  rows.AddProperty("b", "FirstName", " Bo ");
  rows.AddProperty("b", "LastName", "Lund");
  rows.AddProperty("b", "SecondEmail", "bo@example.org");
  CContactBook book;
  rows.Build(book);
  ASSERT_EQ(rows.CardCount(), 2);
  ASSERT_EQ(book.Count(), 2u);
  EXPECT_EQ(Text(book, 0, PR_DISPLAY_NAME), u"Bo Lund");  // from the names, trimmed
  EXPECT_EQ(Text(book, 0, PR_EMAIL_ADDRESS), u"bo@example.org");
  EXPECT_EQ(Text(book, 1, PR_DISPLAY_NAME), u"Anna");
}

TEST(ThunderbirdRowsTest, ACardsVCardWinsOverItsColumnsUnlessItHoldsNoCard) {
  CThunderbirdRows rows(false);
  rows.AddProperty("1", "DisplayName", "Column name");
  rows.AddProperty("1", "_vCard", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Card name\r\nEND:VCARD\r\n");
  rows.AddProperty("2", "DisplayName", "Kept from the column");
  rows.AddProperty("2", "_vCard", "not a card");
  CContactBook book;
  rows.Build(book);
  ASSERT_EQ(book.Count(), 2u);
  EXPECT_EQ(Text(book, 0, PR_DISPLAY_NAME), u"Card name");
  EXPECT_EQ(Text(book, 1, PR_DISPLAY_NAME), u"Kept from the column");
}

TEST(ThunderbirdRowsTest, ListsFollowTheCardsAndKeepOnlyMembersThatExist) {
  CThunderbirdRows rows(false);
  rows.AddProperty("c1", "DisplayName", "One");
  rows.AddProperty("c2", "DisplayName", "Two");
  rows.AddList("L", " Team ", "first row");
  rows.AddList("L", "Team again", "");  // a second row with the same uid
  rows.AddListMember("L", "c2");
  rows.AddListMember("L", "nobody");
  rows.AddListMember("no list", "c1");
  rows.AddListMember("L", "c1");
  CContactBook book;
  rows.Build(book);
  ASSERT_EQ(rows.ListCount(), 2);
  ASSERT_EQ(book.Count(), 4u);
  EXPECT_EQ(book.Entry(2).nObjectType, MAPI_DISTLIST);
  EXPECT_EQ(Text(book, 2, PR_DISPLAY_NAME), u"Team");
  EXPECT_EQ(Text(book, 2, PR_COMMENT), u"first row");
  EXPECT_TRUE(book.Entry(2).members.empty());
  // Members go to the list that a lookup by uid finds: the later row.
  EXPECT_EQ(book.Entry(3).members, (std::vector<uint32_t>{1, 0}));
}

}  // namespace
}  // namespace trellis
