#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file.h"
#include "testing/test_folder.h"

namespace platform {
namespace {

using trellis::testing::CTestFolder;

std::vector<uint8_t> Le32(uint32_t n) {
  return {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
          static_cast<uint8_t>(n >> 24)};
}

// ---- the text form ----------------------------------------------------------

TEST(RegFileTest, ReadsWhatRegeditExports) {
  CRegFile file("HKEY_CURRENT_USER");
  ASSERT_TRUE(
      file.Parse("REGEDIT4\r\n\r\n"
                 "[HKEY_CURRENT_USER\\Software\\Varno\\Quorin 2950MFP\\Launcher]\r\n"
                 "\"Startup\"=hex:01,00,00,00\r\n"
                 "\"Position\"=hex:0a,00,00,00,14,00,00,00,\\\r\n"
                 "  d2,00,00,00,7c,00,00,00\r\n"
                 "\"Count\"=dword:0000002a\r\n"
                 "\"Name\"=\"C:\\\\Program Files\\\\\\\"Roster\\\" Desk\"\r\n"
                 "@=\"default\"\r\n"
                 "\"Multi\"=hex(7):41,00,00,00,00,00\r\n"))
      << file.Problem();
  EXPECT_TRUE(file.KeyExists("software\\varno"));  // a parent of a listed key, any case
  EXPECT_TRUE(file.KeyExists("Software\\Varno\\Quorin 2950MFP\\Launcher"));
  EXPECT_FALSE(file.KeyExists("Software\\Var"));
  const std::string key = "SOFTWARE\\VARNO\\QUORIN 2950MFP\\LAUNCHER";
  EXPECT_EQ(file.FindValue(key, "startup")->data, Le32(1));
  EXPECT_EQ(file.FindValue(key, "Position")->data,
            (std::vector<uint8_t>{10, 0, 0, 0, 20, 0, 0, 0, 0xd2, 0, 0, 0, 0x7c, 0, 0, 0}));
  EXPECT_EQ(file.FindValue(key, "Count")->type, kRegDword);
  EXPECT_EQ(file.FindValue(key, "Count")->data, Le32(42));
  EXPECT_EQ(file.FindValue(key, "Name")->data, CRegFile::StringValue("", u"C:\\Program Files\\\"Roster\" Desk").data);
  EXPECT_EQ(file.FindValue(key, "")->data, CRegFile::StringValue("", u"default").data);
  EXPECT_EQ(file.FindValue(key, "Multi")->type, kRegMultiSz);
}

TEST(RegFileTest, ReadsVersion5FilesInUtf16) {
  const std::u16string text =
      u"\uFEFFWindows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\r\n"
      u"\"RDKLANG\"=\"ger\"\r\n\"Pfad\"=\"C:\\\\Bücher\\\\Ärger.exe\"\r\n";
  std::string bytes;
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  CRegFile file("HKEY_LOCAL_MACHINE");
  ASSERT_TRUE(file.Parse(bytes)) << file.Problem();
  EXPECT_EQ(file.FindValue("Software\\Varno\\Roster Desk", "RDKLANG")->data, CRegFile::StringValue("", u"ger").data);
  EXPECT_EQ(file.FindValue("Software\\Varno\\Roster Desk", "pfad")->data,
            CRegFile::StringValue("", u"C:\\Bücher\\Ärger.exe").data);
}

TEST(RegFileTest, DeletionsAndRepeatsApplyInOrder) {
  CRegFile file("HKEY_CURRENT_USER");
  ASSERT_TRUE(
      file.Parse("REGEDIT4\n[HKEY_CURRENT_USER\\A\\B]\n\"x\"=dword:1\n\"y\"=dword:2\n"
                 "[HKEY_CURRENT_USER\\A\\B\\C]\n[HKEY_CURRENT_USER\\a\\b]\n\"X\"=dword:3\n\"y\"=-\n"
                 "[-HKEY_CURRENT_USER\\A\\B\\C]\n"));
  EXPECT_EQ(file.FindValue("A\\B", "x")->data, Le32(3));
  EXPECT_EQ(file.FindValue("A\\B", "y"), nullptr);
  EXPECT_FALSE(file.KeyExists("A\\B\\C"));
  EXPECT_EQ(file.Keys().size(), 1u);
}

// Each broken file: what is still read, and the line that is reported.
struct BrokenCase {
  const char* text;  // the whole file, or lines after a good key when `afterGoodKey`
  bool afterGoodKey;
  int badLine;
  bool keyRead;  // the good key before the broken line is still there
};

TEST(RegFileTest, BrokenLinesAreReportedAndSkipped) {
  const std::string good = "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"v\"=dword:00000001\n";
  const BrokenCase cases[] = {
      {"", false, 0, false},  // empty: an empty hive
      {"not a registry file\n[HKEY_CURRENT_USER\\K]\n", false, 1, false},
      {"REGEDIT4\n\"v\"=dword:1\n", false, 2, false},                   // a value before any key
      {"[HKEY_CURRENT_USER\\Other\n", true, 4, true},                   // no closing bracket
      {"[HKEY_LOCAL_MACHINE\\Other]\n\"w\"=dword:1\n", true, 4, true},  // another hive, its values skipped
      {"[HKEY_CURRENT_USERX\\Other]\n", true, 4, true},
      {"\"w\"=hex:0g\n", true, 4, true},
      {"\"w\"=hex:01,,02\n", true, 4, true},
      {"\"w\"=hex:012\n", true, 4, true},
      {"\"w\"=dword:123456789\n", true, 4, true},
      {"\"w\"=dword:\n", true, 4, true},
      {"\"w\"=\"open\n", true, 4, true},
      {"\"w\"=\"text\" trailing\n", true, 4, true},
      {"\"w\"=hex(zz):00\n", true, 4, true},
      {"\"w\"=hex(2:00\n", true, 4, true},
      {"\"w\"\n", true, 4, true},
      {"\"w=1\n", true, 4, true},
      {"\"w\"=12\n", true, 4, true},
      {"garbage\n", true, 4, true},
  };
  for (const BrokenCase& c : cases) {
    CRegFile file("HKEY_CURRENT_USER");
    const std::string input = c.afterGoodKey ? good + c.text : std::string(c.text);
    EXPECT_EQ(file.Parse(input), c.badLine == 0) << c.text;
    EXPECT_EQ(file.BadLine(), c.badLine) << c.text;
    EXPECT_EQ(file.FindValue("K", "v") != nullptr, c.keyRead) << c.text;
    if (c.badLine != 0) {
      EXPECT_FALSE(file.Problem().empty());
    }
  }
}

TEST(RegFileTest, SerializedFileReadsBackTheSame) {
  CRegFile file("HKEY_CURRENT_USER");
  file.SetValue("Software\\Varno\\Quorin 2950MFP\\Launcher", CRegFile::BinaryValue("Startup", Le32(0)));
  std::vector<uint8_t> many(100);
  for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<uint8_t>(i * 7);
  file.SetValue("Software\\Varno\\Quorin 2950MFP\\Launcher", CRegFile::BinaryValue("Long", many));
  file.SetValue("Software\\Other", CRegFile::StringValue("Text", u"quote \" backslash \\ ünïcödé 日本"));
  file.SetValue("Software\\Other", CRegFile::StringValue("Lines", u"two\nlines"));
  RegValue dword{"Count", kRegDword, Le32(0xDEADBEEF)};
  file.SetValue("Software\\Other", dword);
  RegValue odd{"Odd", 0x20, {1, 2, 3}};
  file.SetValue("Software\\Other", odd);
  RegValue empty{"", kRegBinary, {}};
  file.SetValue("Software\\Other", empty);

  const std::string text = file.Serialize();
  EXPECT_EQ(text.rfind("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n"
                       "\"Startup\"=hex:00,00,00,00\n",
                       0),
            0u)
      << text;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << "long lines wrap as regedit wraps them";
  }
  CRegFile again("HKEY_CURRENT_USER");
  ASSERT_TRUE(again.Parse(text)) << again.Problem() << "\n" << text;
  ASSERT_EQ(again.Keys().size(), file.Keys().size());
  for (size_t k = 0; k < file.Keys().size(); ++k) {
    ASSERT_EQ(again.Keys()[k].values.size(), file.Keys()[k].values.size());
    for (size_t v = 0; v < file.Keys()[k].values.size(); ++v) {
      EXPECT_EQ(again.Keys()[k].values[v].name, file.Keys()[k].values[v].name);
      EXPECT_EQ(again.Keys()[k].values[v].type, file.Keys()[k].values[v].type);
      EXPECT_EQ(again.Keys()[k].values[v].data, file.Keys()[k].values[v].data);
    }
  }
}

// ---- the hives on disk ------------------------------------------------------

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CRegistry::SetLogSink([this](const std::string& line) { m_log.push_back(line); });
  }
  void TearDown() override {
    CRegistry::SetLogSink({});
    SetWriteBudgetForTesting(-1);
  }
  CTestFolder m_dir;
  std::vector<std::string> m_log;
};

TEST_F(RegistryTest, HivesLiveWhereTheEnvironmentSays) {
  EXPECT_EQ(CRegistry::HivePath(RegistryHive::CurrentUser), m_dir.File("HKEY_CURRENT_USER.reg"));
  EXPECT_EQ(CRegistry::HivePath(RegistryHive::LocalMachine), m_dir.File("HKEY_LOCAL_MACHINE.reg"));
  unsetenv("VARNO_REGISTRY_DIR");
  EXPECT_EQ(CRegistry::HivePath(RegistryHive::CurrentUser), m_dir.Path().string() + "/varno/HKEY_CURRENT_USER.reg");
  EXPECT_EQ(CRegistry::HivePath(RegistryHive::LocalMachine), "/etc/varno/HKEY_LOCAL_MACHINE.reg");
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  setenv("HOME", m_dir.Path().c_str(), 1);
  EXPECT_EQ(CRegistry::HivePath(RegistryHive::CurrentUser),
            m_dir.Path().string() + "/.config/varno/HKEY_CURRENT_USER.reg");
  setenv("XDG_CONFIG_HOME", m_dir.Path().c_str(), 1);
  setenv("VARNO_REGISTRY_DIR", m_dir.Path().c_str(), 1);
}

TEST_F(RegistryTest, QueriesCheckTypeAndSize) {
  trellis::testing::WriteFile(m_dir.File("HKEY_LOCAL_MACHINE.reg"),
                              "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n"
                              "\"RDKLANG\"=\"ger\"\n\"Long\"=\"gerx\"\n\"Bin\"=hex:01,00,00,00\n\"Short\"=hex:01\n"
                              "\"Dw\"=dword:00000007\n");
  CRegKey key;
  EXPECT_EQ(key.Open(RegistryHive::CurrentUser, "Software\\Varno\\Roster Desk"), kErrorFileNotFound);
  EXPECT_EQ(key.Open(RegistryHive::LocalMachine, "Software\\Varno\\Nothing"), kErrorFileNotFound);
  ASSERT_EQ(key.Open(RegistryHive::LocalMachine, "Software\\Varno\\Roster Desk"), 0u);
  std::u16string text;
  EXPECT_EQ(key.QueryString("rdklang", 3, &text), 0u);
  EXPECT_EQ(text, u"ger");
  EXPECT_EQ(key.QueryString("Long", 3, &text), kErrorMoreData);
  EXPECT_EQ(key.QueryString("Missing", 3, &text), kErrorFileNotFound);
  EXPECT_EQ(key.QueryString("Bin", 3, &text), kErrorInvalidData);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(key.QueryBinary("Bin", 4, &bytes), 0u);
  EXPECT_EQ(bytes, Le32(1));
  EXPECT_EQ(key.QueryBinary("Dw", 4, &bytes), 0u);
  EXPECT_EQ(bytes, Le32(7));
  EXPECT_EQ(key.QueryBinary("Bin", 2, &bytes), kErrorMoreData);
  EXPECT_EQ(key.QueryBinary("Short", 4, &bytes), kErrorInvalidData);
  EXPECT_EQ(key.QueryBinary("RDKLANG", 4, &bytes), kErrorInvalidData);
  EXPECT_TRUE(m_log.empty());
}

TEST_F(RegistryTest, WritesCreateTheFileAndKeepOtherValues) {
  unsetenv("VARNO_REGISTRY_DIR");  // the folder below XDG_CONFIG_HOME is made on the first write
  const std::string path = CRegistry::HivePath(RegistryHive::CurrentUser);
  ASSERT_EQ(CRegKey::SetValue(RegistryHive::CurrentUser, "Software\\A", CRegFile::BinaryValue("One", Le32(1))), 0u);
  ASSERT_EQ(CRegKey::SetValue(RegistryHive::CurrentUser, "Software\\B", CRegFile::StringValue("Two", u"zwei")), 0u);
  ASSERT_EQ(CRegKey::SetValue(RegistryHive::CurrentUser, "software\\a", CRegFile::BinaryValue("ONE", Le32(9))), 0u);
  EXPECT_EQ(trellis::testing::ReadFile(path),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\A]\n\"One\"=hex:09,00,00,00\n\n"
            "[HKEY_CURRENT_USER\\Software\\B]\n\"Two\"=\"zwei\"\n\n");
  struct stat st {};
  ASSERT_EQ(stat((m_dir.Path() / "varno").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  setenv("VARNO_REGISTRY_DIR", m_dir.Path().c_str(), 1);
}

TEST_F(RegistryTest, DeletingAValueKeepsTheRestAndTouchesNothingWithoutIt) {
  const std::string path = m_dir.File("HKEY_LOCAL_MACHINE.reg");
  EXPECT_EQ(CRegKey::DeleteValue(RegistryHive::LocalMachine, "Software\\A", "One"), 0u);
  EXPECT_FALSE(std::filesystem::exists(path)) << "deleting from no file makes none";
  ASSERT_EQ(CRegKey::SetValue(RegistryHive::LocalMachine, "Software\\A", CRegFile::StringValue("One", u"1")), 0u);
  ASSERT_EQ(CRegKey::SetValue(RegistryHive::LocalMachine, "Software\\A", CRegFile::StringValue("Two", u"2")), 0u);
  ASSERT_EQ(CRegKey::DeleteValue(RegistryHive::LocalMachine, "software\\a", "ONE"), 0u);
  EXPECT_EQ(trellis::testing::ReadFile(path), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\A]\n\"Two\"=\"2\"\n\n");
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  ASSERT_EQ(CRegKey::DeleteValue(RegistryHive::LocalMachine, "Software\\A", "One"), 0u);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "a value that is not there leaves the file as it is";
  EXPECT_TRUE(m_log.empty());
}

TEST_F(RegistryTest, TheMachinesHiveIsReadableByEveryUser) {
  setenv("VARNO_REGISTRY_DIR", (m_dir.Path() / "etc" / "varno").c_str(), 1);
  // Even an administrator's strict umask leaves folder and file readable.
  const mode_t mask = umask(077);
  EXPECT_EQ(CRegKey::SetValue(RegistryHive::LocalMachine, "K", CRegFile::StringValue("v", u"x")), 0u);
  umask(mask);
  struct stat st {};
  ASSERT_EQ(stat((m_dir.Path() / "etc" / "varno").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  const std::string file = (m_dir.Path() / "etc" / "varno" / "HKEY_LOCAL_MACHINE.reg").string();
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  setenv("VARNO_REGISTRY_DIR", m_dir.Path().c_str(), 1);
}

TEST_F(RegistryTest, BrokenFileIsReadAroundButNeverRewritten) {
  const std::string path = m_dir.File("HKEY_CURRENT_USER.reg");
  const std::string broken = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\A]\n\"One\"=hex:01,00,00,00\n\"Two\"=hex:zz\n";
  trellis::testing::WriteFile(path, broken);
  CRegKey key;
  ASSERT_EQ(key.Open(RegistryHive::CurrentUser, "Software\\A"), 0u);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(key.QueryBinary("One", 4, &bytes), 0u);
  ASSERT_EQ(m_log.size(), 1u);
  EXPECT_NE(m_log[0].find(path), std::string::npos);
  EXPECT_NE(m_log[0].find("line 5"), std::string::npos) << m_log[0];
  ASSERT_EQ(key.Open(RegistryHive::CurrentUser, "Software\\A"), 0u);
  EXPECT_EQ(m_log.size(), 1u) << "the same broken file is reported once";

  EXPECT_EQ(CRegKey::SetValue(RegistryHive::CurrentUser, "Software\\A", CRegFile::BinaryValue("One", Le32(2))),
            kErrorInvalidData);
  EXPECT_EQ(trellis::testing::ReadFile(path), broken);
  ASSERT_EQ(m_log.size(), 2u);
  EXPECT_NE(m_log[1].find("not written"), std::string::npos) << m_log[1];
}

TEST_F(RegistryTest, AFileTooLargeForAHiveIsNotReadNorRewritten) {
  const std::string path = m_dir.File("HKEY_CURRENT_USER.reg");
  // A valid start and a size beyond any hive, without taking the room.
  trellis::testing::WriteFile(path, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\A]\n\"One\"=hex:01,00,00,00\n");
  ASSERT_EQ(::truncate(path.c_str(), (off_t{16} << 20) + 1), 0);
  CRegKey key;
  EXPECT_EQ(key.Open(RegistryHive::CurrentUser, "Software\\A"), kErrorFileNotFound);
  ASSERT_EQ(m_log.size(), 1u);
  EXPECT_NE(m_log[0].find(path + " is larger than 16 MiB"), std::string::npos) << m_log[0];

  EXPECT_EQ(CRegKey::SetValue(RegistryHive::CurrentUser, "Software\\A", CRegFile::BinaryValue("One", Le32(2))),
            kErrorFileTooLarge);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, (off_t{16} << 20) + 1) << "the file stays as it was";
  ASSERT_EQ(m_log.size(), 2u);
  EXPECT_NE(m_log[1].find("not written: the present file is larger than 16 MiB"), std::string::npos) << m_log[1];
}

TEST_F(RegistryTest, FailedWriteLeavesTheFileAsItWas) {
  const std::string path = m_dir.File("HKEY_CURRENT_USER.reg");
  ASSERT_EQ(CRegKey::SetValue(RegistryHive::CurrentUser, "K", CRegFile::BinaryValue("v", Le32(1))), 0u);
  const std::string before = trellis::testing::ReadFile(path);
  SetWriteBudgetForTesting(10);  // the disk fills up during the write
  EXPECT_EQ(CRegKey::SetValue(RegistryHive::CurrentUser, "K", CRegFile::BinaryValue("w", Le32(2))), kErrorDiskFull);
  SetWriteBudgetForTesting(-1);
  EXPECT_EQ(trellis::testing::ReadFile(path), before);
  ASSERT_FALSE(m_log.empty());
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(m_dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(RegistryTest, WritersInTwoProcessesKeepEachOthersValues) {
  constexpr int kWrites = 40;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int failures = 0;
    for (int i = 0; i < kWrites; ++i) {
      failures += CRegKey::SetValue(RegistryHive::CurrentUser, "Child",
                                    CRegFile::BinaryValue("v" + std::to_string(i), Le32(i))) != 0;
    }
    _exit(failures);
  }
  for (int i = 0; i < kWrites; ++i) {
    EXPECT_EQ(
        CRegKey::SetValue(RegistryHive::CurrentUser, "Parent", CRegFile::BinaryValue("v" + std::to_string(i), Le32(i))),
        0u);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  CRegFile file("HKEY_CURRENT_USER");
  ASSERT_TRUE(file.Parse(trellis::testing::ReadFile(m_dir.File("HKEY_CURRENT_USER.reg"))));
  for (int i = 0; i < kWrites; ++i) {
    EXPECT_NE(file.FindValue("Parent", "v" + std::to_string(i)), nullptr) << i;
    EXPECT_NE(file.FindValue("Child", "v" + std::to_string(i)), nullptr) << i;
  }
}

}  // namespace
}  // namespace platform
