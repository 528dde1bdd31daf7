#include "trellis/l10n/message_box.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/l10n/clang_id.h"

namespace trellis {
namespace {

using testing::CModalScript;

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { CLangId::Set(1033); }
  void TearDown() override { CLangId::Set(0); }
  testing::ScopedEnv m_lang{"LANG", "C"};
};

struct Seen {
  QString title;
  QString text;
  QString ok;
  QString cancel;
  QString appTitleDuringBox;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

CModalScript::Step Observe(Seen* seen, int pressButton) {
  return [seen, pressButton](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    seen->appTitleDuringBox = QGuiApplication::applicationDisplayName();
    if (auto* ok = box->findChild<QPushButton*>(QStringLiteral("1"))) seen->ok = ok->text();
    if (auto* cancel = box->findChild<QPushButton*>(QStringLiteral("2"))) seen->cancel = cancel->text();
    testing::PressButton(box, pressButton);
  };
}

TEST_F(MessageBoxTest, GermanTextCaptionAndButtonsWithLanguage1031) {
  CLangId::Set(1031);
  Seen seen;
  CModalScript script;
  script.ThenMessageBox(Observe(&seen, IDCANCEL));
  EXPECT_EQ(script.Run([] { return L10nMessageBox(IDS_OVERWRITE_FILE, MB_OKCANCEL | MB_ICONEXCLAMATION); }), IDCANCEL);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(seen.title, QStringLiteral("Warnung"));
  EXPECT_EQ(seen.text, QStringLiteral("Die Datei wird überschrieben. Möchten Sie fortfahren?"));
  EXPECT_EQ(seen.ok, QStringLiteral("OK"));
  EXPECT_EQ(seen.cancel, QStringLiteral("Abbrechen"));
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

TEST_F(MessageBoxTest, SwissGermanFindsTheGermanTexts) {
  CLangId::Set(2055);
  Seen seen;
  CModalScript script;
  script.ThenMessageBox(Observe(&seen, IDOK));
  EXPECT_EQ(script.Run([] { return L10nMessageBox(IDS_FILE_NOT_FOUND, MB_OK | MB_ICONEXCLAMATION); }), IDOK);
  EXPECT_EQ(seen.title, QStringLiteral("Warnung"));
  EXPECT_EQ(seen.text, QStringLiteral("Die angegebene Datei wurde nicht gefunden."));
}

TEST_F(MessageBoxTest, ReturnsTheButtonPressed) {
  for (int button : {IDOK, IDCANCEL}) {
    CModalScript script;
    script.ThenAnswerMessageBox(button);
    EXPECT_EQ(script.Run([] { return L10nMessageBox(IDS_OVERWRITE_DEVICE, MB_OKCANCEL | MB_ICONQUESTION); }), button);
    EXPECT_EQ(script.MessageTexts(), QStringList{QStringLiteral("The device will be overwritten. Are you sure?")});
  }
}

TEST_F(MessageBoxTest, EscapeCancelsAQuestionAndClosesAnInformation) {
  auto pressEscape = [](QWidget* box) { qobject_cast<QMessageBox*>(box)->escapeButton()->click(); };
  CModalScript question;
  question.ThenMessageBox(pressEscape);
  EXPECT_EQ(question.Run([] { return L10nMessageBox(IDS_OVERWRITE_FILE, MB_OKCANCEL); }), IDCANCEL);
  CModalScript information;
  information.ThenMessageBox(pressEscape);
  EXPECT_EQ(information.Run([] { return L10nMessageBox(IDS_CSV_UNREADABLE, MB_OK | MB_ICONSTOP); }), IDOK);
}

TEST_F(MessageBoxTest, CaptionReplacesTheApplicationTitleOnlyWhileTheBoxIsShown) {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Roster Desk"));
  CLangId::Set(1049);
  Seen seen;
  CModalScript script;
  script.ThenMessageBox(Observe(&seen, IDOK));
  script.Run([] { return L10nMessageBox(IDS_UNABLE_TO_IMPORT, MB_OK); });
  EXPECT_EQ(seen.title, QStringLiteral("Предупреждение"));
  EXPECT_EQ(seen.appTitleDuringBox, QStringLiteral("Предупреждение"));
  EXPECT_EQ(seen.ok, QStringLiteral("ОК"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Roster Desk"));
}

// Run in a process of its own, whose host never set an application title:
// after a box it still has none, so the toolkit adds nothing to the titles
// of the windows shown later (an application title, once set, is added to
// every later window's title, and the name follows the application's name
// only while none is set).
int HostWithoutTitleChild() {
  testing::TestApplication();
  CLangId::Set(1031);
  Seen seen;
  CModalScript script;
  script.ThenMessageBox(Observe(&seen, IDOK));
  script.Run([] { return L10nMessageBox(IDS_UNABLE_TO_IMPORT, MB_OK); });
  if (!script.Finished()) return 10;
  if (seen.title != QStringLiteral("Warnung")) return 11;
  QCoreApplication::setApplicationName(QStringLiteral("renamed-host"));
  if (QGuiApplication::applicationDisplayName() != QStringLiteral("renamed-host")) return 12;
  return 0;
}

TEST(MessageBoxDeathTest, AHostWithoutATitleHasNoneAfterABox) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(HostWithoutTitleChild()), ::testing::ExitedWithCode(0), "");
}

TEST_F(MessageBoxTest, FormattingFormFillsTheArguments) {
  Seen seen;
  CModalScript script;
  script.ThenMessageBox(Observe(&seen, IDOK));
  script.Run([] { return L10nMessageBoxFormat(IDS_IMPORT_LIMIT, MB_OK | MB_ICONEXCLAMATION, 0, {200}); });
  EXPECT_EQ(seen.text, QStringLiteral("The maximum number of items you can import is 200."));

  CLangId::Set(1036);
  CModalScript french;
  french.ThenMessageBox(Observe(&seen, IDOK));
  french.Run([] { return L10nMessageBoxFormat(IDS_IMPORT_LIMIT_CUT, MB_OK, 0, {50}); });
  EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Vous pouvez importer au maximum 50 éléments.")));
  EXPECT_EQ(seen.title, QStringLiteral("Attention"));
}

TEST_F(MessageBoxTest, AlreadyFormattedTextKeepsTheCaptionRule) {
  CLangId::Set(1055);
  Seen seen;
  CModalScript script;
  script.ThenMessageBox(Observe(&seen, IDOK));
  script.Run([] { return L10nMessageBoxText(u"Ad\nTelefon Numarası\n", MB_OK); });
  EXPECT_EQ(seen.title, QStringLiteral("Uyarı"));
  EXPECT_EQ(seen.text, QStringLiteral("Ad\nTelefon Numarası\n"));
  EXPECT_EQ(seen.ok, QStringLiteral("Tamam"));
}

TEST_F(MessageBoxTest, PlainBoxHasItsOwnCaption) {
  CLangId::Set(1031);
  Seen seen;
  CModalScript script;
  script.ThenMessageBox(Observe(&seen, IDOK));
  EXPECT_EQ(script.Run([] { return PlainMessageBox(u"ERROR", u"TRELLIS", MB_OK); }), IDOK);
  EXPECT_EQ(seen.text, QStringLiteral("ERROR"));
  EXPECT_EQ(seen.title, QStringLiteral("TRELLIS"));
  EXPECT_TRUE(seen.cancel.isEmpty());
}

}  // namespace
}  // namespace trellis
