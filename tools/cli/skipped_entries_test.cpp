// The rows and contacts an import left out, one line per reason with the
// first of them, as the command tells them.
#include "skipped_entries.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TrellisSkippedEntry Entry(uint32_t reason, int32_t position, const char16_t* name, const char16_t* value) {
  return TrellisSkippedEntry{sizeof(TrellisSkippedEntry), reason, position, name, value};
}

TEST(SkippedEntries, RowsByReasonWithTheFirstOfEach) {
  CSkippedEntries rows(true);
  for (const TrellisSkippedEntry& e : {Entry(TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 4, u"Cy", u"555 01"),
                                       Entry(TRELLIS_REASON_COLUMN_MISSING, 5, u"Dee", u""),
                                       Entry(TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 6, u"Eve", u"(0)1")}) {
    CSkippedEntries::OnSkipped(&rows, &e);
  }
  EXPECT_EQ(rows.Lines(),
            (std::vector<std::string>{
                "skipped 2 rows: the fax number holds characters other than 0-9 * # : = - (first: row 4: Cy, 555 01)",
                "skipped 1 row: the name or number column is empty or missing (first: row 5: Dee, )"}));
}

TEST(SkippedEntries, ContactsByNameAndTheirTextsEscaped) {
  CSkippedEntries contacts(false);
  contacts.Add(Entry(TRELLIS_REASON_NO_FAX_NUMBER, 2, u"", u""));
  contacts.Add(Entry(TRELLIS_REASON_LIST_IN_ITSELF, 3, u"Team", u""));
  contacts.Add(Entry(TRELLIS_REASON_NOT_FOUND, 0, u"\x1b[2JBoss", u""));
  contacts.Add(Entry(TRELLIS_REASON_NO_FAX_NUMBER, 4, u"Ann", u""));
  contacts.Add(Entry(999, 1, u"Odd", nullptr));  // a reason of a later library
  EXPECT_EQ(contacts.Lines(),
            (std::vector<std::string>{"skipped 2 contacts: no fax number (first: (no name))",
                                      "skipped 1 contact: a list that contains itself (first: (list))",
                                      "skipped 1 contact: no contact or list of that name (first: \\x1b[2JBoss)",
                                      "skipped 1 contact: unknown reason (first: Odd)"}));
  EXPECT_TRUE(CSkippedEntries(true).Lines().empty());
}

}  // namespace
}  // namespace cli
