// The window as a person uses it, offscreen, against the simulated device:
// real key and mouse events on the widgets under them, and the dialogs
// answered as they open.
#include "main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "entry_form.h"
#include "list_nav.h"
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

// Gives each test its own folder with a driver and a simulated device whose state is plain text,
// and helpers that act on a real window. A test usually calls Open(), which returns once the
// device's book is loaded, then sends keys and clicks, and compares the window's copy with what
// ReadState() or the trellis program finds outside it. Dialogs block the call that opens them, so
// their answers are given to WithDialogs together with the action that brings them up.
class MainWindowTest : public ::testing::Test {
 protected:
  // The driver and the state have to be in place before a window starts to read. A test that needs
  // another state writes over this one before it calls Open().
  void SetUp() override {
    m_folder.InstallDriver();
    m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook));
  }

  // A window that has read the device (answering what `steps` answer).
  std::unique_ptr<CMainWindow> Open(const QList<testing::DialogStep>& steps = {}) {
    // The window is shown and active before Start(), so that a dialog which opens during the read,
    // such as the password question, finds its parent on the screen.
    auto w = std::make_unique<CMainWindow>();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // The wait for the book stands inside WithDialogs because the steps must still be in force
    // while the read goes on. On a timeout the banner's text is printed, which tells why the
    // device was not read.
    WithDialogs(steps, [&] {
      w->Start();
      EXPECT_TRUE(WaitFor([&] { return w->DeviceCopy()->IsLoaded(); })) << w->BannerText().toStdString();
    });
    // The window has the keys again once the library's windows are gone.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }

  // Clicks the first cell of table row `row`, as a person picks an entry.
  void ClickRow(CMainWindow& w, int row) {
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table itself. `row` counts the rows as shown, after sorting and filtering, and not the
    // records in the book.
    const QRect cell = w.Table()->visualRect(w.Table()->model()->index(row, 0));
    QTest::mouseClick(w.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }

  // Reads through the table's own model, so the row is the one a person sees; after a sort, row 0
  // is another entry than record 0 of the book.
  QString Cell(CMainWindow& w, int row, int column) { return w.Table()->model()->index(row, column).data().toString(); }

  void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(target, key, mods);
  }

  // Runs the command-line program as the "other program" of these tests. Closing the write channel
  // gives it the end of its input; without that, a call that reads its JSON from "-" would wait
  // for more. A non-zero exit code fails the test, but the output is returned all the same.
  QString RunTrellis(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(EDITOR_TRELLIS), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(20000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // Outlives the windows, which are locals of the test's body and are gone before the fixture is.
  CEditorTestFolder m_folder;
};

// Covers reading, sorting and filtering in one go. The counts come from the accessible texts of
// the list item, the ones a screen reader gets.
TEST_F(MainWindowTest, ReadsTheDeviceSortsByHeaderClickAndFiltersAsTyped) {
  auto w = Open();
  QListWidgetItem* fax = w->Nav()->ItemOf(ListId::Fax);
  EXPECT_EQ(fax->data(Qt::AccessibleTextRole).toString(), "Fax entries");
  EXPECT_EQ(fax->data(Qt::AccessibleDescriptionRole).toString(), "3 of 200");
  EXPECT_EQ(w->Table()->model()->rowCount(), 3);
  EXPECT_TRUE(w->DeviceStateText().contains("ready")) << w->DeviceStateText().toStdString();

  // A click on the Name header sorts by name; a second click turns it round.
  QHeaderView* header = w->Table()->horizontalHeader();
  // Section 1 is the Name column. Ten pixels in from its left edge keeps the click off the border,
  // where it would resize the column instead of sorting.
  const QPoint nameHeader(header->sectionViewportPosition(1) + 10, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, nameHeader);
  EXPECT_EQ(Cell(*w, 0, 1), "Ann Example");
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, nameHeader);
  EXPECT_EQ(Cell(*w, 0, 1), "Office");

  // Ctrl+F, then the find field filters with every key.
  Key(w.get(), Qt::Key_F, Qt::ControlModifier);
  QWidget* find = QApplication::focusWidget();
  ASSERT_TRUE(find && find->objectName() == "findField");
  // The keys add up: "04" leaves only Office, and the "9" that follows makes it "049", which
  // matches nothing.
  QTest::keyClicks(find, "04");
  EXPECT_EQ(w->Table()->model()->rowCount(), 1);
  EXPECT_EQ(Cell(*w, 0, 1), "Office");
  QTest::keyClicks(find, "9");
  EXPECT_EQ(w->Table()->model()->rowCount(), 0);
}

// With a capacity of 4 and three entries, one addition takes the list from nearly full to full, so
// both banners can be seen in a single test.
TEST_F(MainWindowTest, EachListSaysWhatTheDeviceHoldsAndCanHoldAndWarnsBeforeItIsFull) {
  m_folder.WriteState(QStringLiteral("capacity.fax=4\ncapacity.email_group=3\n") +
                      QString::fromLatin1(testing::kDeviceBook));
  auto w = Open();
  EXPECT_EQ(w->Nav()->ItemOf(ListId::Fax)->data(Qt::AccessibleDescriptionRole).toString(), "3 of 4");
  EXPECT_EQ(w->Nav()->ItemOf(ListId::EMailGroup)->data(Qt::AccessibleDescriptionRole).toString(), "0 of 3");
  EXPECT_EQ(w->BannerText(), "Fax entries is nearly full: 3 of 4 used, room for 1 more.");
  ClickRow(*w, 0);
  Key(w.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(w->BannerText(), "Fax entries is full (4 of 4): delete an entry to make room for a new one.");
  // The number field offers the device's slots, no more.
  EXPECT_EQ(NumberOf(w->DeviceCopy()->Book().List(ListId::Fax)[3], Spec(ListId::Fax)), 3);
  EXPECT_EQ(qobject_cast<QSpinBox*>(w->Form()->Editor("number"))->maximum(), 4);
  QString said;
  // This step is there only to catch a message box that should not come. The action is disabled,
  // so trigger() does nothing, `said` stays empty and the list stays at 4.
  WithDialogs({[&](QWidget* d) {
                said = static_cast<QMessageBox*>(d)->text();
                QMetaObject::invokeMethod(d, "accept");
              }},
              [&] { w->findChild<QAction*>("newEntry")->trigger(); });
  EXPECT_TRUE(said.isEmpty()) << "a full list offers no New Entry: " << said.toStdString();
  EXPECT_FALSE(w->findChild<QAction*>("newEntry")->isEnabled());
  EXPECT_EQ(w->DeviceCopy()->Book().List(ListId::Fax).size(), 4);
}

// Follows one new entry through three undo steps and back: the phone, the name, then the entry
// itself. Redo has to run the same three in the opposite order.
TEST_F(MainWindowTest, AddsEditsUndoesAndRedoesWithKeys) {
  auto w = Open();
  ClickRow(*w, 0);
  Key(w.get(), Qt::Key_N, Qt::ControlModifier);
  // The new entry takes the first free slot, and the form has the keys.
  EXPECT_EQ(w->Form()->Row(), 3);
  EXPECT_EQ(NumberOf(w->DeviceCopy()->Book().List(ListId::Fax)[3], Spec(ListId::Fax)), 3);
  QWidget* number = QApplication::focusWidget();
  ASSERT_TRUE(number != nullptr);
  // Tab goes from the number to the name and then to the phone. The keys go to whichever widget
  // has the focus, so a wrong tab order would put "Dora" in the wrong field.
  Key(number, Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "Dora");
  Key(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "0555");
  // Looks the record up again on each call, since undo and redo change the list under it. It needs
  // a fourth record, so it is not called between the third undo and the redo.
  const auto fields = [&] {
    const Record& r = w->DeviceCopy()->Book().List(ListId::Fax)[3];
    return (GetText(r, *Spec(ListId::Fax).Field("name")) + "/" + GetText(r, *Spec(ListId::Fax).Field("phone")))
        .toStdString();
  };
  EXPECT_EQ(fields(), "Dora/0555");
  EXPECT_TRUE(w->isWindowModified());

  // Ctrl+Z takes back one field's typing at a time, even inside a text field.
  Key(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(fields(), "Dora/");
  Key(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(fields(), "/");
  // The third undo removes the entry itself. The book is then as it was read, and the window must
  // no longer count as modified.
  Key(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w->DeviceCopy()->Book().List(ListId::Fax).size(), 3);
  EXPECT_FALSE(w->isWindowModified());
  Key(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  Key(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  Key(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fields(), "Dora/0555");
}

// Walks the whole window without the mouse: lists, find field, table, form, and back to the table
// with Escape.
TEST_F(MainWindowTest, TabEnterAndEscapeMoveBetweenTheListsTheTableAndTheForm) {
  auto w = Open();
  w->Nav()->setFocus();
  Key(w->Nav(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "findField");
  Key(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->Table());
  // Down moves from the first row to the second, so the form that Return opens shows row 1.
  Key(w->Table(), Qt::Key_Down);
  Key(w->Table(), Qt::Key_Return);
  QWidget* number = w->Form()->Editor("number");
  // A spin box may hand the focus to the line edit inside it, so the field itself and a widget
  // within it both count.
  EXPECT_TRUE(QApplication::focusWidget() == number || number->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(w->Form()->Row(), 1);
  Key(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), w->Table());
  // Alt and the label's key lead to its field.
  Key(w.get(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), w->Form()->Editor("phone"));
  // Down in the lists chooses the next list.
  w->Nav()->setFocus();
  Key(w->Nav(), Qt::Key_Down);
  EXPECT_EQ(w->Nav()->Current(), ListId::FaxGroup);
  // The table follows the list chosen on the left: the one row is the fax group.
  EXPECT_EQ(w->Table()->model()->rowCount(), 1);
}

// A bad value is kept in the form and marked, not refused at the key press; it is the write that
// is stopped.
TEST_F(MainWindowTest, AFieldThatBreaksARuleSaysWhyAndCannotBeWritten) {
  auto w = Open();
  // Kept to show at the end that the refused write left the device's state as it was, to the
  // letter.
  const QString before = m_folder.ReadState();
  ClickRow(*w, 0);
  auto* phone = qobject_cast<QLineEdit*>(w->Form()->Editor("phone"));
  ASSERT_TRUE(phone);
  Click(phone);
  QTest::keyClicks(phone, "+1");
  EXPECT_EQ(w->Form()->FaultText("phone").toStdString(), "\"+\": a fax number holds only the digits 0-9 and * # : = -");
  // The fault also shows in the table, as an icon in the first cell of the entry's row, so it can
  // be found without opening the form.
  EXPECT_FALSE(w->Table()->model()->index(0, 0).data(Qt::DecorationRole).isNull());
  QString said;
  int answered = 0;
  WithDialogs(
      {[&](QWidget* d) {
        // If some other dialog opens instead, its object name lands in `said`, and the failure
        // text then tells which one it was.
        said = qobject_cast<QMessageBox*>(d) ? qobject_cast<QMessageBox*>(d)->text() : d->objectName();
        QMetaObject::invokeMethod(d, "accept");
      }},
      [&] { Key(w.get(), Qt::Key_S, Qt::ControlModifier); }, &answered);
  // Shows that a dialog really came up and was answered; the text checked next comes from it.
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(said.contains("Fax entries 1 \"Lab\", Fax number: \"+\"")) << said.toStdString();
  EXPECT_EQ(m_folder.ReadState(), before);
}

// Follows one changed name through the preview, the write and the backup, and then restores the
// backup to see that it holds the old name.
TEST_F(MainWindowTest, WriteShowsThePreviewBacksUpAndWrites) {
  auto w = Open();
  ClickRow(*w, 0);
  auto* name = qobject_cast<QLineEdit*>(w->Form()->Editor("name"));
  Click(name);
  name->selectAll();
  QTest::keyClicks(name, "Laboratory");
  QStringList lines;
  WithDialogs({[&](QWidget* d) {
                EXPECT_EQ(d->windowTitle(), "Write to Device");
                auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("changes"));
                // The iterator visits parents and children alike. A list's row has its name in
                // column 0, while a change below it has that column empty, so it reads "|Name: Lab
                // → Laboratory".
                for (QTreeWidgetItemIterator it(tree); *it; ++it) lines.append((*it)->text(0) + "|" + (*it)->text(1));
                QList<QAbstractButton*> buttons = d->findChildren<QAbstractButton*>();
                QStringList texts;
                for (auto* b : buttons) texts.append(b->text());
                EXPECT_TRUE(texts.contains("&Write") && texts.contains("Cancel")) << texts.join(",").toStdString();
                // Clicks the button found by its object name, which does not depend on the text or
                // its & mark.
                Click(d->findChild<QAbstractButton*>(QStringLiteral("write")));
              }},
              [&] { Key(w.get(), Qt::Key_S, Qt::ControlModifier); });
  EXPECT_TRUE(lines.contains("Fax entries|0 added, 1 changed, 0 removed")) << lines.join("\n").toStdString();
  EXPECT_TRUE(lines.contains("|Name: Lab \u2192 Laboratory")) << lines.join("\n").toStdString();
  EXPECT_TRUE(m_folder.ReadState().contains("fax=1|Laboratory|0123"));
  EXPECT_FALSE(w->isWindowModified());
  // The device's book as it was, kept where every write keeps it.
  const std::vector<std::string> backups = platform::ListDeviceBackups();
  // The folder starts without backups, so exactly one means that this write made it, and made it
  // once.
  ASSERT_EQ(backups.size(), 1u);
  // Qt gives owner, user, group and others one hex digit each, and the mask 0x7777 keeps all four.
  // The expected value is 0x6600: read and write for the owner and the current user, nothing for
  // group or others, no execute bit.
  EXPECT_EQ(QFileInfo(QString::fromStdString(backups[0])).permissions() & 0x7777,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  CBookHandle restored;
  // The temporary UTF-16 string lives until the end of the whole expression, so its pointer is
  // good for the length of the call. A result of 0 is success.
  ASSERT_EQ(Abif_PabRestore(QString::fromStdString(backups[0]).toStdU16String().c_str(), restored.Get(), 0), 0u);
  const CAddressBook old = CAddressBook::FromLibrary(restored.Get());
  // "Lab" and not "Laboratory" proves that the backup was taken from the device before the new
  // book went to it.
  EXPECT_EQ(GetText(old.List(ListId::Fax)[0], *Spec(ListId::Fax).Field("name")), "Lab");
}

// Both sides change a different list after the window's read. The write must notice this, show
// both versions and end with both changes on the device.
TEST_F(MainWindowTest, ADeviceChangedMeanwhileByAnotherProgramLosesNothing) {
  auto w = Open();
  // Here: a new fax entry. There: `trellis device write` adds an e-mail entry.
  ClickRow(*w, 0);
  Key(w.get(), Qt::Key_N, Qt::ControlModifier);
  QTest::keyClicks(w->Form()->Editor("name"), "Dora");
  QTest::keyClicks(w->Form()->Editor("phone"), "0555");
  // The other program's book is built from a fresh read with one e-mail entry added. The window's
  // new fax entry is not written yet, so it is not in this book.
  QJsonObject book = QJsonDocument::fromJson(RunTrellis({"device", "read", "--json"}).toUtf8()).object();
  QJsonArray email = book["email"].toArray();
  email.append(QJsonObject{{"number", 4}, {"name", "Bob"}, {"address", "bob@example.org"}});
  book["email"] = email;
  QFile json(m_folder.Path() + "/edited.json");
  json.open(QIODevice::WriteOnly);
  json.write(QJsonDocument(book).toJson());
  // Closing flushes the file; the program started next has to find the whole JSON in it.
  json.close();
  RunTrellis({"device", "write", json.fileName()});
  // Makes sure that the device really differs before the window writes; otherwise the dialog
  // expected below would have no reason to open.
  ASSERT_TRUE(m_folder.ReadState().contains("email=4|Bob"));

  QStringList changed, theirs;
  // Two dialogs in a fixed order: first the choice between the versions, then the usual preview.
  // Continue in the first leads on to the second.
  WithDialogs({[&](QWidget* d) {
                 EXPECT_EQ(d->windowTitle(), "Device Changed");
                 auto* lists = d->findChild<QListWidget*>(QStringLiteral("changedLists"));
                 for (int i = 0; i < lists->count(); ++i) changed.append(lists->item(i)->text());
                 // Both versions are there to see: the e-mail list as the device has it now.
                 lists->setCurrentRow(1);
                 auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("theirVersion"));
                 for (int i = 0; i < tree->topLevelItemCount(); ++i) theirs.append(tree->topLevelItem(i)->text(1));
                 Click(d->findChild<QAbstractButton*>(QStringLiteral("continue")));
               },
               [&](QWidget* d) {
                 EXPECT_EQ(d->windowTitle(), "Write to Device");
                 Click(d->findChild<QAbstractButton*>(QStringLiteral("write")));
               }},
              [&] { Key(w->Table(), Qt::Key_S, Qt::ControlModifier); });
  // The choice offered is made list by list. Fax entries changed only here, so the window's stay;
  // e-mail entries changed only on the device, so the device's stay.
  EXPECT_EQ(changed, QStringList({"Fax entries: changed here; keeping yours",
                                  "E-mail entries: changed there; keeping on the device"}));
  EXPECT_TRUE(theirs.contains("4  Bob  bob@example.org")) << theirs.join(";").toStdString();
  const QString state = m_folder.ReadState();
  EXPECT_TRUE(state.contains("email=4|Bob|bob@example.org")) << state.toStdString();
  EXPECT_TRUE(state.contains("fax=3|Dora|0555")) << state.toStdString();
  // The window's own copy has taken in Bob too, so a later write from it would not remove him
  // again.
  EXPECT_EQ(w->DeviceCopy()->Book().List(ListId::EMail).size(), 2);
}

// Deleting an entry also edits the groups that list it, and both belong to one undo step.
TEST_F(MainWindowTest, DeletingAGroupMemberSaysWhichGroupsAndUndoBringsBoth) {
  auto w = Open();
  ClickRow(*w, 0);  // entry 1, a member of Team
  // The Delete key has to reach the table; in a text field it would delete a character.
  w->Table()->setFocus();
  QString said;
  WithDialogs({[&](QWidget* d) {
                said = static_cast<QMessageBox*>(d)->text();
                for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
                  if (b->text() == "&Delete") Click(b);
                }
              }},
              [&] { Key(w->Table(), Qt::Key_Delete); });
  EXPECT_EQ(said, "The groups Team list this entry. Deleting takes it out of them.");
  const ListSpec& groups = Spec(ListId::FaxGroup);
  // Team had members 1 and 2; without entry 1 only 2 is left, so no group points at a missing
  // entry.
  EXPECT_EQ(GetMembers(w->DeviceCopy()->Book().List(ListId::FaxGroup)[0], groups), QList<uint16_t>({2}));
  EXPECT_EQ(w->DeviceCopy()->Book().List(ListId::Fax).size(), 2);
  // Offscreen there is no window manager to give the keys back after the question.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  Key(w->Table(), Qt::Key_Z, Qt::ControlModifier);
  // A single Ctrl+Z brings back the entry and its place in the group, in the old order 1, 2.
  EXPECT_EQ(GetMembers(w->DeviceCopy()->Book().List(ListId::FaxGroup)[0], groups), QList<uint16_t>({1, 2}));
  EXPECT_EQ(w->DeviceCopy()->Book().List(ListId::Fax).size(), 3);
}

// F5 would replace the edited book, so the window asks first. The test answers twice, first with
// cancel and then with discard.
TEST_F(MainWindowTest, ReadingAgainWithUnwrittenChangesAsksFirst) {
  auto w = Open();
  ClickRow(*w, 0);
  auto* name = qobject_cast<QLineEdit*>(w->Form()->Editor("name"));
  Click(name);
  // The text is not selected this time, so the X is added to the name: "Lab" becomes "LabX".
  QTest::keyClicks(name, "X");
  // The device now says "Lab 2", which makes the three outcomes distinct: "LabX" is the edit, "Lab
  // 2" a new read, "Lab" the old one.
  m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook).replace("Lab", "Lab 2"));
  // Makes a dialog step that clicks the button with the given object name. The pointer is copied
  // into the step and stays good because the callers pass string literals.
  const auto answer = [&](const char* button) {
    return [this, button](QWidget* d) {
      EXPECT_EQ(d->objectName(), "unsavedChanges");
      Click(d->findChild<QAbstractButton*>(QLatin1String(button)));
    };
  };
  // Cancel must leave both the edit and the modified mark alone.
  WithDialogs({answer("cancel")}, [&] { Key(w.get(), Qt::Key_F5); });
  EXPECT_EQ(GetText(w->DeviceCopy()->Book().List(ListId::Fax)[0], *Spec(ListId::Fax).Field("name")), "LabX");
  EXPECT_TRUE(w->isWindowModified());
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  WithDialogs({answer("discard")}, [&] {
    Key(w.get(), Qt::Key_F5);
    // The new read does not have to be finished when the key press returns, so the test waits for
    // the modified mark to go before it looks at the name.
    WaitFor([&] { return !w->isWindowModified(); });
  });
  EXPECT_EQ(GetText(w->DeviceCopy()->Book().List(ListId::Fax)[0], *Spec(ListId::Fax).Field("name")), "Lab 2");
}

// Tries the unreadable file first, to see that the book open until then stays, and then the good
// one.
TEST_F(MainWindowTest, OpensAnAddressBookFileAndRefusesOneItCannotRead) {
  auto w = Open();
  const QString good = m_folder.Path() + "/team.gad";
  RunTrellis({"file", "write", good, "--from-json", "-"},
             R"({"pcfax": [{"number": 4, "name": "Team fax", "phone": "0444"}], "pcfax_groups": []})");
  const QString bad = m_folder.Path() + "/notes.gad";
  QFile f(bad);
  f.open(QIODevice::WriteOnly);
  f.write("not an address book");
  f.close();
  // Holds the path by value, because the step runs after `choose` has returned.
  const auto choose = [](const QString& path) {
    return [path](QWidget* d) {
      EXPECT_EQ(d->objectName(), "openFile");
      testing::TypeIntoFileDialog(d, path);
    };
  };
  QString said;
  // The refusal comes as a second dialog after the file dialog, hence two steps for a single key
  // press.
  WithDialogs({choose(bad),
               [&](QWidget* d) {
                 said = static_cast<QMessageBox*>(d)->text();
                 QMetaObject::invokeMethod(d, "accept");
               }},
              [&] { Key(w.get(), Qt::Key_O, Qt::ControlModifier); });
  EXPECT_TRUE(said.contains("the file is no PC-fax address book")) << said.toStdString();
  // The window still names its former file, so a later save cannot land on notes.gad.
  EXPECT_EQ(QFileInfo(w->PcFaxPath()).fileName(), "pcfax.gad");
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  WithDialogs({choose(good)}, [&] { Key(w.get(), Qt::Key_O, Qt::ControlModifier); });
  EXPECT_EQ(w->PcFaxPath(), good);
  // Opening a file also moves the window to the PC-fax list, so its entries are in the table at
  // once.
  EXPECT_EQ(w->Nav()->Current(), ListId::PcFax);
  EXPECT_EQ(Cell(*w, 0, 1), "Team fax");
  // The file opened is the one the next start opens.
  QFile conf(m_folder.Path() + "/varno/roster-desk.conf");
  ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(conf.readAll().contains("team.gad"));
}

// The quit key brings up the question, and the save button must write the book before the window
// closes.
TEST_F(MainWindowTest, QuittingWithAnUnsavedPcFaxBookOffersToSaveIt) {
  auto w = Open();
  w->Nav()->Select(ListId::PcFax);
  Key(w.get(), Qt::Key_N, Qt::ControlModifier);
  QTest::keyClicks(w->Form()->Editor("name"), "Kept");
  QTest::keyClicks(w->Form()->Editor("phone"), "0123");
  WithDialogs({[&](QWidget* d) { Click(d->findChild<QAbstractButton*>(QStringLiteral("save"))); }},
              [&] { Key(w.get(), Qt::Key_Q, Qt::ControlModifier); });
  EXPECT_FALSE(w->isVisible());
  CAddressBook saved;
  // Read back with a fresh book from the default path, since no file was named when the window was
  // made.
  ASSERT_EQ(CPcFaxFile::Read(CPcFaxFile::DefaultPath(), &saved), 0u);
  EXPECT_EQ(GetText(saved.List(ListId::PcFax)[0], *Spec(ListId::PcFax).Field("name")), "Kept");
}

// The password line makes the device refuse the read until "0042" is typed into the dialog.
TEST_F(MainWindowTest, ALockedDeviceAsksForItsPasswordWithTheLibrarysDialog) {
  m_folder.WriteState(QStringLiteral("scanfax_password=0042\n") + QString::fromLatin1(testing::kDeviceBook));
  QString dialog;
  // The step goes to Open() because the question comes up during the read itself. The field and
  // the button are found by their object names "1000" and "1", as the dialog is not one of the
  // window's own.
  auto w = Open({[&](QWidget* d) {
    dialog = d->objectName();
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("1000"));
    ASSERT_TRUE(edit);
    QTest::keyClicks(edit, "0042");
    Click(d->findChild<QAbstractButton*>(QStringLiteral("1")));
  }});
  EXPECT_EQ(dialog, "103");
  // The three entries show that the read went on after the password and did not stop at the
  // dialog.
  EXPECT_EQ(w->DeviceCopy()->Book().List(ListId::Fax).size(), 3);
}

// Open() is of no use here, as it expects the device to be read; the window is therefore set up by
// hand.
TEST_F(MainWindowTest, WithoutADriverThePcFaxBookIsThereAndTheDeviceIsReadOnceItIs) {
  // SetUp() has put the driver in, so it is taken out before the window starts.
  m_folder.RemoveDriver();
  CMainWindow w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Start();
  ASSERT_TRUE(WaitFor([&] { return w.BannerText().contains("no device driver is installed"); }));
  EXPECT_TRUE(w.BannerText().contains("SKOLDRIN.so")) << w.BannerText().toStdString();
  EXPECT_TRUE(w.BannerText().contains("simulated device")) << w.BannerText().toStdString();
  // "not read" stands where the count would be, so an unread list cannot be taken for an empty
  // one.
  EXPECT_EQ(w.Nav()->ItemOf(ListId::Fax)->data(Qt::AccessibleDescriptionRole).toString(), "not read");
  // The PC-fax book can be edited and saved meanwhile.
  w.Nav()->Select(ListId::PcFax);
  Key(&w, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClicks(w.Form()->Editor("name"), "Home office");
  QTest::keyClicks(w.Form()->Editor("phone"), "0777");
  // Ctrl+Shift+S saves the PC-fax file, while Ctrl+S writes to the device, which is not there yet.
  Key(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  CAddressBook saved;
  ASSERT_EQ(CPcFaxFile::Read(CPcFaxFile::DefaultPath(), &saved), 0u);
  EXPECT_EQ(GetText(saved.List(ListId::PcFax)[0], *Spec(ListId::PcFax).Field("name")), "Home office");
  m_folder.InstallDriver();
  // No key is pressed and Start() is not called again: the window has to find the new driver by
  // itself. The longer limit of 15 seconds leaves it time for that.
  EXPECT_TRUE(WaitFor([&] { return w.DeviceCopy()->IsLoaded(); }, 15000));
  EXPECT_EQ(w.DeviceCopy()->Book().List(ListId::Fax).size(), 3);
}

// The same promise as for the device, now for a file: a change made by another program between the
// read and the save is shown and kept.
TEST_F(MainWindowTest, APcFaxFileChangedMeanwhileIsNotOverwrittenUnseen) {
  const QString path = m_folder.Path() + "/office.gad";
  RunTrellis({"file", "write", path, "--from-json", "-"},
             R"({"pcfax": [{"number": 1, "name": "Ann", "phone": "0111"}], "pcfax_groups": []})");
  // The file's path goes to the constructor, and Start() is never called, so the device takes no
  // part in this test.
  CMainWindow w(path);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Nav()->Select(ListId::PcFax);
  ClickRow(w, 0);
  auto* phone = qobject_cast<QLineEdit*>(w.Form()->Editor("phone"));
  Click(phone);
  // Selecting first makes the typed number replace "0111" rather than follow it.
  phone->selectAll();
  QTest::keyClicks(phone, "0222");
  // Another program adds a group to the file meanwhile.
  RunTrellis({"file", "add", path, "--from-json", "-"},
             R"({"pcfax_groups": [{"number": 1, "name": "Friends", "members": [1]}]})");
  QStringList changed;
  WithDialogs({[&](QWidget* d) {
                EXPECT_EQ(d->windowTitle(), "Address Book File Changed");
                auto* lists = d->findChild<QListWidget*>(QStringLiteral("changedLists"));
                for (int i = 0; i < lists->count(); ++i) changed.append(lists->item(i)->text());
                Click(d->findChild<QAbstractButton*>(QStringLiteral("continue")));
              }},
              [&] { Key(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
  // Again each list is settled on its own: the entries stay as edited here, the groups as they are
  // in the file.
  EXPECT_EQ(changed, QStringList({"PC fax entries: changed here; keeping yours",
                                  "PC fax groups: changed there; keeping in the file"}));
  CAddressBook saved;
  ASSERT_EQ(CPcFaxFile::Read(path, &saved), 0u);
  // Both changes are in the saved file, the new number and the added group, and nothing is left to
  // save in the window.
  EXPECT_EQ(GetText(saved.List(ListId::PcFax)[0], *Spec(ListId::PcFax).Field("phone")), "0222");
  ASSERT_EQ(saved.List(ListId::PcFaxGroup).size(), 1);
  EXPECT_FALSE(w.isWindowModified());
}

}  // namespace
}  // namespace editor
