// The window when things go wrong, offscreen, driven as a person drives it:
// the simulated device failing in each of its ways at each command of a
// read and of a write, the backups folder and the PC-fax file's folder
// refusing or full, and the PC-fax file held or changed by another program.
// Whatever happens the edit stays in the window with its undo history, the
// window says in plain words what happened, and the device and the files
// are as they were or the window says how to get them back.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include "entry_form.h"
#include "list_nav.h"
#include "main_window.h"
#include "pcfax_file.h"
#include "platform/device_backups.h"
#include "testing/editor_test_support.h"
#include "trellis/trellis.h"

namespace editor {
namespace {

using testing::CEditorTestFolder;
using testing::Click;
using testing::WaitFor;
using testing::WithDialogs;

// The device's entries in a state file, without its settings and faults.
QString Entries(const QString& state) {
  QStringList kept;
  for (const QString& line : state.split(QLatin1Char('\n'))) {
    static const QRegularExpression entry(QStringLiteral("^(fax|fax_group|email|email_group|server|subject|body)="));
    // An empty subject or body is no entry, whether the file names it or not.
    if (entry.match(line).hasMatch() && !line.endsWith(QLatin1Char('='))) kept.append(line);
  }
  kept.sort();
  return kept.join(QLatin1Char('\n'));
}

// The state without its faults, so the next job runs as usual.
QString WithoutFaults(const QString& state) {
  QStringList kept;
  for (const QString& line : state.split(QLatin1Char('\n'))) {
    if (!line.startsWith(QLatin1String("fault."))) kept.append(line);
  }
  return kept.join(QLatin1Char('\n'));
}

// A number of the state file ("fault.after=3" gives 3 for "fault.after").
long StateNumber(const QString& state, const QString& key) {
  const QRegularExpression line(QStringLiteral("(^|\\n)%1=(0x[0-9A-Fa-f]+|\\d+)").arg(QRegularExpression::escape(key)));
  const QRegularExpressionMatch m = line.match(state);
  return m.hasMatch() ? m.captured(2).toLong(nullptr, 0) : 0;
}

struct DeviceFault {
  const char* name;
  const char* lines;    // put behind "fault.after=N"
  const char* counter;  // the key that counts down when it fires
  const char* said;     // what the window says of it
  bool anyCommand;      // waits for `fault.after` (the reply faults); else it meets the first call
  bool lasting;         // still there when the window reads the device back
};

const DeviceFault kDeviceFaults[] = {
    {"busy", "fault.busy=1000\n", "fault.busy", "the device is busy", false, true},
    {"in use by another program", "fault.driver_result=0x80070020\nfault.driver_result_count=1000\n",
     "fault.driver_result_count", "in use by another program", false, true},
    {"silent", "fault.silence=1000\n", "fault.silence", "the device did not answer", true, true},
    {"silent once", "fault.silence=1\n", "fault.silence", "the device did not answer", true, false},
    {"noise", "fault.garbage=1\nfault.garbage_seed=0x2545F491\n", "fault.garbage", "garbled", true, false},
    {"half a reply", "fault.short=1\n", "fault.short", "garbled", true, false},
    {"a wrong item count", "fault.malformed=1\n", "fault.malformed", "garbled", true, false},
};

class FaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder.InstallDriver();
    m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook));
  }

  std::unique_ptr<CMainWindow> Open(const QString& pcFaxFile = QString()) {
    auto w = std::make_unique<CMainWindow>(pcFaxFile);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    WithDialogs({testing::Unexpected()}, [&] {
      w->Start();
      EXPECT_TRUE(WaitFor([&] { return w->DeviceCopy()->IsLoaded(); })) << w->BannerText().toStdString();
    });
    Activate(*w);
    return w;
  }

  // Offscreen there is no window manager to give the keys back after a
  // message box.
  void Activate(CMainWindow& w) {
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  }

  void ClickRow(CMainWindow& w, int row) {
    const QRect cell = w.Table()->visualRect(w.Table()->model()->index(row, 0));
    QTest::mouseClick(w.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }

  // Chooses a list with a click on its name, as a person does.
  void ShowList(CMainWindow& w, ListId list) {
    const QRect item = w.Nav()->visualItemRect(w.Nav()->ItemOf(list));
    QTest::mouseClick(w.Nav()->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    ASSERT_EQ(w.Nav()->Current(), list);
  }

  // Renames the first entry of the list shown by typing into the form.
  void Rename(CMainWindow& w, const QString& name) {
    ClickRow(w, 0);
    auto* field = qobject_cast<QLineEdit*>(w.Form()->Editor("name"));
    ASSERT_TRUE(field);
    Click(field);
    field->selectAll();
    QTest::keyClicks(field, name);
  }

  static QString FirstName(CWorkingCopy* copy, ListId list) {
    const RecordList& records = copy->Book().List(list);
    return records.isEmpty() ? QString() : GetText(records[0], *Spec(list).Field("name"));
  }

  // A step that answers whatever the write shows: the preview is
  // confirmed, the device's change meanwhile settled by keeping the
  // person's lists, a message box read and closed.
  testing::DialogStep Answer(QStringList* said) {
    return [said](QWidget* d) {
      if (auto* box = qobject_cast<QMessageBox*>(d)) {
        said->append(box->text());
        QDir().mkpath(QStringLiteral(EDITOR_SHOT_DIR));
        d->grab().save(QStringLiteral(EDITOR_SHOT_DIR "/write-failed.png"));
        QMetaObject::invokeMethod(d, "accept");
      } else if (auto* write = d->findChild<QAbstractButton*>(QStringLiteral("write"))) {
        Click(write);
      } else if (auto* keep = d->findChild<QAbstractButton*>(QStringLiteral("continue"))) {
        said->append(d->windowTitle());
        Click(keep);
      } else {
        ADD_FAILURE() << "unexpected window " << d->objectName().toStdString() << " " << d->windowTitle().toStdString();
        QMetaObject::invokeMethod(d, "reject");
      }
    };
  }

  QString Backups() const { return QString::fromStdString(platform::DeviceBackupFolder()); }

  void RunTrellis(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(EDITOR_TRELLIS), args);
    p.write(input);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(20000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  }

  // A PC-fax address book file with Ann in it.
  void WriteBook(const QString& path) {
    RunTrellis({"file", "write", path, "--from-json", "-"},
               R"({"pcfax": [{"number": 1, "name": "Ann", "phone": "0111"}], "pcfax_groups": []})");
  }

  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }

  static QString SavedName(const QString& path) {
    CAddressBook book;
    if (CPcFaxFile::Read(path, &book) != 0 || book.List(ListId::PcFax).isEmpty()) return {};
    return GetText(book.List(ListId::PcFax)[0], *Spec(ListId::PcFax).Field("name"));
  }

  // A window on `path` with its first PC-fax entry renamed Annika.
  std::unique_ptr<CMainWindow> EditBook(const QString& path) {
    auto w = Open(path);
    ShowList(*w, ListId::PcFax);
    Rename(*w, QStringLiteral("Annika"));
    EXPECT_TRUE(w->isWindowModified());
    return w;
  }

  void SaveWith(CMainWindow& w, const QList<testing::DialogStep>& steps) {
    WithDialogs(steps, [&] { QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
    Activate(w);
  }

  // Reads the message of the box after a failed save into `said` and
  // clicks its button `button` ("retry", "saveElsewhere", "cancel").
  static testing::DialogStep AfterFailedSave(QStringList* said, const char* button,
                                             const std::function<void()>& first = {}) {
    return [=](QWidget* d) {
      EXPECT_EQ(d->objectName(), "saveFailed");
      if (auto* box = qobject_cast<QMessageBox*>(d)) said->append(box->text());
      // What the person sees, for a look at the picture.
      QDir().mkpath(QStringLiteral(EDITOR_SHOT_DIR));
      d->grab().save(QStringLiteral(EDITOR_SHOT_DIR "/save-failed.png"));
      if (first) first();
      Click(d->findChild<QAbstractButton*>(QLatin1String(button)));
    };
  }

  // Saves, and after the save fails chooses Save Elsewhere and types
  // `other` into the file dialog.
  void SaveElsewhere(CMainWindow& w, QStringList* said, const QString& other) {
    SaveWith(w, {AfterFailedSave(said, "saveElsewhere"),
                 [&](QWidget* d) {
                   EXPECT_EQ(d->objectName(), "saveAsFile");
                   testing::TypeIntoFileDialog(d, other);
                 },
                 testing::Unexpected()});
  }

  // The tests that put small file systems on their folders run again in a
  // mount namespace of their own (true there), so nothing of them is seen
  // outside; where that is not allowed they are skipped.
  static bool InOwnMountNamespace() { return qEnvironmentVariableIsSet("EDITOR_TEST_MOUNT_NAMESPACE"); }
  static void RunInOwnMountNamespace() {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("EDITOR_TEST_MOUNT_NAMESPACE"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("unshare"), {"--mount", "--map-root-user", QCoreApplication::applicationFilePath(),
                                        QString::fromStdString("--gtest_filter=FaultsTest." + test)});
    if (!p.waitForStarted()) GTEST_SKIP() << "unshare is not available";
    ASSERT_TRUE(p.waitForFinished(300000));
    const std::string out = p.readAll().toStdString();
    if (out.find("[==========]") == std::string::npos) {
      GTEST_SKIP() << "no mount namespace of its own is allowed here: " << out;
    }
    if (out.find("mounting a file system is not allowed here") != std::string::npos) {
      GTEST_SKIP() << "mounting a file system is not allowed here";
    }
    EXPECT_EQ(p.exitCode(), 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
  }

  // A small file system on `folder` (made when missing), taken away when
  // the test ends so that its folder can go.
  bool MountSmall(const QString& folder) {
    QDir().mkpath(folder);
    if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=64k,mode=0700") != 0) return false;
    m_mounts.append(folder);
    return true;
  }
  void TearDown() override {
    for (const QString& folder : m_mounts) ::umount2(folder.toLocal8Bit().constData(), MNT_DETACH);
  }
  QStringList m_mounts;
  static bool MakeReadOnly(const QString& folder) {
    return ::mount(nullptr, folder.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // Fills the file system of `folder` with one file until no byte fits.
  static void Fill(const QString& file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (f.write(block) == block.size() && f.flush()) {
    }
    f.close();
    // What is left of a last block, byte by byte.
    ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Unbuffered));
    while (f.write("x", 1) == 1) {
    }
  }

  CEditorTestFolder m_folder;
};

// F5 with an unwritten edit, the device failing at each command of the
// read in turn: the edit the person kept is still there with its history.
TEST_F(FaultsTest, ADeviceFailingDuringTheReadLeavesTheEditsAndSaysWhy) {
  auto w = Open();
  const QString initial = QString::fromLatin1(testing::kDeviceBook);
  for (const DeviceFault& fault : kDeviceFaults) {
    for (int n = 0;; ++n) {
      SCOPED_TRACE(std::string(fault.name) + " from command " + std::to_string(n));
      ASSERT_LT(n, 64) << "the read never ran out of commands";
      if (!w->isWindowModified()) Rename(*w, QStringLiteral("Laboratory"));
      const int steps = w->DeviceCopy()->UndoStack()->count();
      m_folder.WriteState(initial + QStringLiteral("fault.after=%1\n").arg(n) + QString::fromLatin1(fault.lines));
      const long before = StateNumber(m_folder.ReadState(), QString::fromLatin1(fault.counter));
      QStringList said;
      WithDialogs({[&](QWidget* d) {
                     // Asked first; the person lets the read discard the edit.
                     EXPECT_EQ(d->objectName(), "unsavedChanges");
                     Click(d->findChild<QAbstractButton*>(QStringLiteral("discard")));
                   },
                   Answer(&said)},
                  [&] { QTest::keyClick(w.get(), Qt::Key_F5); });
      Activate(*w);
      const QString after = m_folder.ReadState();
      EXPECT_EQ(Entries(after), Entries(initial));
      if (StateNumber(after, QString::fromLatin1(fault.counter)) == before) {
        // Past the read's last command: it read the device as usual.
        EXPECT_TRUE(said.isEmpty()) << said.join("\n").toStdString();
        EXPECT_EQ(FirstName(w->DeviceCopy(), ListId::Fax), "Lab");
        EXPECT_FALSE(w->isWindowModified());
        break;
      }
      ASSERT_EQ(said.size(), 1);
      EXPECT_TRUE(said[0].startsWith("The device's address book could not be read: ")) << said[0].toStdString();
      EXPECT_TRUE(said[0].contains(QLatin1String(fault.said))) << said[0].toStdString();
      EXPECT_EQ(FirstName(w->DeviceCopy(), ListId::Fax), "Laboratory");
      EXPECT_EQ(w->DeviceCopy()->UndoStack()->count(), steps);
      EXPECT_TRUE(w->isWindowModified());
      if (!fault.anyCommand) {
        m_folder.WriteState(initial);
        break;
      }
    }
  }
}

// A device that is busy when the window opens: the window says so and
// reads the book once the device is free, without a question.
TEST_F(FaultsTest, ABusyDeviceAtTheStartIsReadOnceItIsFree) {
  m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook) + QStringLiteral("fault.busy=1000\n"));
  CMainWindow w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  WithDialogs({testing::Unexpected()}, [&] {
    w.Start();
    ASSERT_TRUE(WaitFor([&] { return w.BannerText().contains("busy"); })) << w.BannerText().toStdString();
    EXPECT_FALSE(w.DeviceCopy()->IsLoaded());
    m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook));
    EXPECT_TRUE(WaitFor([&] { return w.DeviceCopy()->IsLoaded(); }, 15000)) << w.BannerText().toStdString();
  });
  EXPECT_EQ(w.DeviceCopy()->Book().List(ListId::Fax).size(), 3);
  EXPECT_TRUE(w.BannerText().isEmpty()) << w.BannerText().toStdString();
}

// Ctrl+S with an edit, the device failing at each command of the look
// before the write and of the write itself: the edit stays with its
// history, the window says what reached the device, and Ctrl+S again
// writes it once the device answers.
TEST_F(FaultsTest, ADeviceFailingDuringTheWriteKeepsTheEditAndWritesItOnTheNextTry) {
  const QString initial = QString::fromLatin1(testing::kDeviceBook);
  for (const DeviceFault& fault : kDeviceFaults) {
    for (int n = 0;; ++n) {
      SCOPED_TRACE(std::string(fault.name) + " from command " + std::to_string(n));
      ASSERT_LT(n, 64) << "the write never ran out of commands";
      m_folder.WriteState(initial);
      auto w = Open();
      // Two lists, so that a write can stop between them.
      Rename(*w, QStringLiteral("Laboratory"));
      ShowList(*w, ListId::EMail);
      Rename(*w, QStringLiteral("Annie"));
      const int steps = w->DeviceCopy()->UndoStack()->count();
      const QString mine = QString(initial).replace("|Lab|", "|Laboratory|").replace("|Ann|", "|Annie|");
      m_folder.WriteState(initial + QStringLiteral("fault.after=%1\n").arg(n) + QString::fromLatin1(fault.lines));
      const long before = StateNumber(m_folder.ReadState(), QString::fromLatin1(fault.counter));
      QStringList said;
      WithDialogs({Answer(&said), Answer(&said), Answer(&said)},
                  [&] { QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier); });
      Activate(*w);
      const QString after = m_folder.ReadState();
      if (StateNumber(after, QString::fromLatin1(fault.counter)) == before) {
        EXPECT_TRUE(said.isEmpty()) << said.join("\n").toStdString();
        EXPECT_EQ(Entries(after), Entries(mine));
        EXPECT_FALSE(w->isWindowModified());
        break;
      }
      ASSERT_EQ(said.size(), 1) << said.join("\n").toStdString();
      const QString& text = said[0];
      EXPECT_TRUE(text.contains(QLatin1String(fault.said))) << text.toStdString();
      const bool nothing = Entries(after) == Entries(initial);
      const bool all = Entries(after) == Entries(mine);
      if (nothing && text.startsWith("Nothing was written")) {
        // Before the first change, or at the look before the write.
      } else if (fault.lasting) {
        // The device could not be read back: it may hold part of the write.
        EXPECT_TRUE(text.contains("reading the device back failed too")) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(Backups()))) << text.toStdString();
      } else {
        // Read back: the window says how much reached the device.
        EXPECT_FALSE(nothing) << text.toStdString();
        EXPECT_EQ(all, text.contains("holds all your changes")) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(Backups()))) << text.toStdString();
      }
      EXPECT_EQ(FirstName(w->DeviceCopy(), ListId::Fax), "Laboratory");
      if (all && !fault.lasting) {
        // Written: the window is as after a write that went well.
        EXPECT_FALSE(w->isWindowModified());
      } else {
        EXPECT_EQ(w->DeviceCopy()->UndoStack()->count(), steps);
        EXPECT_TRUE(w->isWindowModified());
      }

      // Once the device answers again, Ctrl+S writes what is left.
      m_folder.WriteState(WithoutFaults(after));
      said.clear();
      WithDialogs({Answer(&said), Answer(&said), Answer(&said)},
                  [&] { QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier); });
      Activate(*w);
      if (fault.lasting && !nothing) {
        // Not read back: what the device holds now is shown as a change there.
        EXPECT_EQ(said, QStringList({"Device Changed"}));
      } else {
        EXPECT_TRUE(said.isEmpty()) << said.join("\n").toStdString();
      }
      EXPECT_EQ(Entries(m_folder.ReadState()), Entries(mine));
      EXPECT_FALSE(w->isWindowModified());
      if (!fault.anyCommand) break;
    }
  }
}

// The file held by another program (its lock, as a writer holds it):
// the save waits a moment, then says so and tries again when asked.
TEST_F(FaultsTest, APcFaxFileHeldByAnotherProgramIsSavedWhenItLetsGo) {
  const QString path = m_folder.Path() + "/office.gad";
  WriteBook(path);
  auto w = EditBook(path);
  const QByteArray before = Bytes(path);
  QProcess peer;
  peer.start(QStringLiteral(EDITOR_GAD_PEER), {"lock", path});
  ASSERT_TRUE(peer.waitForReadyRead(10000));
  ASSERT_EQ(peer.readLine().trimmed(), "locked");
  QStringList said;
  QByteArray whileHeld;
  SaveWith(*w, {AfterFailedSave(&said, "retry"),
                AfterFailedSave(&said, "retry",
                                [&] {
                                  whileHeld = Bytes(path);
                                  peer.write("\n");
                                  ASSERT_TRUE(peer.waitForReadyRead(10000));
                                  EXPECT_EQ(peer.readLine().trimmed(), "unlocked");
                                }),
                testing::Unexpected()});
  ASSERT_EQ(said.size(), 2);
  for (const QString& text : said) {
    EXPECT_TRUE(text.contains("in use by another program") || text.contains("another program is writing the file"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("your changes are still here")) << text.toStdString();
  }
  EXPECT_EQ(whileHeld, before);
  EXPECT_EQ(SavedName(path), "Annika");
  EXPECT_FALSE(w->isWindowModified());
  peer.closeWriteChannel();
  peer.waitForFinished(10000);
}

// Another program holds the file for a moment (half a second) as the
// window opens it and as it saves: both wait for it, and nobody is asked.
TEST_F(FaultsTest, APcFaxFileHeldForAMomentIsWaitedFor) {
  const QString path = m_folder.Path() + "/office.gad";
  WriteBook(path);
  const auto holdForAMoment = [&](QProcess* peer) {
    peer->start(QStringLiteral("sh"), {"-c", "(sleep 0.5; echo) | \"$0\" lock \"$1\"", EDITOR_GAD_PEER, path});
    ASSERT_TRUE(peer->waitForReadyRead(10000));
    ASSERT_EQ(peer->readLine().trimmed(), "locked");
  };
  QProcess opening;
  holdForAMoment(&opening);
  auto w = EditBook(path);
  EXPECT_EQ(w->PcFaxCopy()->Book().List(ListId::PcFax).size(), 1);
  EXPECT_TRUE(opening.waitForFinished(10000));
  QProcess saving;
  holdForAMoment(&saving);
  SaveWith(*w, {testing::Unexpected()});
  EXPECT_EQ(SavedName(path), "Annika");
  EXPECT_FALSE(w->isWindowModified());
  EXPECT_TRUE(saving.waitForFinished(10000));
}

// Another program put something else where the file was: nothing is
// written over it, and the book can be saved in another file.
TEST_F(FaultsTest, APcFaxFileReplacedByAnotherProgramIsLeftAndTheBookSavedElsewhere) {
  const QString path = m_folder.Path() + "/office.gad";
  WriteBook(path);
  auto w = EditBook(path);
  ASSERT_EQ(QProcess::execute(QStringLiteral("sh"), {"-c", "printf 'notes, not a book' > \"$0\"", path}), 0);
  const QString other = m_folder.Path() + "/office-copy.gad";
  QStringList said;
  SaveElsewhere(*w, &said, other);
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].contains("the file is no PC-fax address book")) << said[0].toStdString();
  EXPECT_EQ(Bytes(path), "notes, not a book");
  EXPECT_EQ(SavedName(other), "Annika");
  EXPECT_EQ(w->PcFaxPath(), other);
  EXPECT_FALSE(w->isWindowModified());
}

// Where the backups folder should be there is a file, so no backup can be
// made (a folder that refuses its owner: root is refused by nothing else
// here): nothing is written to the device, the edit stays, and the write
// goes through once the folder can be made.
TEST_F(FaultsTest, NoWriteToTheDeviceWithoutItsBackup) {
  auto w = Open();
  Rename(*w, QStringLiteral("Laboratory"));
  const QString state = m_folder.ReadState();
  QDir().mkpath(QFileInfo(Backups()).absolutePath());
  QFile blocker(Backups());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QStringList said;
  WithDialogs({Answer(&said), Answer(&said), Answer(&said)},
              [&] { QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier); });
  Activate(*w);
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith("Nothing was written: the device's address book could not be backed up in"))
      << said[0].toStdString();
  EXPECT_TRUE(said[0].contains("Your changes are still here")) << said[0].toStdString();
  EXPECT_EQ(m_folder.ReadState(), state);
  EXPECT_TRUE(w->isWindowModified());
  ASSERT_TRUE(QFile::remove(Backups()));
  said.clear();
  WithDialogs({Answer(&said), Answer(&said), Answer(&said)},
              [&] { QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier); });
  Activate(*w);
  EXPECT_TRUE(said.isEmpty()) << said.join("\n").toStdString();
  EXPECT_TRUE(m_folder.ReadState().contains("fax=1|Laboratory|0123"));
  EXPECT_EQ(platform::ListDeviceBackups().size(), 1u);
}

// A full disk and a read-only file system under the backups folder: no
// backup, so nothing is written to the device; once there is room the
// write goes through.
TEST_F(FaultsTest, AFullOrReadOnlyBackupsFolderStopsTheWriteAndLosesNothing) {
  if (!InOwnMountNamespace()) return RunInOwnMountNamespace();
  if (!MountSmall(Backups())) GTEST_SKIP() << "mounting a file system is not allowed here";
  auto w = Open();
  Rename(*w, QStringLiteral("Laboratory"));
  const QString state = m_folder.ReadState();
  const QString filler = Backups() + "/filler";
  Fill(filler);
  const struct {
    const char* what;
    std::function<void()> make;
    const char* said;
  } cases[] = {
      {"full", [] {}, "the disk is full"},
      {"read-only", [&] { ASSERT_TRUE(MakeReadOnly(Backups())); }, "access denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    QStringList said;
    WithDialogs({Answer(&said), Answer(&said), Answer(&said)},
                [&] { QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier); });
    Activate(*w);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("Nothing was written: the device's address book could not be backed up"))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(c.said)) << said[0].toStdString();
    EXPECT_EQ(m_folder.ReadState(), state);
    EXPECT_EQ(FirstName(w->DeviceCopy(), ListId::Fax), "Laboratory");
    EXPECT_TRUE(w->isWindowModified());
    // No half backup, no claimed name left behind.
    EXPECT_TRUE(platform::ListDeviceBackups().empty());
  }
  // Writable again, with room: the write goes through.
  ASSERT_EQ(::mount(nullptr, Backups().toLocal8Bit().constData(), nullptr, MS_REMOUNT, nullptr), 0);
  ASSERT_TRUE(QFile::remove(filler));
  QStringList said;
  WithDialogs({Answer(&said), Answer(&said), Answer(&said)},
              [&] { QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier); });
  Activate(*w);
  EXPECT_TRUE(said.isEmpty()) << said.join("\n").toStdString();
  EXPECT_TRUE(m_folder.ReadState().contains("fax=1|Laboratory|0123"));
}

// The PC-fax file on a full disk: it stays as it was; with room made the
// save goes through on Retry. On a read-only file system it stays as it
// was, and the book goes to a file elsewhere.
TEST_F(FaultsTest, APcFaxFileOnAFullOrReadOnlyDiskStaysAsItWas) {
  if (!InOwnMountNamespace()) return RunInOwnMountNamespace();
  const QString small = m_folder.Path() + "/small";
  if (!MountSmall(small)) GTEST_SKIP() << "mounting a file system is not allowed here";
  const QString path = small + "/office.gad";
  WriteBook(path);
  const QByteArray before = Bytes(path);
  {
    auto w = EditBook(path);
    const QString filler = small + "/filler";
    Fill(filler);
    QStringList said;
    SaveWith(*w, {AfterFailedSave(&said, "retry"),
                  AfterFailedSave(&said, "retry",
                                  [&] {
                                    // The person makes room.
                                    EXPECT_EQ(Bytes(path), before);
                                    EXPECT_TRUE(QFile::remove(filler));
                                  }),
                  testing::Unexpected()});
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].contains("the disk is full")) << said[0].toStdString();
    EXPECT_EQ(SavedName(path), "Annika");
    EXPECT_FALSE(w->isWindowModified());
    // Only the file: no temporary file left beside it.
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList({"office.gad"}));
  }
  WriteBook(path);
  const QByteArray again = Bytes(path);
  auto w = EditBook(path);
  ASSERT_TRUE(MakeReadOnly(small));
  const QString other = m_folder.Path() + "/office-copy.gad";
  QStringList said;
  SaveElsewhere(*w, &said, other);
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].contains("access denied")) << said[0].toStdString();
  EXPECT_EQ(Bytes(path), again);
  EXPECT_EQ(SavedName(other), "Annika");
  EXPECT_EQ(w->PcFaxPath(), other);
}

}  // namespace
}  // namespace editor
