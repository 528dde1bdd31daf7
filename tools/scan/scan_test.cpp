/*
 * Checks the wording and the language choice of the scan messages, then drives the real message
 * box. The text tests go from a language code or the environment to a row and its finished
 * strings. The box test needs a QApplication to exist already.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "dialogkit/language_codes.h"
#include "scan_message.h"
#include "scan_texts.h"
#include "testing/test_folder.h"

namespace scan {
namespace {

TEST(ScanTextsTest, EveryLanguageNamesThePackagesAndTheCommand) {
  for (const trellis::LanguageCode& language : trellis::kLanguageCodes) {
    const ScanTexts& texts = TextsOf(language.code);
    // Catches a language without its own row: TextsOf would hand back the eng row, whose code
    // differs.
    EXPECT_STREQ(texts.code, language.code);
    const QString text = MissingText(texts);
    for (const char* name : {"simple-scan", "skanlite", "xsane", "sudo apt install simple-scan"}) {
      EXPECT_TRUE(text.contains(QLatin1String(name))) << language.code << ": " << name;
    }
    const QString notStarted = NotStartedText(texts, QStringLiteral("xsane"), QStringLiteral("Permission denied"));
    EXPECT_TRUE(notStarted.contains(QLatin1String("xsane")) && notStarted.contains(QLatin1String("Permission denied")))
        << language.code << ": " << notStarted.toStdString();
  }
  EXPECT_STREQ(TextsOf("xyz").code, "eng");
}

TEST(ScanTextsTest, TheUsersLanguageIsTheDesktops) {
  // LANGUAGE comes before LANG: "ru:de" gives rus although LANG is German. "ja:pt_BR" passes over
  // ja, which has no texts, and gives epo.
  const struct {
    const char* language;
    const char* lang;
    const char* code;
  } cases[] = {
      {"", "de_AT.UTF-8", "ger"}, {"ru:de", "de_DE.UTF-8", "rus"}, {"", "ja_JP.UTF-8", "eng"},
      {"", "C.UTF-8", "eng"},     {"ja:pt_BR", "C", "epo"},
  };
  for (const auto& c : cases) {
    trellis::testing::CTestFolder dir;
    dir.Env().Set("LANGUAGE", std::string(c.language));
    dir.Env().Set("LANG", std::string(c.lang));
    // Either of these two would come before LANG and let the machine's own locale decide the
    // result.
    dir.Env().Set("LC_ALL", std::nullopt);
    dir.Env().Set("LC_MESSAGES", std::nullopt);
    EXPECT_STREQ(UserTexts().code, c.code) << c.language << " / " << c.lang;
  }
}

TEST(ScanMessageTest, TheBoxNamesThePackagesAndEnterClosesIt) {
  QString title;
  QString text;
  bool closed = false;
  // Queued before ShowMessage blocks, so it fires inside the box's own event loop. Title and text
  // are copied out here because the box is gone once ShowMessage returns.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    QTest::keyClick(box, Qt::Key_Return);
    closed = !box->isVisible();
  });
  ShowMessage(MissingText(TextsOf("ger")));
  EXPECT_EQ(title, QStringLiteral("Rapid Capture Hub"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Es ist kein Scanprogramm installiert."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("simple-scan, skanlite oder xsane"))) << text.toStdString();
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace scan
