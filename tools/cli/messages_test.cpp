// Failures rendered once, from their parts: as lines for people, or as the
// one JSON object of the run, whose code is the result that caused them.
#include "messages.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "file_errors.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

// What the run says on standard error, text or JSON.
std::string StandardError(bool json, const std::function<void()>& run, int status = 1) {
  // The mode is set before the run because each message looks at it when it is made, and set back
  // afterwards so that the next test starts in text mode.
  SetJsonMessages(json);
  ::testing::internal::CaptureStderr();
  run();
  // Has to run before the capture ends: in JSON mode this is the call that writes to standard
  // error, while in text mode it does nothing.
  FinishMessages(status);
  SetJsonMessages(false);
  return ::testing::internal::GetCapturedStderr();
}

// Text that is not a JSON object gives an empty one, so a test then fails on the values it
// expects.
QJsonObject Parsed(const std::string& json) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// Holds a reason with a code, an added line and a note, the parts that the text and JSON forms
// treat differently.
Failure Refused() {
  return Because("a.gad", DescribeResult(ABIF_E_DUPLICATE))
      .AddLine("  already in the file: Ann, 0123")
      .AddNote("nothing was added");
}

// The added line is printed as it stands, while the note gets the command's prefix. An empty
// command leaves just the program's name.
TEST(Messages, AFailureReadsAsLinesNamingTheCommand) {
  EXPECT_EQ(StandardError(false, [] { EXPECT_EQ(Fail("file", Refused()), 1); }),
            "trellis file: a.gad: an entry with the same name and phone number is already in the file (0x20000010)\n"
            "  already in the file: Ann, 0123\n"
            "trellis file: nothing was added\n");
  EXPECT_EQ(StandardError(false, [] { Fail("", Saying("unknown command 'x'")); }), "trellis: unknown command 'x'\n");
}

TEST(Messages, AFailureAsJsonKeepsItsPartsAndItsCode) {
  const QJsonObject o = Parsed(StandardError(true, [] { Fail("file", Refused()); }));
  EXPECT_EQ(o["error"].toString().toStdString(),
            "a.gad: an entry with the same name and phone number is already in the file (0x20000010)");
  // The added line and the note both become details, in the order they were added and without the
  // prefix the note has as text.
  EXPECT_EQ(o["details"].toArray(), (QJsonArray{"  already in the file: Ann, 0123", "nothing was added"}));
  EXPECT_EQ(o["code"].toInteger(), qint64{ABIF_E_DUPLICATE});
  EXPECT_EQ(o["status"].toInt(), 1);
}

TEST(Messages, TheCodeIsTheFirstAmongTheFailuresAndNullWithoutOne) {
  const QJsonObject o = Parsed(StandardError(true, [] {
    Fail("restore", Saying("first, without a code"));
    Fail("", Because("standard output", DescribeResult(112)));
  }));
  EXPECT_EQ(o["error"].toString(), "first, without a code");
  EXPECT_EQ(o["details"].toArray(), (QJsonArray{"standard output: the disk is full (error 112)"}));
  // The error text comes from the first failure but the code from the second, the only one that
  // has a code.
  EXPECT_EQ(o["code"].toInteger(), 112);
  const QJsonObject usage = Parsed(StandardError(
      true, [] { Fail("device", Saying("unknown option '--x'").AddLine("usage: trellis device ...")); }, 2));
  EXPECT_TRUE(usage["code"].isNull());
  // The 2 is the status passed to FinishMessages; Fail itself returns 1 for a usage error too.
  EXPECT_EQ(usage["status"].toInt(), 2);
}

TEST(Messages, WhatAMessageQuotesIsShownEscapedInBothForms) {
  // One closure serves both forms, so the same quoted text has to come out escaped the same way in
  // each.
  const auto run = [] {
    Fail("file", Because("\x1b[2Jevil.gad", DescribeResult(2)));
    Warn("import", "skipped 1 row: \x07");
    Tell("wrote \x1b]0;x.csv");
  };
  // The line from Tell is not looked for here, because in text mode it goes to standard output.
  const std::string text = StandardError(false, run);
  EXPECT_NE(text.find("trellis file: \\x1b[2Jevil.gad: file not found (error 2)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("trellis import: skipped 1 row: \\x07\n"), std::string::npos) << text;
  const QJsonObject o = Parsed(StandardError(true, run));
  // The parsed value holds a backslash and "x1b" as plain characters: the text was escaped before
  // it became JSON, so a script that prints it sends no control character.
  EXPECT_EQ(o["error"].toString(), "\\x1b[2Jevil.gad: file not found (error 2)");
  EXPECT_EQ(o["warnings"].toArray(), (QJsonArray{"skipped 1 row: \\x07"}));
  EXPECT_EQ(o["messages"].toArray(), (QJsonArray{"wrote \\x1b]0;x.csv"}));
}

TEST(Messages, ReasonsCarryTheirCodeInTheFormPeopleLookItUpBy) {
  struct Case {
    uint32_t rc;
    std::string text;
  } cases[] = {
      {2, "file not found (error 2)"},
      {9999, "system error (error 9999)"},
      {0x80070020u, "the file is in use by another program (error 32, 0x80070020)"},
      {0x22000083u, "the device is busy (0x22000083)"},
      {ABIF_E_FORMAT, "not an address book file (0x20000008)"},
  };
  // The code stays the full value even where the text also shows a shorter one: 0x80070020 has
  // 0x20 in its low 16 bits, which reads as error 32.
  for (const Case& c : cases) {
    const Reason r = DescribeResult(c.rc);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.code, c.rc);
  }
  // New wording replaces the description but keeps the code in brackets after it.
  EXPECT_EQ(Reworded(5, "is a folder, not a file").text, "is a folder, not a file (error 5)");
}

}  // namespace
}  // namespace cli
