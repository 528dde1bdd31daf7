#include "platform/profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "testing/test_folder.h"

namespace platform {
namespace {

using trellis::testing::CTestFolder;

TEST(CProfileLookup, FindsKeysLikeWindows) {
  const std::string ini =
      "; settings of the library\r\n"
      "[General]\r\n"
      "Level=7\r\n"
      "[DumpLog]\r\n"
      "  Level =  4  \r\n"
      "Category=0x0A\r\n"
      "; Level=9\r\n"
      "Quoted=\"some text\"\r\n"
      "Empty=\r\n"
      "NoValue\r\n"
      "Spaced Key = a b \r\n"
      "[ Other ]\n"
      "Key=other\n"
      "[dumplog]\n"
      "Level=5\n"
      "Late=late\n"
      "[Broken\n"
      "Key=broken\r";
  const struct {
    const char* section;
    const char* key;
    bool found;
    const char* value;
  } cases[] = {
      // Laid out by hand: the formatter would move the comments to other cases.
      // clang-format off
      {"DumpLog", "Level", true, "4"},        // first occurrence wins, trimmed
      {"DUMPLOG", "level", true, "4"},        // no regard to case
      {"DumpLog", "Category", true, "0x0A"},
      {"DumpLog", "Quoted", true, "some text"},
      {"DumpLog", "Empty", true, ""},
      {"DumpLog", "NoValue", true, ""},
      {"DumpLog", "Spaced Key", true, "a b"},
      {"DumpLog", "Late", true, "late"},      // a repeated section adds keys
      {"DumpLog", "TimeStamp", false, ""},
      {"General", "Level", true, "7"},
      {"Other", "Key", true, "other"},        // blanks inside the brackets
      {"Broken", "Key", true, "broken"},      // a header without its bracket
      {"Missing", "Level", false, ""},
      {"", "Level", false, ""},
      // clang-format on
  };
  for (const auto& c : cases) {
    bool found = !c.found;
    EXPECT_EQ(CProfile::Lookup(ini, c.section, c.key, &found), c.value) << c.section << "/" << c.key;
    EXPECT_EQ(found, c.found) << c.section << "/" << c.key;
  }
}

TEST(CProfileLookup, ReadsUtf8AndUtf16WithByteOrderMark) {
  bool found = false;
  EXPECT_EQ(CProfile::Lookup("\xEF\xBB\xBF[S]\nK=1\n", "S", "K", &found), "1");
  EXPECT_TRUE(found);

  const std::u16string wide = u"[S]\r\nK=0x10\r\n";
  std::string bytes = "\xFF\xFE";
  for (char16_t u : wide) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  EXPECT_EQ(CProfile::Lookup(bytes, "s", "k", &found), "0x10");
  EXPECT_TRUE(found);
}

TEST(CProfileParseInt, TakesDecimalHexSignAndLeadingDigits) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"0", true, 0},
      {"4", true, 4},
      {"  12  ", true, 12},
      {"-1", true, -1},
      {"+7", true, 7},
      {"0x1F", true, 31},
      {"0XaB", true, 171},
      {"-0x10", true, -16},
      {"0xFFFFFFFF", true, -1},  // 32 bits, as Windows keeps them
      {"4294967295", true, -1},
      {"4294967296", true, 0},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"12abc", true, 12},  // the leading digits count
      {"4 ; verbose", true, 4},
      {"0x", true, 0},  // "0" followed by text
      {"0xg", true, 0},
      {"\"5\"", true, 5},
      {"", false, 0},
      {"abc", false, 0},
      {"-", false, 0},
      {"x12", false, 0},
      {"--1", false, 0},
  };
  for (const auto& c : cases) {
    int value = 12345;
    EXPECT_EQ(CProfile::ParseInt(c.text, &value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(CProfile, ReadsIntegersFromAFile) {
  CTestFolder dir;
  const std::string path = dir.File("libtrellis.INI");
  trellis::testing::WriteFile(path, "[DumpLog]\r\nLevel=4\r\nCategory=0x0a\r\nTimeStamp=off\r\n");
  const CProfile profile(path);
  EXPECT_EQ(profile.GetInt("DumpLog", "Level", 0), 4);
  EXPECT_EQ(profile.GetInt("dumplog", "CATEGORY", -1), 10);
  EXPECT_EQ(profile.GetInt("DumpLog", "TimeStamp", 1), 1);  // not a number: the default
  EXPECT_EQ(profile.GetInt("DumpLog", "Missing", -1), -1);
  bool found = false;
  EXPECT_EQ(profile.GetString("DumpLog", "TimeStamp", "d", &found), "off");
  EXPECT_TRUE(found);
  EXPECT_EQ(profile.GetString("DumpLog", "Nope", "d", &found), "d");
  EXPECT_FALSE(found);
}

TEST(CProfile, MissingOrUnreadableFileGivesDefaults) {
  CTestFolder dir;
  const struct {
    std::string path;
  } cases[] = {{dir.File("absent.INI")}, {dir.File("no/such/folder/x.INI")}, {dir.Path()}};
  for (const auto& c : cases) {
    const CProfile profile(c.path);
    EXPECT_EQ(profile.GetInt("DumpLog", "Level", 0), 0) << c.path;
    EXPECT_EQ(profile.GetInt("DumpLog", "Category", -1), -1) << c.path;
    bool found = true;
    EXPECT_EQ(profile.GetString("DumpLog", "Level", "x", &found), "x");
    EXPECT_FALSE(found);
    EXPECT_FALSE(profile.Read().has_value());
  }
}

TEST(CProfile, AFileTooLargeForSettingsGivesTheDefaults) {
  CTestFolder dir;
  const std::string path = dir.File("big.INI");
  trellis::testing::WriteFile(path, "[DumpLog]\nLevel=4\n");
  const CProfile profile(path);
  EXPECT_EQ(profile.GetInt("DumpLog", "Level", 0), 4);
  // The same settings at the start of a file of 16 MiB and a byte.
  ASSERT_EQ(::truncate(path.c_str(), (off_t{16} << 20) + 1), 0);
  EXPECT_EQ(profile.GetInt("DumpLog", "Level", 0), 0);
  bool found = true;
  EXPECT_EQ(profile.GetString("DumpLog", "Level", "none", &found), "none");
  EXPECT_FALSE(found);
}

// Read once, asked many things: the sections in the order they first come,
// a repeated one counted once, each key as Lookup finds it.
TEST(CProfileText, ListsItsSectionsAndAnswersForEach) {
  const CProfileText text(
      "Orphan=1\n[Install4F96D1932A9F858E]\r\nDefault=abc.default-release\r\n[Profile1]\nPath=x\n"
      "[ Profile0 ]\nName=default\nIsRelative=1\n[profile1]\nPath=late\nDefault=1\n;[Comment]\n");
  EXPECT_EQ(text.Sections(), (std::vector<std::string>{"Install4F96D1932A9F858E", "Profile1", "Profile0"}));
  EXPECT_EQ(text.Get("install4f96d1932a9f858e", "default"), "abc.default-release");
  EXPECT_EQ(text.Get("Profile1", "Path"), "x");
  EXPECT_EQ(text.Get("Profile1", "Default"), "1");
  EXPECT_EQ(text.Get("Profile0", "IsRelative"), "1");
  EXPECT_EQ(text.Get("Profile0", "Path"), std::nullopt);
  EXPECT_EQ(text.Get("Comment", "Path"), std::nullopt);
  EXPECT_EQ(text.Get("", "Orphan"), std::nullopt);
  EXPECT_TRUE(CProfileText("").Sections().empty());
}

}  // namespace
}  // namespace platform
