#include "launcher/companion_apps.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "launcher/clauncher_dlg.h"
#include "launcher/launcher_ids.h"
#include "launcher/launcher_resources.h"
#include "launcher/testing/launcher_test_support.h"

namespace launcher {
namespace {

using testing::CLauncherTestDir;
using testing::ReadProbeArguments;
using testing::WaitForProbeFiles;
using testing::WhenModal;

class CompanionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_out = m_dir.File("started");
    setenv("LAUNCHER_PROBE_OUT", m_out.c_str(), 1);
    // The companions live in folders with spaces, as installed programs do.
    std::filesystem::create_directories(m_dir.File("Roster Desk"));
    std::filesystem::create_directories(m_dir.File("Rapid Capture Hub"));
    m_editor = m_dir.File("Roster Desk/Roster Desk");
    m_scanner = m_dir.File("Rapid Capture Hub/capture hub");
    std::filesystem::copy_file(LAUNCHER_PROBE, m_editor);
    std::filesystem::copy_file(LAUNCHER_PROBE, m_scanner);
  }
  void TearDown() override { unsetenv("LAUNCHER_PROBE_OUT"); }

  std::unique_ptr<CLauncherDlg> Open() {
    auto dlg = std::make_unique<CLauncherDlg>(m_resources, 9);
    dlg->OnInitDialog();
    dlg->show();
    return dlg;
  }

  // Answers the failure message with OK, remembering what it said.
  void ExpectFailureMessage() {
    m_message.clear();
    WhenModal([this](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box == nullptr) return;
      m_message = box->windowTitle() + QStringLiteral(" | ") + box->text();
      box->button(QMessageBox::Ok)->click();
    });
  }
  static QString FailureText() {
    return QStringLiteral(
        "Varno Quorin 2950MFP | Cannot start application.\nApplication has not been installed or the file has "
        "been moved to another location.");
  }

  static void Drop(QWidget* target, const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& f : files) urls << QUrl::fromLocalFile(f);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }

  CLauncherTestDir m_dir;
  CLauncherResources m_resources;
  std::string m_out;
  std::string m_editor;
  std::string m_scanner;
  QString m_message;
};

TEST_F(CompanionTest, PathsComeFromTheEditorsInstallData) {
  const std::string longest(260, 'x');
  const struct {
    std::string body;  // the install data key's values
    QString editor, scanner;
  } cases[] = {
      {"\"RDKNAME\"=\"/opt/rd\"\n\"SCHNAME\"=\"/opt/sc\"\n", QStringLiteral("/opt/rd"), QStringLiteral("/opt/sc")},
      {"\"RDKNAME\"=\"/opt/rd\"\n", QStringLiteral("/opt/rd"), QString()},
      {"\"rdkname\"=\"/" + longest.substr(1) + "\"\n", QString::fromStdString("/" + longest.substr(1)), QString()},
      {"\"RDKNAME\"=\"/" + longest + "\"\n", QString(), QString()},  // 261 characters: cannot be read
      {"\"RDKNAME\"=hex:2f,00,00,00\n", QString(), QString()},
  };
  for (const auto& c : cases) {
    m_dir.WriteMachineHive("[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk\\QMVTZD]\n" + c.body);
    EXPECT_EQ(CompanionPath(m_resources, Companion::Editor), c.editor) << c.body;
    EXPECT_EQ(CompanionPath(m_resources, Companion::Scanner), c.scanner) << c.body;
  }
  m_dir.WriteUserHive("[HKEY_CURRENT_USER\\Software\\Varno\\Roster Desk\\QMVTZD]\n\"RDKNAME\"=\"/opt/rd\"\n");
  m_dir.WriteMachineHive("");
  EXPECT_EQ(CompanionPath(m_resources, Companion::Editor), QString()) << "only the machine's install data counts";
}

TEST_F(CompanionTest, ButtonsAndMenuStartTheCompanionsWithoutArguments) {
  m_dir.InstallCompanions(m_editor, m_scanner);
  auto dlg = Open();
  QTest::mouseClick(dlg->EditorButton(), Qt::LeftButton);
  QTest::mouseClick(dlg->EditorButton(), Qt::LeftButton);  // twice: two editors, nobody checks
  QTest::mouseClick(dlg->ScannerButton(), Qt::LeftButton);
  dlg->OnCommand(ID_START_RDK);
  dlg->OnCommand(ID_START_SCH);
  const auto files = WaitForProbeFiles(m_out, 5);
  ASSERT_EQ(files.size(), 5u);
  int editors = 0;
  int scanners = 0;
  for (const std::string& f : files) {
    const auto args = ReadProbeArguments(f);
    ASSERT_EQ(args.size(), 1u) << "the program alone, no command line";
    editors += args[0] == m_editor;
    scanners += args[0] == m_scanner;
  }
  EXPECT_EQ(editors, 3);
  EXPECT_EQ(scanners, 2);
}

TEST_F(CompanionTest, MissingScannerShowsTheMessageAndTheEditorStillStarts) {
  m_dir.InstallCompanions(m_editor, "");
  auto dlg = Open();
  ExpectFailureMessage();
  QTest::mouseClick(dlg->ScannerButton(), Qt::LeftButton);
  EXPECT_EQ(m_message, FailureText());
  ExpectFailureMessage();
  dlg->OnCommand(ID_START_SCH);
  EXPECT_EQ(m_message, FailureText());
  QTest::mouseClick(dlg->EditorButton(), Qt::LeftButton);
  EXPECT_EQ(WaitForProbeFiles(m_out, 1).size(), 1u);
}

TEST_F(CompanionTest, AMovedOrUnusableProgramShowsTheMessage) {
  const std::string plain = m_dir.File("notes.txt");
  trellis::testing::WriteFile(plain, "text");
  ::chmod(plain.c_str(), 0644);
  for (const std::string& editor : {m_dir.File("moved away"), m_dir.Path().string(), std::string()}) {
    m_dir.InstallCompanions(editor, m_scanner);
    auto dlg = Open();
    ExpectFailureMessage();
    QTest::mouseClick(dlg->EditorButton(), Qt::LeftButton);
    EXPECT_EQ(m_message, FailureText()) << editor;
  }
}

TEST_F(CompanionTest, DroppedFilesReachTheEditorAsSeparateArgumentsInOrder) {
  m_dir.InstallCompanions(m_editor, m_scanner);
  auto dlg = Open();
  const QStringList files = {
      QString::fromStdString(m_dir.File("Adressen mit Leerzeichen.csv")),
      QString::fromStdString(m_dir.File("\"quoted\" name's $(id) `x`;.vcf")),
      QString::fromStdString(m_dir.File("Grüße ñ 日本 Ærø.vcf")),
  };
  Drop(dlg->EditorButton(), files);
  const auto started = WaitForProbeFiles(m_out, 1);
  ASSERT_EQ(started.size(), 1u);
  std::vector<std::string> expected = {m_editor};
  for (const QString& f : files) expected.push_back(f.toStdString());
  EXPECT_EQ(ReadProbeArguments(started[0]), expected);

  // The scanning button takes no files.
  Drop(dlg->ScannerButton(), files);
  QTest::qWait(200);
  EXPECT_EQ(WaitForProbeFiles(m_out, 2).size(), 1u);
}

TEST_F(CompanionTest, DroppedFilesGoToTheEditorKnownWhenTheWindowWasMade) {
  m_dir.InstallCompanions("", m_scanner);
  auto dlg = Open();
  m_dir.InstallCompanions(m_editor, m_scanner);  // installed after the launcher started
  ExpectFailureMessage();
  Drop(dlg->EditorButton(), {QString::fromStdString(m_dir.File("a.csv"))});
  EXPECT_EQ(m_message, FailureText());
  QTest::mouseClick(dlg->EditorButton(), Qt::LeftButton);  // the button reads the registry afresh
  const auto started = WaitForProbeFiles(m_out, 1);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(ReadProbeArguments(started[0]), std::vector<std::string>{m_editor});
}

}  // namespace
}  // namespace launcher
