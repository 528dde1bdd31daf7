#include "trellis/l10n/l10n_format.h"

#include <gtest/gtest.h>

namespace trellis {
namespace {

TEST(L10nFormatTest, FormatsTheConversionsOfTheLibrarysTexts) {
  EXPECT_EQ(FormatL10n(u"%d%%", {42}), u"42%");
  EXPECT_EQ(FormatL10n(u"%%%d", {42}), u"%42");
  EXPECT_EQ(FormatL10n(u"%d items will be imported.", {0}), u"0 items will be imported.");
  EXPECT_EQ(FormatL10n(u"%s\n", {u"Phone Number"}), u"Phone Number\n");
  EXPECT_EQ(FormatL10n(u"Limit %d, %s", {-200, std::u16string(u"Fax")}), u"Limit -200, Fax");
  EXPECT_EQ(FormatL10n(u"%08x|%X|%#x|%u", {0x2000000A, 255, 16, -1}), u"2000000a|FF|0x10|4294967295");
  EXPECT_EQ(FormatL10n(u"[%5d][%-5d][%05d][%+d][%.3d]", {42, 42, 42, 42, 7}), u"[   42][42   ][00042][+42][007]");
  EXPECT_EQ(FormatL10n(u"[%6s][%-6s][%.2s]", {u"ab", u"ab", u"abc"}), u"[    ab][ab    ][ab]");
  EXPECT_EQ(FormatL10n(u"%c%c", {u'O', u"K"}), u"OK");
  EXPECT_EQ(FormatL10n(u"%ld %ls", {7, u"wide"}), u"7 wide");
}

TEST(L10nFormatTest, MismatchedArgumentsNeverReadBeyondWhatWasGiven) {
  EXPECT_EQ(FormatL10n(u"%d and %d", {1}), u"1 and ");
  EXPECT_EQ(FormatL10n(u"%s", {}), u"");
  EXPECT_EQ(FormatL10n(u"%d", {u"text"}), u"text");
  EXPECT_EQ(FormatL10n(u"%s", {12}), u"12");
  EXPECT_EQ(FormatL10n(u"100%, %q", {}), u"100%, %q");
  EXPECT_EQ(FormatL10n(u"trailing %", {1}), u"trailing %");
  EXPECT_EQ(FormatL10n(u"", {1}), u"");
}

TEST(L10nFormatTest, ListsConversionsInOrder) {
  EXPECT_EQ(FormatConversions(u"%d%%"), "d");
  EXPECT_EQ(FormatConversions(u"%%%d"), "d");
  EXPECT_EQ(FormatConversions(u"%s: %d of %5.2d"), "sdd");
  EXPECT_EQ(FormatConversions(u"no arguments, 100%"), "");
}

}  // namespace
}  // namespace trellis
