// The window when things go wrong, offscreen, driven as a person drives it:
// the simulated device failing in each of its ways at each command of a
// read and of a write, the backups folder and the PC-fax file's folder
// refusing or full, and the PC-fax file held or changed by another program.
// Whatever happens the edit stays in the window with its undo history, the
// window says in plain words what happened, and the device and the files
// are as they were or the window says how to get them back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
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

}  // namespace
}  // namespace editor
