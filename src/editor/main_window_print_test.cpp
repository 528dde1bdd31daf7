// The fax speed-dial sheet as a person prints it: Ctrl+P, the print
// dialog's file, and the PDF it writes, read back as text and drawn as
// pictures for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "main_window.h"
#include "speed_dial_sheet.h"
#include "testing/editor_test_support.h"

namespace editor {
namespace {

using testing::CEditorTestFolder;
using testing::Click;
using testing::MakeRecord;
using testing::WaitFor;
using testing::WithDialogs;

// A full book: 200 fax entries, six groups.
QString FullBook() {
  // Every %1 in the pattern takes the same number, so n = 7 gives "fax=7|Contact 7 at the
  // desk|03015557" and the last line ends in 0301555200, which the PDF test looks for.
  QString state;
  for (int n = 1; n <= 200; ++n) state += QStringLiteral("fax=%1|Contact %1 at the desk|0301555%1\n").arg(n);
  // The chained arg calls fill %1 to %4 in turn: g = 6 gives "fax_group=6|Group 6|6,16,106". The
  // members lie at most at 106, so each group names entries that exist.
  for (int g = 1; g <= 6; ++g)
    state += QStringLiteral("fax_group=%1|Group %1|%2,%3,%4\n").arg(g).arg(g).arg(g + 10).arg(g + 100);
  return state;
}

// The "-" sends the text to standard output, and -layout keeps words that share a line on the page
// together. A tool that cannot start leaves the result empty, so a caller checks for pdftotext
// first.
QString PdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The book holds entry 9 before entry 2, so the expected order can only come from sorting by
// number. The group's members stay as stored, "9, 2".
TEST(SpeedDialSheetTest, EntriesByNumberThenTheGroupsWithTheirMembers) {
  CAddressBook book;
  book.List(ListId::Fax) = {MakeRecord(ListId::Fax, {{"number", 9}, {"name", "Zed"}, {"phone", "09"}}),
                            MakeRecord(ListId::Fax, {{"number", 2}, {"name", "Ann"}, {"phone", "02"}})};
  book.List(ListId::FaxGroup) = {
      MakeRecord(ListId::FaxGroup, {{"number", 1}, {"name", "Both"}, {"members", QVariantList{9, 2}}})};
  const CSpeedDialSheet sheet(book, false, QDateTime::currentDateTime());
  QStringList lines;
  // The heading between entries and groups is a line with an empty number, hence the leading bar
  // in "|Fax groups|Members".
  for (const auto& l : sheet.Lines()) lines << QStringLiteral("%1|%2|%3").arg(l.number, l.name, l.detail);
  EXPECT_EQ(lines, QStringList({"2|Ann|02", "9|Zed|09", "|Fax groups|Members", "1|Both|9, 2"}));
}

TEST(SpeedDialSheetTest, PrintDialogToPdfGivesAFullBookOnTwoPages) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "poppler-utils";
  CEditorTestFolder folder;
  folder.InstallDriver();
  folder.WriteState(FullBook());
  CMainWindow w;
  // Ctrl+P does nothing until the device's book is loaded, so the test waits for the read before
  // it presses the keys.
  ASSERT_TRUE(testing::ShowAndRead(&w, [&] {
    w.Start();
    return WaitFor([&] { return w.DeviceCopy()->IsLoaded(); });
  }));
  const QString pdf = folder.Path() + "/sheet.pdf";
  QString title;
  // The dialog blocks inside the key press, so its answer is handed over before the key is sent.
  WithDialogs({[&](QWidget* d) {
                title = d->windowTitle();
                // No printer here: the dialog's choice is the PDF file.
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
                // A failed ASSERT leaves only this lambda, not the test; the checks after the
                // dialog still run.
                ASSERT_TRUE(name && name->isVisible());
                Click(name);
                name->selectAll();
                QTest::keyClicks(name, pdf);
                for (QPushButton* b : d->findChildren<QPushButton*>()) {
                  // The button's text may carry an & for its Alt key, which is taken out before
                  // comparing.
                  if (b->text().remove('&') == "Print" && b->isVisible()) {
                    Click(b);
                    return;
                  }
                }
                ADD_FAILURE() << "no Print button";
              }},
              [&] { QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier); });
  EXPECT_EQ(title, "Print Fax Speed Dials");
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains("Fax speed dials")) << text.left(400).toStdString();
  EXPECT_TRUE(text.contains("Page 1 of 2")) << text.toStdString();
  EXPECT_TRUE(text.contains("Page 2 of 2"));
  // Entry 200 is the last by number, so a sheet that dropped entries at a page's end would miss
  // it.
  EXPECT_TRUE(text.contains("Contact 200 at the desk")) << "every entry is on the sheet";
  EXPECT_TRUE(text.contains("0301555200"));
  EXPECT_TRUE(text.contains("Group 6")) << "and the groups";
  // Nothing was edited since the read, so the sheet is made with IsModified() false and must not
  // speak of unwritten changes.
  EXPECT_FALSE(text.contains("not yet written"));
  // Pictures of the pages for a person to look at.
  QDir().mkpath(QStringLiteral(EDITOR_SHOT_DIR));
  // The exit code is not looked at: the pictures decide nothing about the test's result.
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                 pdf, QStringLiteral(EDITOR_SHOT_DIR "/speed-dials")});
}

}  // namespace
}  // namespace editor
