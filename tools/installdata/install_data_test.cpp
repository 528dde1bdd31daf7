/*
 * Checks the language choice and the path limit as plain functions, and the registry writing
 * against a real file in a test folder. The writing tests put a registry file in that folder, call
 * Write, and then read the result through the registry classes or as raw text.
 */
#include "install_data.h"

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "testing/test_folder.h"

namespace installdata {
namespace {

using trellis::testing::CTestFolder;

// The rows show the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Only LANGUAGE is a list with
// fallbacks: "ja_JP:nl_NL" passes over Japanese and gives "dut", while LC_MESSAGES=ja_JP gives no
// language even though LANG names German.
TEST(SystemLanguageTest, TheLocaleFileSetsTheLanguageAsTheCLibraryWeighsIt) {
  const struct {
    const char* file;
    std::optional<std::string> code;
  } cases[] = {
      {"LANG=de_DE.UTF-8\n", "ger"},
      {"# written by update-locale\nLANG=\"fr_CA.UTF-8\"\n", "fre"},
      {"export LANG='pt_PT.UTF-8'\n", "epo"},  // the product's one Portuguese is Brazil's
      {"LANG=pt_BR.UTF-8\n", "epo"},
      {"LANG=en_GB.UTF-8\nLANGUAGE=ru_RU:en\n", "rus"},
      {"LANGUAGE=ja_JP:nl_NL\nLANG=ja_JP.UTF-8\n", "dut"},  // the first of the list the product speaks
      {"LANG=sv_SE.UTF-8\nLC_MESSAGES=tr_TR.UTF-8\n", "tur"},
      {"LC_ALL=cs_CZ.UTF-8\nLC_MESSAGES=pl_PL.UTF-8\nLANG=da_DK.UTF-8\n", "cze"},
      {"LANG=es_ES.UTF-8\r\n", "spa"},  // a file saved with Windows line ends
      {"LANG=C.UTF-8\n", std::nullopt},
      {"LANG=POSIX\n", std::nullopt},
      {"LANG=ja_JP.UTF-8\n", std::nullopt},
      {"LC_MESSAGES=ja_JP.UTF-8\nLANG=de_DE.UTF-8\n", std::nullopt},  // the messages' language decides
      {"", std::nullopt},
      {"LANG=\n#LANG=de_DE.UTF-8\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemLanguage(c.file), c.code) << c.file;
  }
}

TEST(CheckPathTest, PathsAreFullAndFitTheLaunchersRoom) {
  EXPECT_EQ(CheckPath("/usr/bin/roster-desk"), "");
  EXPECT_EQ(CheckPath("/opt/Roster Desk/roster desk"), "");
  EXPECT_NE(CheckPath("roster-desk"), "");
  EXPECT_NE(CheckPath(""), "");
  // The slash and 259 letters make exactly 260, the longest path allowed; the next line goes one
  // over.
  EXPECT_EQ(CheckPath("/" + std::string(259, 'a')), "");
  EXPECT_NE(CheckPath("/" + std::string(260, 'a')), "");
  // Characters count, not bytes.
  std::string umlauts = "/";
  // With the slash this makes 519 bytes but 260 characters, so a limit on bytes would refuse it.
  for (int i = 0; i < 259; ++i) umlauts += "\xC3\xA4";
  EXPECT_EQ(CheckPath(umlauts), "");
}

class InstallDataTest : public ::testing::Test {
 protected:
  // A missing key and a missing value come back as different marker texts, so a failed comparison
  // tells which step went wrong and a test can expect an absence.
  std::u16string Value(const char* key, const char* name) {
    platform::CRegKey k;
    std::u16string text;
    if (k.Open(platform::RegistryHive::LocalMachine, key) != 0) return u"<no key>";
    if (k.QueryString(name, kLongestPath, &text) != 0) return u"<no value>";
    return text;
  }
  CTestFolder m_dir;
};

TEST_F(InstallDataTest, WritesTheThreeValuesAndKeepsEveryOther) {
  // The file starts with an old RDKNAME to be replaced and no SCHNAME or RDKLANG, which must be
  // created. "Other" and the launcher's "Startup" have to survive, one in the same key and one in
  // a different key.
  m_dir.Write("HKEY_LOCAL_MACHINE.reg",
              "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n"
              "\"Startup\"=hex:00,00,00,00\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk\\QMVTZD]\n"
              "\"RDKNAME\"=\"/old/roster-desk\"\n\"Other\"=\"kept\"\n");
  ASSERT_EQ(Write({"/usr/bin/roster-desk", "/usr/bin/quorin-scan", "ger"}), 0u);
  EXPECT_EQ(Value(kInstallKey, "RDKNAME"), u"/usr/bin/roster-desk");
  EXPECT_EQ(Value(kInstallKey, "SCHNAME"), u"/usr/bin/quorin-scan");
  EXPECT_EQ(Value(kInstallKey, "Other"), u"kept");
  EXPECT_EQ(Value(kEditorKey, "RDKLANG"), u"ger");
  platform::CRegKey launcher;
  ASSERT_EQ(launcher.Open(platform::RegistryHive::LocalMachine, "Software\\Varno\\Quorin 2950MFP\\Launcher"), 0u);
  std::vector<uint8_t> startup;
  EXPECT_EQ(launcher.QueryBinary("Startup", 4, &startup), 0u);
  EXPECT_EQ(startup, (std::vector<uint8_t>{0, 0, 0, 0}));

  // A system language the product does not speak takes the old one away.
  ASSERT_EQ(Write({"/opt/Roster Desk/roster-desk", "/usr/bin/quorin-scan", std::nullopt}), 0u);
  // Works on the result of the first Write, which stored "ger". "<no value>" rather than "<no
  // key>" shows that only the value went and its key stayed.
  EXPECT_EQ(Value(kEditorKey, "RDKLANG"), u"<no value>");
  EXPECT_EQ(Value(kInstallKey, "RDKNAME"), u"/opt/Roster Desk/roster-desk");
}

TEST_F(InstallDataTest, AFileThatCannotBeReadWholeIsLeftAsItIs) {
  // "zz" is no pair of hex digits, so the file cannot be parsed to its end; writing back just the
  // part understood would lose data.
  const std::string broken = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\A]\n\"One\"=hex:zz\n";
  m_dir.Write("HKEY_LOCAL_MACHINE.reg", broken);
  // Keeps the expected failure message out of the test output; the empty sink set after the call
  // ends that.
  platform::CRegistry::SetLogSink([](const std::string&) {});
  EXPECT_NE(Write({"/usr/bin/roster-desk", "/usr/bin/quorin-scan", "eng"}), 0u);
  platform::CRegistry::SetLogSink({});
  EXPECT_EQ(m_dir.Read("HKEY_LOCAL_MACHINE.reg"), broken);
}

}  // namespace
}  // namespace installdata
