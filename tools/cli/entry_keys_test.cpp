// Entries that are the same however they are written, and the numbers new
// entries take.
#include "entry_keys.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(EntryKeys, NumbersNamesAndAddressesAreComparedAsPeopleWriteThem) {
  struct Case {
    std::u16string a, b;
    bool same;
  } numbers[] = {
      {u"(030) 123-45", u"03012345", true},
      {u"030.123.45", u"030 12345", true},
      {u"[0]30-1", u"0301", true},
      {u"030-12", u"030-13", false},
      {u"*31#", u"*31#", true},
      {u"+4930", u"4930", false},
  };
  for (const Case& c : numbers) EXPECT_EQ(ComparableNumber(c.a) == ComparableNumber(c.b), c.same);
  EXPECT_EQ(ComparableName(u"  Ann LEE "), ComparableName(u"ann lee"));
  EXPECT_EQ(ComparableName(u"J\u00D6RG"), ComparableName(u"j\u00F6rg"));
  EXPECT_NE(ComparableName(u"Ann Lee"), ComparableName(u"AnnLee"));
  EXPECT_EQ(ComparableAddress(u"Ann@Example.ORG "), ComparableAddress(u"ann@example.org"));
  // Dots in an address are part of it.
  EXPECT_NE(ComparableAddress(u"a.b@example.org"), ComparableAddress(u"ab@example.org"));
}

TEST(EntryKeys, AnEntryRepeatsOneInTheListOrEarlierInTheImport) {
  const std::vector<EntryKey> present = {{u"ann", u"0301"}, {u"ben", u"0302"}};
  const std::vector<EntryKey> added = {{u"ann", u"0301"},                    // in the list
                                       {u"ann", u"0309"},                    // another number
                                       {u"cy", u"0303"},  {u"cy", u"0303"},  // twice in the import
                                       {u"ben", u"0301"}, {u"cy", u"0303"}};
  EXPECT_EQ(RepeatedEntries(present, added), (std::vector<size_t>{0, 3, 5}));
  EXPECT_TRUE(RepeatedEntries({}, {}).empty());
}

TEST(EntryKeys, FreeNumbersFillTheGapsFirst) {
  EXPECT_EQ(FreeNumbers({1, 2, 5}, 6, 10), (std::vector<uint16_t>{3, 4, 6}));
  EXPECT_EQ(FreeNumbers({}, 200, 3), (std::vector<uint16_t>{1, 2, 3}));
  EXPECT_EQ(FreeNumbers({1, 2}, 2, 1), std::vector<uint16_t>{});
  // An unlimited list still names no entry beyond 65535.
  EXPECT_EQ(FreeNumbers({}, 0x7FFFFFFF, 70000).size(), 65535u);
}

}  // namespace
}  // namespace cli
