// Import, export, backup and restore as a person does them, offscreen,
// against the simulated device: the library's wizard driven through its
// pages with clicks and keys, the file dialogs typed into, and files given
// on the command line or dropped on the window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "book_files.h"
#include "entry_form.h"
#include "list_nav.h"
#include "main_window.h"
#include "testing/editor_test_support.h"
#include "trellis/trellis.h"

namespace editor {
namespace {

using testing::CEditorTestFolder;
using testing::Click;
using testing::DialogStep;
using testing::WaitFor;
using testing::WithDialogs;

// Name, fax; a number no fax dials, a row without a name, a name the
// device cannot show, and a row that passes.
const char kCsv[] =
    "Name,Fax\r\n"
    "Ann Berg,0301\r\n"
    "Bad Number,+49 30\r\n"
    ",0302\r\n"
    "\xC3\x96zil,0303\r\n"
    "Lab Two,0124\r\n";

QWidget* Control(QWidget* dialog, int id) { return dialog->findChild<QWidget*>(QString::number(id)); }
void ClickControl(QWidget* dialog, int id) {
  QWidget* c = Control(dialog, id);
  ASSERT_TRUE(c != nullptr) << id;
  Click(c);
}

// Clicks row `row` of a list box, as a person picks it.
void ClickItem(QListWidget* list, int row) {
  ASSERT_TRUE(list != nullptr);
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// Every row of a report list, its cells joined by "|".
QStringList Rows(QTreeWidget* tree) {
  QStringList out;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QStringList cells;
    for (int c = 0; c < tree->columnCount(); ++c) cells << tree->topLevelItem(i)->text(c);
    out << cells.join(QLatin1Char('|'));
  }
  return out;
}

// The wizard's steps. The file page: the file in the field, then Next.
DialogStep FilePage(const QString& typedPath, std::function<void(QWidget*)> then) {
  return [=](QWidget* sheet) {
    EXPECT_EQ(sheet->objectName(), "L10nPropSheet");
    if (!typedPath.isEmpty()) {
      auto* field = qobject_cast<QLineEdit*>(Control(sheet, 1021));
      ASSERT_TRUE(field);
      Click(field);
      QTest::keyClicks(field, typedPath);
    }
    ClickControl(sheet, 12324);
    then(sheet);
  };
}

// The field page of a CSV file: the first row as titles, name and number
// from the first two columns, then Next.
void AssignNameAndNumber(QWidget* sheet) {
  ASSERT_TRUE(Control(sheet, 1007) && Control(sheet, 1007)->isVisible()) << "on the field page";
  ClickControl(sheet, 1007);
  auto* columns = qobject_cast<QListWidget*>(Control(sheet, 1004));
  ClickItem(columns, 0);
  ClickControl(sheet, 501);
  ClickItem(columns, 1);
  ClickControl(sheet, 502);
  ClickControl(sheet, 12324);
}

// The record selection (CSV) or address (vCard) dialog: everything chosen.
void AddAll(QWidget* d, int list, int add) {
  auto* tree = qobject_cast<QAbstractItemView*>(Control(d, list));
  ASSERT_TRUE(tree) << d->objectName().toStdString();
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_A, Qt::ControlModifier);
  ClickControl(d, add);
}

DialogStep ChooseAll(int list, int add) {
  return [=](QWidget* d) {
    AddAll(d, list, add);
    ClickControl(d, 1);
  };
}

DialogStep Finish() {
  return [](QWidget* sheet) { ClickControl(sheet, 12325); };
}

struct CReport {
  QString title, summary;
  QStringList added, leftOut;
};

DialogStep ReadReport(CReport* out) {
  return [=](QWidget* d) {
    out->title = d->windowTitle();
    out->summary = d->findChild<QLabel*>(QStringLiteral("summary"))->text();
    out->added = Rows(d->findChild<QTreeWidget*>(QStringLiteral("added")));
    out->leftOut = Rows(d->findChild<QTreeWidget*>(QStringLiteral("leftOut")));
    Click(d->findChild<QAbstractButton*>(QStringLiteral("close")));
  };
}

// A file dialog of the editor: the name typed, then Enter.
DialogStep TypeFileName(const char* dialogName, const QString& path) {
  return [=](QWidget* d) {
    EXPECT_EQ(d->objectName(), dialogName);
    testing::TypeIntoFileDialog(d, path);
  };
}

class TransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder.InstallDriver();
    m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook));
  }

  std::unique_ptr<CMainWindow> Open() {
    auto w = std::make_unique<CMainWindow>();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Start();
    EXPECT_TRUE(WaitFor([&] { return w->DeviceCopy()->IsLoaded(); })) << w->BannerText().toStdString();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }

  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = m_folder.Path() + QLatin1Char('/') + QLatin1String(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
  }

  static QStringList Names(CWorkingCopy* copy, ListId list) {
    QStringList out;
    for (const Record& r : copy->Book().List(list)) {
      out << QStringLiteral("%1 %2").arg(NumberOf(r, Spec(list))).arg(GetText(r, *Spec(list).Field("name")));
    }
    return out;
  }

  // Sends a drag of `paths` over the widget under `where` and drops it
  // there, as a file manager's drag arrives.
  static void DropFiles(QWidget* window, const QPoint& where, const QStringList& paths) {
    QWidget* target = window->childAt(where);
    ASSERT_TRUE(target != nullptr);
    const QPoint at = target->mapFrom(window, where);
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the window takes files";
    QDragMoveEvent move(at, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    ASSERT_TRUE(drop.isAccepted());
  }

  CEditorTestFolder m_folder;
};

TEST_F(TransferTest, ACsvImportThroughTheWizardAppendsWithNewNumbersAndReportsWhatWasLeftOut) {
  auto w = Open();
  const QString csv = Write("people.csv", kCsv);
  const QString before = m_folder.ReadState();
  CReport report;
  WithDialogs(
      {FilePage(csv, AssignNameAndNumber), ChooseAll(1026, 1027), Finish(), ReadReport(&report), testing::Unexpected()},
      [&] { QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier); });
  EXPECT_EQ(report.title, "Import Report");
  // The rows were numbered 1 and 2 by the import; those are taken.
  EXPECT_EQ(report.added, QStringList({"3|Ann Berg|0301|number 1 was taken", "4|Lab Two|0124|number 2 was taken"}));
  EXPECT_EQ(report.leftOut,
            QStringList({"3|Bad Number|+49 30|the fax number holds characters other than 0-9 * # : = -",
                         "4||0302|the name or number column is empty or missing",
                         "5|\u00d6zil|0303|the name holds characters the device cannot show (only letters without "
                         "accents, digits and punctuation)"}));
  EXPECT_TRUE(report.summary.startsWith("2 entries added to Fax entries. 3 of the source's entries left out"))
      << report.summary.toStdString();
  EXPECT_EQ(Names(w->DeviceCopy(), ListId::Fax),
            QStringList({"1 Lab", "2 Office", "5 Ann Example", "3 Ann Berg", "4 Lab Two"}));
  EXPECT_EQ(w->Table()->model()->rowCount(), 5);
  EXPECT_TRUE(w->isWindowModified());
  EXPECT_EQ(m_folder.ReadState(), before) << "nothing is written until Write to Device";
  // One step: Ctrl+Z takes the whole import back.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QTest::keyClick(w->Table(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Names(w->DeviceCopy(), ListId::Fax), QStringList({"1 Lab", "2 Office", "5 Ann Example"}));
  EXPECT_FALSE(w->isWindowModified());
}

TEST_F(TransferTest, TheWizardOffersNoMoreEntriesThanTheListTakes) {
  m_folder.WriteState(QStringLiteral("capacity.fax=4\n") + QString::fromLatin1(testing::kDeviceBook));
  auto w = Open();
  const QString csv = Write("people.csv", kCsv);
  CReport report;
  QString limit;
  const DialogStep chooseTooMany = [&](QWidget* d) {
    // Both rows at once are more than the list takes: the wizard says so.
    QTimer::singleShot(300, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        limit = box->text();
        Click(box->buttons().value(0));
      }
    });
    AddAll(d, 1026, 1027);
    auto* chosen = qobject_cast<QAbstractItemView*>(Control(d, 1025));
    EXPECT_EQ(chosen->model()->rowCount(), 0) << "nothing moved";
    // One row fits.
    auto* offered = qobject_cast<QAbstractItemView*>(Control(d, 1026));
    offered->clearSelection();
    const QRect first = offered->visualRect(offered->model()->index(0, 0));
    QTest::mouseClick(offered->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    ClickControl(d, 1027);
    EXPECT_EQ(chosen->model()->rowCount(), 1);
    ClickControl(d, 1);
  };
  WithDialogs({FilePage(csv, AssignNameAndNumber), chooseTooMany, Finish(), ReadReport(&report)},
              [&] { QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier); });
  EXPECT_EQ(limit, "The maximum number of items you can import is 1.");
  EXPECT_EQ(report.added, QStringList({"3|Ann Berg|0301|number 1 was taken"}));
  EXPECT_EQ(w->DeviceCopy()->Book().List(ListId::Fax).size(), 4);
}

struct VCardCase {
  const char* file;
  ListId list;
  QStringList added;    // number|name|value
  QStringList reasons;  // of the entries left out
};

TEST_F(TransferTest, SharedVCardsImportThroughTheWizardIntoTheChosenList) {
  const VCardCase kCases[] = {
      {"John_Doe_IPHONE.vcf",
       ListId::Fax,
       {"3|Mr. John Richter James Doe Sr.|905-999-1234|number 1 was taken",
        "4|Mr. John Richter James Doe Sr.|905-888-1234|number 2 was taken"},
       {}},
      {"outlook-2007.vcf", ListId::Fax, {}, {"the fax number holds characters other than 0-9 * # : = -"}},
      {"John_Doe_IPHONE.vcf",
       ListId::PcFax,
       {"1|Mr. John Richter James Doe Sr.|905-999-1234|", "2|Mr. John Richter James Doe Sr.|905-888-1234|"},
       {}},
  };
  for (const VCardCase& c : kCases) {
    SCOPED_TRACE(c.file);
    m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook));
    QFile::remove(m_folder.Path() + "/varno/pcfax.gad");
    auto w = Open();
    w->Nav()->Select(c.list);
    const QString card = QStringLiteral(EDITOR_VCARD_DIR "/") + QLatin1String(c.file);
    CReport report;
    QList<DialogStep> steps{[&](QWidget* sheet) {
                              // The type list says "vCard" for the source the wizard knows as WAB.
                              auto* types = qobject_cast<QListWidget*>(Control(sheet, 1037));
                              ClickItem(types, 1);
                              FilePage(card, [](QWidget*) {})(sheet);
                              if (c.list == ListId::PcFax)
                                ClickControl(sheet, 12324);  // the destination page: PC fax as ticked
                            },
                            ChooseAll(1047, 1048), Finish(), ReadReport(&report)};
    WithDialogs(steps, [&] { QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier); });
    EXPECT_EQ(report.added, c.added);
    QStringList reasons;
    for (const QString& row : report.leftOut) reasons << row.section(QLatin1Char('|'), 3);
    if (c.reasons.isEmpty()) EXPECT_EQ(reasons, QStringList({""}));  // "Nothing was left out."
    else EXPECT_EQ(reasons, c.reasons);
    EXPECT_EQ(w->Nav()->Current(), c.list);
    CWorkingCopy* copy = Spec(c.list).device ? w->DeviceCopy() : w->PcFaxCopy();
    EXPECT_EQ(copy->Book().List(c.list).size(), (c.list == ListId::Fax ? 3 : 0) + c.added.size());
  }
}

TEST_F(TransferTest, ExportWritesTheChosenListAsCsv) {
  auto w = Open();
  w->Nav()->Select(ListId::FaxGroup);  // a group list exports its entries
  const QString path = m_folder.Path() + "/fax.csv";
  WithDialogs({TypeFileName("exportFile", path)}, [&] { w->findChild<QAction*>("export")->trigger(); });
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("1,Lab,0123\r\n2,Office,0456\r\n5,Ann Example,0789\r\n"));
  f.close();

  // Subject, body and server addresses have no CSV form.
  w->Nav()->Select(ListId::ServerAddress);
  EXPECT_FALSE(w->findChild<QAction*>("export")->isEnabled());
}

TEST_F(TransferTest, BackUpSavesWhatTheDeviceHoldsAndRestoreShowsItUntilWritten) {
  auto w = Open();
  // An unwritten change is not what the device holds: the backup leaves it out.
  w->Nav()->Select(ListId::Fax);
  QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
  QTest::keyClicks(w->Form()->Editor("name"), "Unwritten");
  QTest::keyClicks(w->Form()->Editor("phone"), "0999");
  // A name no other file here begins with: the dialog's completion offers nothing.
  const QString backup = m_folder.Path() + "/kept.pab";
  WithDialogs({TypeFileName("backUpFile", backup), testing::Unexpected()},
              [&] { w->findChild<QAction*>("backUpDevice")->trigger(); });
  CAddressBook saved;
  ASSERT_EQ(CBookFiles::Restore(backup, &saved), 0u);
  QStringList names;
  for (const Record& r : saved.List(ListId::Fax)) names << GetText(r, *Spec(ListId::Fax).Field("name"));
  EXPECT_EQ(names, QStringList({"Lab", "Office", "Ann Example"}));

  // The device changes; reading it again drops the unwritten entry; the
  // backup brings the old book back into the editor.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  m_folder.WriteState(QStringLiteral("fax=7|Other|0777\n"));
  WithDialogs({[](QWidget* d) {
                EXPECT_EQ(d->objectName(), "unsavedChanges");
                Click(d->findChild<QAbstractButton*>(QStringLiteral("discard")));
              }},
              [&] {
                QTest::keyClick(w.get(), Qt::Key_F5);
                WaitFor([&] { return w->DeviceCopy()->Book().List(ListId::Fax).size() == 1; });
              });
  ASSERT_EQ(Names(w->DeviceCopy(), ListId::Fax), QStringList({"7 Other"}));
  const QString deviceNow = m_folder.ReadState();
  WithDialogs({TypeFileName("restoreFile", backup)}, [&] { w->findChild<QAction*>("restore")->trigger(); });
  EXPECT_EQ(Names(w->DeviceCopy(), ListId::Fax), QStringList({"1 Lab", "2 Office", "5 Ann Example"}));
  EXPECT_EQ(w->DeviceCopy()->Book().List(ListId::FaxGroup).size(), 1);
  EXPECT_TRUE(w->isWindowModified());
  EXPECT_EQ(m_folder.ReadState(), deviceNow) << "a restore is written only by Write to Device";
  // Undo takes the restore back; redo and the write put it on the device.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QTest::keyClick(w->Table(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Names(w->DeviceCopy(), ListId::Fax), QStringList({"7 Other"}));
  QTest::keyClick(w->Table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  WithDialogs({[](QWidget* d) { Click(d->findChild<QAbstractButton*>(QStringLiteral("write"))); }},
              [&] { QTest::keyClick(w->Table(), Qt::Key_S, Qt::ControlModifier); });
  EXPECT_TRUE(m_folder.ReadState().contains("fax=5|Ann Example|0789")) << m_folder.ReadState().toStdString();
  EXPECT_FALSE(m_folder.ReadState().contains("Other"));

  // A file that is no backup changes nothing and says why.
  const QString junk = Write("notabackup.pab", "not a backup");
  QString said;
  w->activateWindow();
  WithDialogs({TypeFileName("restoreFile", junk),
               [&](QWidget* d) {
                 said = static_cast<QMessageBox*>(d)->text();
                 QMetaObject::invokeMethod(d, "accept");
               }},
              [&] { w->findChild<QAction*>("restore")->trigger(); });
  EXPECT_TRUE(said.contains("is no backup of the device's address book")) << said.toStdString();
  EXPECT_FALSE(w->isWindowModified());
}

TEST_F(TransferTest, FilesGivenOrDroppedOpenByTheirKind) {
  auto w = Open();
  const QString csv = Write("dropped.csv", kCsv);
  // A backup of the book with one more entry, under a name that says nothing.
  m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook) + "fax=9|Backed up|0909\n");
  CAddressBook book;
  const QString backup = m_folder.Path() + "/saved.bak";
  {
    CBookHandle h;
    char16_t device[260] = {};
    ASSERT_EQ(AbifDevice_ReadData(device, h.Get(), ABIF_DEV_HIDDEN, nullptr), 0u);
    ASSERT_EQ(Abif_PabBackup(backup.toStdU16String().c_str(), h.Get(), 0), 0u);
  }
  m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook));

  // Dropped on the table: the backup is restored (known by its bytes).
  const QPoint onTable = w->Table()->viewport()->mapTo(w.get(), w->Table()->viewport()->rect().center());
  DropFiles(w.get(), onTable, {backup});
  EXPECT_TRUE(WaitFor([&] { return Names(w->DeviceCopy(), ListId::Fax).contains("9 Backed up"); }));

  // Dropped on the form: the CSV file starts the wizard with that file.
  QString inField;
  WithDialogs({[&](QWidget* sheet) {
                inField = qobject_cast<QLineEdit*>(Control(sheet, 1021))->text();
                ClickControl(sheet, 2);
              }},
              [&] {
                DropFiles(w.get(), w->Form()->mapTo(w.get(), w->Form()->rect().center()), {csv});
                WaitFor([&] { return !inField.isEmpty(); });
              });
  EXPECT_EQ(inField, csv);

  // Given on the command line: an address book file opens; a file of no
  // kind says what the editor opens.
  const QString gad = m_folder.Path() + "/other.gad";
  QString said;
  WithDialogs({[&](QWidget* d) {
                said = static_cast<QMessageBox*>(d)->text();
                QMetaObject::invokeMethod(d, "accept");
              }},
              [&] {
                w->OpenFiles({gad, Write("notes.txt", "hello")});
                WaitFor([&] { return !said.isEmpty(); });
              });
  EXPECT_EQ(w->PcFaxPath(), gad);
  EXPECT_TRUE(said.contains("is none of the files Roster Desk opens")) << said.toStdString();
}

}  // namespace
}  // namespace editor
