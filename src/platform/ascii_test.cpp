// The ASCII helpers: only A-Z and a-z fold, whatever else the text holds.
#include "platform/ascii.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Ascii, FoldsOnlyAsciiLetters) {
  static_assert(EqualsNoCase("MAPIX", "mapix") && !EqualsNoCase("MAPIX", "MAPI"));
  static_assert(StartsWithNoCase(u"Mailto:ann@example.org", u"MAILTO:") && !StartsWithNoCase(u"mail", u"mailto:"));
  EXPECT_TRUE(EqualsNoCase(u"Tel:", u"tEL:"));
  // Neither the byte of a UTF-8 letter nor a letter beyond ASCII, nor the
  // characters one bit away from a letter ('@' and '`', '[' and '{').
  EXPECT_FALSE(EqualsNoCase("\xc3\xa9", "\xc3\x89"));
  EXPECT_FALSE(EqualsNoCase(u"\u00e9", u"\u00c9"));
  EXPECT_FALSE(EqualsNoCase("@[", "`{"));
  EXPECT_EQ(AsciiUpper('q'), 'Q');
  EXPECT_EQ(AsciiLower(u'\u00c9'), u'\u00c9');
}

TEST(Ascii, HexDigits) {
  struct Case {
    char c;
    int value;
  } cases[] = {{'0', 0},  {'9', 9},     {'a', 10}, {'F', 15}, {'g', -1}, {'G', -1},
               {' ', -1}, {'\xc3', -1}, {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}};
  for (const Case& c : cases) EXPECT_EQ(HexDigitValue(c.c), c.value) << c.c;
  EXPECT_EQ(HexDigitValue(u'B'), 11);
  EXPECT_EQ(HexDigitValue(U'\uff21'), -1);  // a fullwidth A is no digit
}

TEST(Ascii, TrimsTheBlanksItIsGiven) {
  EXPECT_EQ(Trim(" \tkey = value\t "), "key = value");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("\r\nx\r\n", "\r\n"), "x");
  EXPECT_EQ(TrimLeft("  x  "), "x  ");
  EXPECT_EQ(TrimRight("  x \r", " \t\r"), "  x");
  EXPECT_EQ(Trim(u"\r\n Ann \t", u" \t\r\n"), u"Ann");
  EXPECT_EQ(Trim(u"\u00a0Ann"), u"\u00a0Ann");  // only the blanks named
}

}  // namespace
}  // namespace platform
