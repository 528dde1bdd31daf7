// Roster Desk in each of the library's 14 languages: the language comes
// from the desktop as the library finds it, the library's wizard speaks the
// same one, no text of the window or its dialogs is cut off, and pictures
// of the main window, the form, the write preview and the conflict choice
// are written for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "book_diff.h"
#include "conflict_dlg.h"
#include "dialogkit/dialog_fit.h"
#include "editor_language.h"
#include "import_report_dlg.h"
#include "list_nav.h"
#include "main_window.h"
#include "testing/editor_test_support.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"
#include "write_preview_dlg.h"

namespace editor {
namespace {

using testing::CEditorTestFolder;
using testing::MakeRecord;
using testing::WaitFor;
using testing::WithDialogs;

// Restores English (and the library's language) after a test.
class CLanguageScope {
 public:
  explicit CLanguageScope(const CEditorLanguage& language) { UseLanguage(language); }
  ~CLanguageScope() { UseLanguage(EditorLanguages().first()); }
};

// Sets an environment variable for the length of a scope, or removes it if the value is null, and
// puts the former state back at the end. Only the pointer to the name is kept, so the name must
// outlive the object; string literals do.
class CEnv {
 public:
  // qgetenv gives an empty array both for an unset variable and for an empty one, so m_was records
  // which it was. Both are read in the initializers, before the body changes the variable.
  CEnv(const char* name, const char* value)
      : m_name(name), m_old(qgetenv(name)), m_was(qEnvironmentVariableIsSet(name)) {
    if (value) qputenv(name, value);
    else qunsetenv(name);
  }
  ~CEnv() {
    if (m_was) qputenv(m_name, m_old);
    else qunsetenv(m_name);
  }

 private:
  const char* m_name;
  QByteArray m_old;
  bool m_was;
};

TEST(EditorLanguageTest, TheDesktopsLanguageAsTheLibraryFindsIt) {
  // The columns stand in order of precedence. Null leaves a variable unset, and the last case
  // shows that an empty one counts as unset too. LANGUAGE is a list searched for the first
  // language carried, with a fall back to the locale variables: "ja" alone gives way to LC_ALL and
  // yields "ru". Among LC_ALL, LC_MESSAGES and LANG the first one set is final, so a Japanese
  // LC_ALL gives "en" although LANG is German.
  const struct {
    const char *language, *all, *messages, *lang;
    const char* code;
  } kCases[] = {
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
      {nullptr, nullptr, nullptr, "de_CH.UTF-8", "de"},     // the primary language's
      {nullptr, nullptr, nullptr, "pt_PT.UTF-8", "pt_BR"},  // the one Portuguese carried
      {"ja:sv:de", nullptr, nullptr, "ru_RU.UTF-8", "sv"},  // the first of LANGUAGE carried
      {"ja", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ru"},
      {nullptr, nullptr, "tr_TR.UTF-8", "de_DE.UTF-8", "tr"},
      {nullptr, "ja_JP.UTF-8", nullptr, "de_DE.UTF-8", "en"},  // the first set decides
      {nullptr, "C.UTF-8", nullptr, "de_DE.UTF-8", "en"},
      {nullptr, nullptr, nullptr, nullptr, "en"},
      {"", "", "", "es_ES", "es"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    // The four scopes end with each pass, so no case sees the variables of the one before.
    CEnv a("LANGUAGE", c.language), b("LC_ALL", c.all), d("LC_MESSAGES", c.messages), e("LANG", c.lang);
    EXPECT_STREQ(DesktopLanguage().code, c.code);
  }
  QSet<uint16_t> ids;
  for (const CEditorLanguage& l : EditorLanguages()) ids.insert(l.langId);
  // Compared as sets, so the order of EditorLanguages() does not matter.
  EXPECT_EQ(ids, (QSet<uint16_t>{1029, 1030, 1031, 1033, 1036, 1038, 1040, 1043, 1045, 1046, 1049, 1053, 1055, 3082}));
}

// Everything that is cut off among the visible widgets below `root`.
QStringList Clipped(QWidget* root) {
  QStringList out;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  // findChildren leaves out the root itself, which can have a problem of its own.
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    // Visibility is asked relative to the root, so widgets on hidden pages are passed over; they
    // may not have been laid out yet.
    if (!w->isVisibleTo(root) || w->width() <= 0) continue;
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTableView*>(w->parentWidget())) continue;
    // An empty answer means that the widget fits.
    const QString problem = trellis::FitProblem(w);
    if (!problem.isEmpty()) {
      QString text;
      if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
      if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
      // Sixty characters are enough to recognise the text and keep the report readable.
      out << QStringLiteral("%1 \"%2\": %3").arg(name, text.left(60), problem);
    }
    // A button that shows only its icon has no text to cut off; the others need at least the width
    // they ask for.
    if (auto* b = qobject_cast<QToolButton*>(w); b && b->toolButtonStyle() != Qt::ToolButtonIconOnly) {
      if (b->sizeHint().width() > b->width()) out << QStringLiteral("tool button \"%1\"").arg(b->text());
    }
    if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal) {
      for (int s = 0; s + 1 < h->count(); ++s) {
        if (!h->isSectionHidden(s) && h->sectionSizeHint(s) > h->sectionSize(s)) {
          out << QStringLiteral("column \"%1\" of %2")
                     .arg(h->model()->headerData(s, Qt::Horizontal).toString(), h->parentWidget()->objectName());
        }
      }
    }
  }
  return out;
}

// The access keys of a menu's items, each once.
QStringList RepeatedKeys(QMenu* menu) {
  QStringList out;
  QSet<QChar> seen;
  for (QAction* a : menu->actions()) {
    // The access key is the character after the ampersand: "En&tries" gives position 2 and the key
    // "t". Separators and texts without an ampersand are skipped.
    const qsizetype at = a->text().indexOf(QLatin1Char('&'));
    if (a->isSeparator() || at < 0) continue;
    // Alt keys ignore case, so "&F" and "&f" count as the same key.
    const QChar key = a->text()[at + 1].toLower();
    // The first item with a key is not reported, only those that repeat it.
    if (seen.contains(key)) out << QStringLiteral("%1 in %2").arg(a->text(), menu->title());
    seen.insert(key);
  }
  return out;
}

// EDITOR_SHOT_DIR must be defined as a string literal by the build, since it is joined to the file
// name pattern at compile time. An existing folder is fine for mkpath.
void Shot(QWidget* w, const QString& name) {
  QDir().mkpath(QStringLiteral(EDITOR_SHOT_DIR));
  w->grab().save(QStringLiteral(EDITOR_SHOT_DIR "/%1.png").arg(name));
}

class LanguagesTest : public ::testing::Test {
 protected:
  // Runs before the test body, so the device's state is in place when a window starts to read it.
  void SetUp() override {
    m_folder.InstallDriver();
    // Long texts in every list, as a full device holds them.
    m_folder.WriteState(QString::fromLatin1(testing::kDeviceBook) +
                        "server=2|1|Scans of the office|ftp.example.com|21|scanner|||\n"
                        "email_group=1|Accounts|3\n"
                        "body=Please find the scanned pages attached.\n");
  }
  CEditorTestFolder m_folder;
};

// Findings are collected over all languages and checked once at the end, so a single run lists
// every text that needs work. Only failed waits stop the test early.
TEST_F(LanguagesTest, NoTextIsCutOffInAnyLanguageAndPicturesShowThree) {
  const QStringList shots = {"en", "de", "ru"};
  QStringList problems;
  for (const CEditorLanguage& language : EditorLanguages()) {
    const QString code = QString::fromLatin1(language.code);
    SCOPED_TRACE(language.code);
    // Declared before the window, so the window is built in this language and is gone before the
    // scope switches back.
    CLanguageScope scope(language);
    CMainWindow w;
    w.resize(1100, 680);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Start();
    // The read goes on after Start() returns; the lists and the base used below are there only
    // once it is loaded.
    ASSERT_TRUE(WaitFor([&] { return w.DeviceCopy()->IsLoaded(); }));
    EXPECT_LE(w.minimumSizeHint().width(), 1100) << "the window fits a small screen";
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>()) problems << RepeatedKeys(menu);
    // The menu bar's titles and the window's labels share the Alt keys.
    QMenu bar(QStringLiteral("menu bar"));
    // RepeatedKeys works on a menu, so the titles and labels are gathered in a throwaway one that
    // is never shown.
    for (QAction* a : w.menuBar()->actions()) bar.addAction(a->text());
    // Looked up by source text and context. These strings must match the ones in the window
    // exactly, or translate() returns the English text and the check says nothing about the
    // translation.
    for (const char* label : {"&Lists", "En&tries", "F&ind:"})
      bar.addAction(QCoreApplication::translate("editor::CMainWindow", label));
    problems << RepeatedKeys(&bar);
    for (int i = 0; i < kListCount; ++i) {
      w.Nav()->Select(ListAt(i));
      // With a row selected, the form is measured with an entry in it and not only empty; an empty
      // list has no row to select.
      if (w.Table()->model()->rowCount() > 0) w.Table()->selectRow(0);
      // Pending layout and paint events must be handled before sizes are measured.
      QApplication::processEvents();
      for (const QString& p : Clipped(&w))
        problems << QStringLiteral("%1, %2: %3").arg(code, QString::fromLatin1(Spec(ListAt(i)).name), p);
      if (shots.contains(code) && ListAt(i) == ListId::Fax) Shot(&w, code + "-main");
      if (shots.contains(code) && ListAt(i) == ListId::ServerAddress) Shot(&w, code + "-form");
    }

    // The write preview and the conflict choice, with every kind of change.
    CAddressBook base = w.DeviceCopy()->Base();
    // Both sides start from the same base, so the edits below are the only differences.
    CAddressBook mine = base, theirs = base;
    // Mine changes the first fax entry, removes the second and adds number 9: one change, one
    // removal and one addition. The state written in SetUp must hold at least three fax entries
    // for the indexes used here.
    mine.List(ListId::Fax)[0] =
        MakeRecord(ListId::Fax, {{"number", 1}, {"name", "Laboratory north"}, {"phone", "0123"}});
    mine.List(ListId::Fax).removeAt(1);
    mine.List(ListId::Fax).append(MakeRecord(ListId::Fax, {{"number", 9}, {"name", "Dora"}, {"phone", "0999"}}));
    theirs.List(ListId::EMail)
        .append(MakeRecord(ListId::EMail, {{"number", 4}, {"name", "Bob"}, {"address", "bob@example.org"}}));
    // Index 2 still counts as in the base, because the removal above was made in the other copy.
    // Both sides now differ in the fax list, while only theirs differs in the e-mail list.
    theirs.List(ListId::Fax)[2] =
        MakeRecord(ListId::Fax, {{"number", 5}, {"name", "Ann Example 2"}, {"phone", "0789"}});
    CWritePreviewDlg preview(base, mine, DiffBooks(base, mine, CAddressBook::kDeviceLists),
                             "/home/user/.local/state/varno/backups", &w);
    // show() returns at once, where exec() would block the test until someone closed the dialog.
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    for (const QString& p : Clipped(&preview)) problems << code + ", write preview: " + p;
    if (shots.contains(code)) Shot(&preview, code + "-write-preview");
    const auto t = [](const char* text) { return QCoreApplication::translate("editor::CMainWindow", text); };
    // The long texts are repeated here word for word so that their translations are found and laid
    // out at full length.
    CConflictTexts texts{t("Device Changed"),
                         t("The device's address book was changed since Roster Desk read it (by another program or at "
                           "the device). Nothing has been written. For each list, take the device's version or keep "
                           "yours; then the write goes on with what you chose."),
                         t("On the device"), t("&Take the device's version"), t("on the device")};
    // The order is base, theirs, mine, as when the window saves the PC-fax file.
    CConflictDlg conflict(texts, base, theirs, mine, CAddressBook::kDeviceLists, &w);
    conflict.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&conflict));
    for (const QString& p : Clipped(&conflict)) problems << code + ", conflict: " + p;
    if (shots.contains(code)) Shot(&conflict, code + "-conflict");
    CImportResult result;
    // Two different reasons, so the report has more than one kind of skipped row to lay out.
    result.skipped = {{TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 3, "Bad Number", "+49 30"},
                      {TRELLIS_REASON_NAME_NOT_ASCII, 5, "\u00d6zil", "0303"}};
    // The last fax entry of mine is number 9, Dora, added above; it stands for the imported one.
    CImportReportDlg report(ListId::Fax, {mine.List(ListId::Fax).last()}, {{0, 1}}, result, &w);
    report.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
    for (const QString& p : Clipped(&report)) problems << code + ", import report: " + p;
    if (shots.contains(code)) Shot(&report, code + "-import-report");
  }
  // Joined by line breaks, so a failure prints one finding per line.
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// German and Russian: the editor's texts, and the library's import wizard
// started from the editor, in the language of the desktop.
TEST_F(LanguagesTest, TheLibrarysWizardSpeaksTheEditorsLanguage) {
  // The menu text is compared with its ampersand and the wizard's button text without it.
  const struct {
    const char* lang;
    const char* importAction;
    const char* listName;
    const char* wizard;
    const char* next;
  } kCases[] = {{"de_DE.UTF-8", "&Importieren...", "Fax-Einträge", "Import-Assistent", "Weiter >"},
                {"ru_RU.UTF-8", "&Импорт...", "Записи факса", "Мастер импорта", "Далее >"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lang);
    // The three variables that come before LANG are removed, or the desktop running the test could
    // decide the language.
    CEnv a("LANGUAGE", nullptr), b("LC_ALL", nullptr), d("LC_MESSAGES", nullptr), e("LANG", c.lang);
    // Must follow the variables, because DesktopLanguage() reads them. At the end of the pass the
    // language is switched back first, then the environment.
    CLanguageScope scope(DesktopLanguage());
    CMainWindow w;
    ASSERT_TRUE(testing::ShowAndRead(&w, [&] {
      w.Start();
      return WaitFor([&] { return w.DeviceCopy()->IsLoaded(); });
    }));
    EXPECT_EQ(w.findChild<QAction*>("import")->text(), QString::fromUtf8(c.importAction));
    EXPECT_EQ(w.Nav()->ItemOf(ListId::Fax)->data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(c.listName));
    QString wizardTitle, nextText;
    // The first argument handles the dialog that the second one opens with Ctrl+I. The texts are
    // copied while the wizard is open, before the click, and compared after WithDialogs returns.
    WithDialogs({[&](QWidget* sheet) {
                  wizardTitle = sheet->windowTitle();
                  nextText = sheet->findChild<QAbstractButton*>(QStringLiteral("12324"))->text();
                  testing::Click(sheet->findChild<QAbstractButton*>(QStringLiteral("2")));
                }},
                [&] { QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier); });
    EXPECT_EQ(wizardTitle, QString::fromUtf8(c.wizard)) << "the library's wizard speaks " << c.lang;
    // The place of the access key is left free: "&Weiter >" and "Weiter >" both pass.
    EXPECT_EQ(nextText.remove('&'), QString::fromUtf8(c.next));
  }
}

}  // namespace
}  // namespace editor
