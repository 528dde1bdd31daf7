#include "terminal_text.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(DisplayWidth, CountsColumnsNotBytes) {
  const struct {
    const char* text;
    size_t columns;
  } cases[] = {
      // Adjacent literals end a hex escape; the formatter would give each a line.
      // clang-format off
      {"", 0},
      {"Ann", 3},
      {"Zoë", 3},                    // precomposed
      {"Zoe\xCC\x88", 3},            // e + combining diaeresis
      {"\xE5\xB1\xB1\xE7\x94\xB0", 4},  // 山田: two wide characters
      {"\xED\x95\x9C\xEA\xB8\x80", 4},  // 한글
      {"\xEF\xBC\xA1", 2},           // fullwidth A
      {"a\xE2\x80\x8B" "b", 2},      // zero-width space
      {"\xF0\x9F\x93\xA0", 2},       // fax machine emoji
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.columns) << c.text;
}

TEST(PadRight, FillsToTheColumn) {
  EXPECT_EQ(PadRight("Ann", 5), "Ann  ");
  EXPECT_EQ(PadRight("\xE5\xB1\xB1\xE7\x94\xB0", 6), "\xE5\xB1\xB1\xE7\x94\xB0  ");
  EXPECT_EQ(PadRight("Zoe\xCC\x88", 4), "Zoe\xCC\x88 ");
  EXPECT_EQ(PadRight("longer", 3), "longer");
}

TEST(Counted, ChoosesTheForm) {
  EXPECT_EQ(Counted(0, "fax entry", "fax entries"), "0 fax entries");
  EXPECT_EQ(Counted(1, "fax entry", "fax entries"), "1 fax entry");
  EXPECT_EQ(Counted(2, "group", "groups"), "2 groups");
}

}  // namespace
}  // namespace cli
