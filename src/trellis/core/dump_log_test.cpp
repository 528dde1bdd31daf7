#include "trellis/core/dump_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include "testing/test_folder.h"

namespace trellis {
namespace {

int g_errorBoxes = 0;

void WriteAt(CDumpLog& log, int level, uint32_t category, const char* format, ...) {
  va_list args;
  va_start(args, format);
  log.Write(level, category, format, args);
  va_end(args);
}
void CountErrorBox() { ++g_errorBoxes; }

class DumpLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_errorBoxes = 0;
    m_log.SetModulePath(m_dir.File("Lib64.so"));
    m_log.SetFileErrorHandler(&CountErrorBox);
  }
  void Settings(const std::string& ini) {
    m_dir.Write("Lib64.INI", ini);
    m_log.ResetForTesting();
  }
  void WriteAll() {
    m_log.Info(LOG_GEN, "info %d\n", 1);
    m_log.Error(LOG_DEV, "error %s\n", "two");
    m_log.Result(true, LOG_GAD, "    Op: End(0x%x)\n", 0u);
    m_log.Result(false, LOG_IMP, "    Op: End(0x%x)\n", 0x20000002u);
  }
  std::string Log() { return m_dir.Read("Lib64.Log"); }

  testing::CTestFolder m_dir;
  CDumpLog m_log;
};

TEST_F(DumpLogTest, NoSettingsOrLevelZeroCreatesNoFile) {
  m_log.ResetForTesting();
  WriteAll();
  EXPECT_FALSE(m_dir.Exists("Lib64.Log"));
  Settings("[DumpLog]\nLevel=0\n");
  WriteAll();
  EXPECT_FALSE(m_dir.Exists("Lib64.Log"));
}

TEST_F(DumpLogTest, LevelAndCategoryFilter) {
  struct Case {
    const char* ini;
    const char* expected;
  } cases[] = {
      {"[DumpLog]\nLevel=1\nTimeStamp=0\n", "[DEV] [ERR] error two\r\n[IMP] [ERR]     Op: End(0x20000002)\r\n"},
      {"[dumplog]\nlevel=4\ntimestamp=0\n",
       "[GEN] [INF] info 1\r\n[DEV] [ERR] error two\r\n[GAD] [INF]     Op: End(0x0)\r\n"
       "[IMP] [ERR]     Op: End(0x20000002)\r\n"},
      {"[DumpLog]\nLevel=4\nCategory=2\nTimeStamp=0\n", "[DEV] [ERR] error two\r\n"},
      {"[DumpLog]\nLevel=4\nCategory=10\nTimeStamp=0\n", "[DEV] [ERR] error two\r\n[GAD] [INF]     Op: End(0x0)\r\n"},
      {"[DumpLog]\nLevel=0x4\nCategory=0x4\nTimeStamp=0\n", "[IMP] [ERR]     Op: End(0x20000002)\r\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(m_dir.File("Lib64.Log"));
    Settings(c.ini);
    WriteAll();
    EXPECT_EQ(Log(), c.expected) << c.ini;
  }
}

TEST_F(DumpLogTest, TimeStampAndTickCountPrefix) {
  Settings("[DumpLog]\nLevel=4\n");
  m_log.Info(LOG_GEN, "hello\n");
  const std::regex line(R"(\d{4}/\d{2}/\d{2}-\d{2}:\d{2}:\d{2}\(-?\d{10}\) \[GEN\] \[INF\] hello\r\n)");
  EXPECT_TRUE(std::regex_match(Log(), line)) << Log();
}

TEST_F(DumpLogTest, UnknownLevelAndCategoryTags) {
  Settings("[DumpLog]\nLevel=9\nTimeStamp=0\n");
  auto write = [&](int level, uint32_t category, const char* text) { WriteAt(m_log, level, category, text); };
  write(3, LOG_GEN, "a\n");
  write(2, 3, "b\n");
  write(7, LOG_GBK, "c\n");
  EXPECT_EQ(Log(), "[GEN] [???] a\r\n[???] [WRN] b\r\n[GBK] [???] c\r\n");
}

TEST_F(DumpLogTest, SettingsAreReadOnce) {
  Settings("[DumpLog]\nLevel=4\nTimeStamp=0\n");
  m_log.Info(LOG_GEN, "one\n");
  m_dir.Write("Lib64.INI", "[DumpLog]\nLevel=0\n");
  m_log.Info(LOG_GEN, "two\n");
  EXPECT_EQ(Log(), "[GEN] [INF] one\r\n[GEN] [INF] two\r\n");
}

TEST_F(DumpLogTest, UnwritableLogShowsOneErrorBoxAndTurnsOff) {
  Settings("[DumpLog]\nLevel=4\nTimeStamp=0\n");
  // A folder where the log file should be: every open fails, whoever runs.
  std::filesystem::create_directory(m_dir.File("Lib64.Log"));
  WriteAll();
  m_log.Info(LOG_GEN, "again\n");
  EXPECT_EQ(g_errorBoxes, 1);
  EXPECT_FALSE(m_log.Enabled(LOG_ERR, LOG_GEN));
}

TEST_F(DumpLogTest, TwoThreadsWriteWholeLines) {
  Settings("[DumpLog]\nLevel=4\nTimeStamp=0\n");
  auto writer = [this](const char* who) {
    for (int i = 0; i < 300; ++i) m_log.Info(LOG_DEV, "%s line %03d of a job that talks to the device\n", who, i);
  };
  std::thread worker(writer, "worker");
  writer("caller");
  worker.join();
  std::istringstream lines(Log());
  std::string line;
  int count = 0;
  const std::regex shape(R"(\[DEV\] \[INF\] (worker|caller) line \d{3} of a job that talks to the device\r)");
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_TRUE(std::regex_match(line, shape)) << line;
  }
  EXPECT_EQ(count, 600);
}

TEST_F(DumpLogTest, NonAsciiTextIsWrittenAsUtf8) {
  Settings("[DumpLog]\nLevel=4\nTimeStamp=0\n");
  m_log.Error(LOG_GAD, "file %s\n", "/tmp/Adressbuch-Müller.gad");
  EXPECT_EQ(Log(), "[GAD] [ERR] file /tmp/Adressbuch-M\xC3\xBCller.gad\r\n");
  EXPECT_EQ(g_errorBoxes, 0);
}

// A user who cannot write beside an installed library turns the log on in
// a settings file of his own; the log then goes to his state folder, made
// when needed, and only he may read it.
TEST_F(DumpLogTest, TheUsersOwnSettingsAreReadInsteadAndHisLogIsPrivate) {
  const std::filesystem::path state = m_dir.Path() / "state";
  m_dir.Env().Set("XDG_STATE_HOME", state.string());
  // Beside the library the log is off.
  Settings("[DumpLog]\nLevel=0\n");
  std::filesystem::create_directories(m_dir.Path() / "varno");
  m_dir.Write("varno/Lib64.INI", "[DumpLog]\nLevel=4\nTimeStamp=0\n");
  m_log.ResetForTesting();
  m_log.Info(LOG_GEN, "mine\n");
  const std::filesystem::path log = state / "varno" / "Lib64.Log";
  EXPECT_EQ(testing::ReadFile(log.string()), "[GEN] [INF] mine\r\n");
  EXPECT_FALSE(m_dir.Exists("Lib64.Log"));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(log).permissions() & perms::all, perms::owner_read | perms::owner_write);
  EXPECT_EQ(std::filesystem::status(log.parent_path()).permissions() & perms::all, perms::owner_all);
  EXPECT_EQ(g_errorBoxes, 0);

  // The user's file decides also when it turns the log off.
  m_dir.Write("varno/Lib64.INI", "[DumpLog]\nLevel=0\n");
  Settings("[DumpLog]\nLevel=4\nTimeStamp=0\n");
  m_log.Info(LOG_GEN, "beside\n");
  EXPECT_FALSE(m_dir.Exists("Lib64.Log"));
  // Without it, the file beside the library counts again.
  std::filesystem::remove(m_dir.Path() / "varno/Lib64.INI");
  m_log.ResetForTesting();
  m_log.Info(LOG_GEN, "beside\n");
  EXPECT_EQ(Log(), "[GEN] [INF] beside\r\n");
}

}  // namespace
}  // namespace trellis
