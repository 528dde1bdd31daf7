#include "launcher/language_table.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "launcher/testing/launcher_test_support.h"

namespace launcher {
namespace {

using testing::CLauncherTestDir;

TEST(LanguageTableTest, FourteenLanguagesEnglishFirstAndTheOnlyOneAtNinePoints) {
  const auto table = LanguageTable();
  ASSERT_EQ(table.size(), 14u);
  EXPECT_STREQ(table[0].code, "eng");
  EXPECT_EQ(table[0].langId, 1033);
  for (const CLanguageRow& row : table) {
    EXPECT_EQ(row.captionPointSize, std::string(row.code) == "eng" ? 9 : 7) << row.code;
    // Every language has its resource file beside the program.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(LAUNCHER_BIN_DIR "/") + ResourceFileName(row))) << row.code;
  }
  EXPECT_EQ(LanguageOfCode(QStringLiteral("epo")).langId, 1046);  // Brazilian Portuguese is "epo"
  EXPECT_EQ(ResourceFileName(LanguageOfCode(QStringLiteral("ger"))), QStringLiteral("LauncherRes_ger.rcc"));
}

// What the editor's registry holds, and the language the launcher takes.
struct LookupCase {
  const char* hive;  // body of the machine hive; nullptr: no file at all
  const char* code;
};

TEST(LanguageTableTest, LookupFollowsTheEditorsInstalledLanguage) {
  const LookupCase cases[] = {
      {nullptr, "eng"},
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno]\n", "eng"},                                    // no editor key
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n", "eng"},                       // no value
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"GER\"\n", "ger"},  // any case
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"epo\"\n", "epo"},
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"por\"\n", "eng"},   // not a row
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"gerx\"\n", "eng"},  // too long
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"ge\"\n", "eng"},
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"\"\n", "eng"},
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=hex:67,00,65,00\n", "eng"},  // not text
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"Tur\"\n", "tur"},
      {"[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"rus\"\n\"junk\n",
       "rus"},  // broken line after it
  };
  for (const LookupCase& c : cases) {
    CLauncherTestDir dir;
    if (c.hive != nullptr) dir.WriteMachineHive(c.hive);
    EXPECT_STREQ(LookupLanguage().code, c.code) << (c.hive ? c.hive : "(no hive)");
  }
}

TEST(LanguageTableTest, TheCurrentUsersHiveHasNoSay) {
  CLauncherTestDir dir;
  dir.WriteUserHive("[HKEY_CURRENT_USER\\Software\\Varno\\Roster Desk]\n\"RDKLANG\"=\"ger\"\n");
  EXPECT_STREQ(LookupLanguage().code, "eng");
}

}  // namespace
}  // namespace launcher
