#include "launcher/clauncher_app.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "launcher/launcher_ids.h"
#include "launcher/testing/launcher_test_support.h"
#include "platform/registry.h"
#include "platform/single_instance.h"

namespace launcher {
namespace {

using testing::CLauncherTestDir;
using testing::kMachineSettings;
using testing::kUserSettings;

constexpr char kClass[] = "QUORIN_2950MFP_LAUNCHER";

TEST(StartupSwitchTest, OnlyTheWholeCommandLineSlashSCounts) {
  const struct {
    QStringList args;
    bool isSwitch;
  } cases[] = {
      {{QStringLiteral("/s")}, true},
      {{QStringLiteral("/S")}, true},
      {{}, false},
      {{QStringLiteral("/s"), QStringLiteral("more")}, false},
      {{QStringLiteral("/sx")}, false},
      {{QStringLiteral("-s")}, false},
      {{QStringLiteral(" /s")}, false},
      {{QStringLiteral("")}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsStartupSwitch(c.args, QStringLiteral("/s")), c.isSwitch) << c.args.join(u'|').toStdString();
  }
}

// What the first start finds, and what it decides.
TEST(LauncherAppTest, StartupSwitchWithStartupOffEndsBeforeTakingAnything) {
  CLauncherTestDir dir;
  dir.WriteMachineHive(std::string(kMachineSettings) + "\"Startup\"=hex:00,00,00,00\n");
  {
    CLauncherApp app;
    EXPECT_EQ(app.InitInstance({QStringLiteral("/S")}, QString()), CLauncherApp::Start::StartupOff);
  }
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
    EXPECT_EQ(e.path().filename().string().find(kClass), std::string::npos) << e.path();
    EXPECT_EQ(e.path().extension(), ".reg") << "no lock, no socket: " << e.path();
  }
  // An ordinary start goes on, and so does "/s" once the user's own key says so.
  {
    CLauncherApp app;
    EXPECT_EQ(app.InitInstance({}, QString()), CLauncherApp::Start::Run);
  }
  dir.WriteUserHive(std::string(kUserSettings) + "\"Startup\"=hex:01,00,00,00\n");
  {
    CLauncherApp app;
    EXPECT_EQ(app.InitInstance({QStringLiteral("/s")}, QString()), CLauncherApp::Start::Run);
    EXPECT_EQ(app.MutexName(), QStringLiteral("Varno Quorin 2950MFP Launcher"));
    EXPECT_EQ(app.ClassName(), QString::fromLatin1(kClass));
    struct stat st {};
    ASSERT_EQ(lstat(dir.File(kClass).c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
}

TEST(LauncherAppTest, ResourceFileFollowsTheEditorsLanguage) {
  const struct {
    const char* language;  // RDKLANG, or "" for none
    const char* exeDir;
    bool fileLoaded;
    const char* exitText;  // menu text of Exit
  } cases[] = {
      {"GER", LAUNCHER_BIN_DIR, true, "&Beenden"},
      {"", LAUNCHER_BIN_DIR, true, "E&xit"},  // the English file is looked for too
      {"rus", LAUNCHER_BIN_DIR, true, "&Выход"},
      {"ger", "/nonexistent", false, "E&xit"},  // no file: the program's own English set
      {"xyz", LAUNCHER_BIN_DIR, true, "E&xit"},
  };
  for (const auto& c : cases) {
    CLauncherTestDir dir;
    dir.InstallCompanions("", "", c.language);
    CLauncherApp app;
    ASSERT_EQ(app.InitInstance({}, QString::fromLatin1(c.exeDir)), CLauncherApp::Start::Run);
    EXPECT_EQ(app.Resources().FileLoaded(), c.fileLoaded) << c.language << " " << c.exeDir;
    EXPECT_EQ(app.Resources().MenuText(IDR_TRAY_MENU, QString::number(ID_EXIT)), QString::fromUtf8(c.exitText))
        << c.language;
    // The home page always comes from the program itself.
    EXPECT_EQ(app.Resources().OwnString(IDS_HOMEPAGE_URL), QStringLiteral("https://www.varno.example/"));
  }
}

TEST(LauncherAppTest, AnInstalledLauncherFindsItsResourceFilesInShare) {
  CLauncherTestDir dir;
  dir.InstallCompanions("", "", "ger");
  const std::filesystem::path prefix = dir.Path() / "prefix";
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(prefix / "share" / "quorin-launcher");
  std::filesystem::copy_file(LAUNCHER_BIN_DIR "/LauncherRes_ger.rcc",
                             prefix / "share/quorin-launcher/LauncherRes_ger.rcc");
  const QString bin = QString::fromStdString((prefix / "bin").string());
  EXPECT_EQ(LanguageFilePath(bin, QStringLiteral("LauncherRes_ger.rcc")),
            QString::fromStdString((prefix / "share/quorin-launcher/LauncherRes_ger.rcc").string()));
  {
    CLauncherApp app;
    ASSERT_EQ(app.InitInstance({}, bin), CLauncherApp::Start::Run);
    EXPECT_TRUE(app.Resources().FileLoaded());
    EXPECT_EQ(app.Resources().MenuText(IDR_TRAY_MENU, QString::number(ID_EXIT)), QStringLiteral("&Beenden"));
  }
  // A build tree keeps them beside the program, and those come first.
  std::filesystem::copy_file(LAUNCHER_BIN_DIR "/LauncherRes_rus.rcc", prefix / "bin/LauncherRes_ger.rcc");
  EXPECT_EQ(LanguageFilePath(bin, QStringLiteral("LauncherRes_ger.rcc")),
            QString::fromStdString((prefix / "bin/LauncherRes_ger.rcc").string()));
}

// ---- real launcher processes ------------------------------------------------

// The visible flag a running launcher greets with; empty when none answers.
std::string Greeting() {
  platform::CInstanceClient client;
  std::string error;
  if (!client.Connect(kClass, &error)) return {};
  std::string line;
  return client.ReadLine(&line, 3000) ? line : std::string();
}

std::string WaitForGreeting(const std::string& wanted) {
  std::string got;
  for (int i = 0; i < 300; ++i) {
    got = Greeting();
    if (got == wanted) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return got;
}

class LauncherProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  }
  void TearDown() override {
    for (QProcess* p : m_processes) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
      delete p;
    }
  }
  QProcess* Start(const QStringList& args = {}) {
    auto* p = new QProcess;
    p->setProcessEnvironment(m_env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(LAUNCHER_PROGRAM), args);
    EXPECT_TRUE(p->waitForStarted(5000));
    m_processes.push_back(p);
    return p;
  }
  // Runs a start to its end and returns its exit code and how long it took.
  int RunToEnd(const QStringList& args, qint64* ms = nullptr) {
    QElapsedTimer t;
    t.start();
    QProcess* p = Start(args);
    EXPECT_TRUE(p->waitForFinished(10000)) << "a second start must end by itself";
    if (ms != nullptr) *ms = t.elapsed();
    return p->exitCode();
  }

  CLauncherTestDir m_dir;
  QProcessEnvironment m_env;
  std::vector<QProcess*> m_processes;
};

TEST_F(LauncherProcessTest, SecondStartShowsTheHiddenFirstAndEnds) {
  m_dir.WriteUserHive(std::string(kUserSettings) + "\"LauncherState\"=hex:01,00,00,00\n");
  QProcess* first = Start();
  ASSERT_EQ(WaitForGreeting("0"), "0") << "the first launcher starts hidden";

  // "/s" with Startup off ends at once and does not bring the first forward.
  m_dir.WriteUserHive(std::string(kUserSettings) + "\"LauncherState\"=hex:01,00,00,00\n\"Startup\"=hex:00,00,00,00\n");
  EXPECT_EQ(RunToEnd({QStringLiteral("/s")}), 0);
  EXPECT_EQ(Greeting(), "0");

  // An ordinary second start shows it, and ends without a window of its own.
  EXPECT_EQ(RunToEnd({}), 0);
  EXPECT_EQ(WaitForGreeting("1"), "1");
  // A second start while it is shown leaves it shown (only brought forward).
  EXPECT_EQ(RunToEnd({}), 0);
  EXPECT_EQ(Greeting(), "1");
  // "/s" with Startup on behaves as an ordinary second start.
  m_dir.WriteUserHive(std::string(kUserSettings) + "\"Startup\"=hex:01,00,00,00\n");
  EXPECT_EQ(RunToEnd({QStringLiteral("/s")}), 0);
  EXPECT_EQ(Greeting(), "1");
  EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(LauncherProcessTest, ExitMessageSavesThePositionAndEnds) {
  QProcess* first = Start();
  ASSERT_EQ(WaitForGreeting("1"), "1");
  platform::CInstanceClient client;
  std::string error;
  ASSERT_TRUE(client.Connect(kClass, &error)) << error;
  std::string line;
  ASSERT_TRUE(client.ReadLine(&line, 3000));
  // Lines that are not one of the two messages change nothing.
  ASSERT_TRUE(client.SendBytes("hello\n99\n1125x\n\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(Greeting(), "1");
  ASSERT_TRUE(client.Send(WM_EXIT_REQUEST));
  ASSERT_TRUE(first->waitForFinished(10000));
  EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first->exitCode(), 0);
  const std::string hive = trellis::testing::ReadFile(m_dir.UserHive());
  EXPECT_NE(hive.find("\"Position\"=hex:"), std::string::npos) << hive;
  EXPECT_NE(access(m_dir.File(kClass).c_str(), F_OK), 0) << "the socket goes with its launcher";
}

TEST_F(LauncherProcessTest, TheSessionsEndSavesThePositionAsExitDoes) {
  for (const int sig : {SIGTERM, SIGHUP}) {
    QProcess* launcher = Start();
    ASSERT_EQ(WaitForGreeting("1"), "1");
    std::filesystem::remove(m_dir.UserHive());
    ::kill(static_cast<pid_t>(launcher->processId()), sig);
    ASSERT_TRUE(launcher->waitForFinished(10000));
    EXPECT_EQ(launcher->exitStatus(), QProcess::NormalExit) << sig;
    EXPECT_EQ(launcher->exitCode(), 0);
    EXPECT_NE(trellis::testing::ReadFile(m_dir.UserHive()).find("\"Position\"=hex:"), std::string::npos) << sig;
  }
}

TEST_F(LauncherProcessTest, ACrashedLaunchersSocketAndLockDoNotBlockTheNextStart) {
  QProcess* crashed = Start();
  ASSERT_EQ(WaitForGreeting("1"), "1");
  ::kill(static_cast<pid_t>(crashed->processId()), SIGKILL);
  ASSERT_TRUE(crashed->waitForFinished(5000));
  struct stat st {};
  ASSERT_EQ(lstat(m_dir.File(kClass).c_str(), &st), 0) << "the crash left its socket behind";
  EXPECT_EQ(Greeting(), "") << "and nobody serves it";

  QProcess* next = Start();
  EXPECT_EQ(WaitForGreeting("1"), "1") << "the next start took the stale socket over";
  EXPECT_EQ(next->state(), QProcess::Running);
}

TEST_F(LauncherProcessTest, AStaleSocketFileWithoutALockIsReplaced) {
  // A socket file nobody listens on, as a launcher killed between its
  // socket and its exit leaves it.
  const std::string path = m_dir.File(kClass);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  QProcess* first = Start();
  EXPECT_EQ(WaitForGreeting("1"), "1");
  EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(LauncherProcessTest, AnotherUsersSocketIsNeverUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's socket";
  platform::CInstanceServer theirs;
  std::string error;
  ASSERT_TRUE(theirs.Listen(kClass, &error)) << error;
  ASSERT_EQ(lchown(m_dir.File(kClass).c_str(), 65534, 65534), 0);
  QProcess* p = Start();
  ASSERT_TRUE(p->waitForFinished(10000));
  EXPECT_EQ(p->exitCode(), 1) << "it neither talks to their socket nor takes it over";
  struct stat st {};
  ASSERT_EQ(lstat(m_dir.File(kClass).c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
}

}  // namespace
}  // namespace launcher
