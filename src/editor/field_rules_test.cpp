/*
 * Pins down which texts, numbers and members pass the field checks and how the faults read. A
 * table of single texts runs through TextFault, a second test reads the limits in the specs
 * directly, and a third builds a small book to try the checks that need other records. Faults are
 * compared with the English source strings, which translate() returns while no translator is
 * installed.
 */
#include "field_rules.h"

#include <gtest/gtest.h>

#include "testing/editor_test_support.h"

namespace editor {
namespace {

using testing::MakeRecord;

// One text tried in one field. The field key must exist in the list's spec, because the test
// dereferences the result of Field() without a check.
struct TextCase {
  ListId list;
  const char* field;
  QString text;
  const char* fault;  // part of the reason, or null when the text passes
};

class TextFaultTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextFaultTest, SaysWhyOrPasses) {
  const TextCase& c = GetParam();
  const ListSpec& spec = Spec(c.list);
  const QString why = TextFault(spec, *spec.Field(c.field), c.text);
  if (c.fault == nullptr) {
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
  } else {
    // Only a part of the message has to match, so a case can name the rule or the numbers without
    // repeating the whole sentence.
    EXPECT_TRUE(why.contains(QLatin1String(c.fault))) << why.toStdString();
  }
}

// Limits are tried from both sides where it matters. U+0416 and U+00E9 take two bytes each in
// UTF-8, so 16 letters just fill a 32-byte name and 17 make 34, and 48 fill a 96-byte detail while
// 49 make 98. U+D800 alone is the first half of a surrogate pair, which is no character by itself.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextFaultTest,
    ::testing::Values(
        TextCase{ListId::Fax, "phone", QStringLiteral("0123*#:=-"), nullptr},
        TextCase{ListId::Fax, "phone", QStringLiteral("+49 30"), "a fax number holds only"},
        TextCase{ListId::Fax, "phone", QString(), "Fax number is needed"},
        // The device keeps names in UTF-8: any script within its 32 bytes.
        TextCase{ListId::Fax, "name", QStringLiteral("M\u00fcller"), nullptr},
        TextCase{ListId::Fax, "name", QStringLiteral("a\tb"), "U+0009: holds a control character"},
        TextCase{ListId::Fax, "name", QString(32, QLatin1Char('x')), nullptr},
        TextCase{ListId::EMail, "address", QStringLiteral("ann.b_c-d@example.org"), nullptr},
        TextCase{ListId::EMail, "address", QStringLiteral("ann+x@example.org"), "an e-mail address holds only"},
        // The device counts UTF-8 bytes: 11 Cyrillic letters are 22 bytes, 17 are 34.
        TextCase{ListId::FaxGroup, "name", QString(16, QChar(0x0416)), nullptr},
        TextCase{ListId::FaxGroup, "name", QString(17, QChar(0x0416)), "34 bytes in UTF-8, it takes 32"},
        TextCase{ListId::EMailSubject, "subject", QString(50, QLatin1Char('s')), nullptr},
        TextCase{ListId::EMailSubject, "subject", QString(26, QChar(0x00e9)), "52 bytes"},
        TextCase{ListId::EMailBody, "body", QStringLiteral("Line one\nLine two\tend"), nullptr},
        TextCase{ListId::EMailSubject, "subject", QStringLiteral("a\nb"), "control character"},
        // The server's first detail is the one field the device fills to its end.
        TextCase{ListId::ServerAddress, "detail1", QString(97, QLatin1Char('d')), nullptr},
        TextCase{ListId::ServerAddress, "detail3", QString(48, QChar(0x00e9)), nullptr},
        TextCase{ListId::ServerAddress, "detail3", QString(49, QChar(0x00e9)), "98 bytes in UTF-8, it takes 96"},
        // The PC-fax file keeps any script, but not the units its format uses as marks.
        TextCase{ListId::PcFax, "name", QString(32, QChar(0x0416)), nullptr},
        TextCase{ListId::PcFax, "note", QStringLiteral("a") + QChar(0x0003), "control character"},
        TextCase{ListId::PcFax, "name", QStringLiteral("  "), "Name is needed"},
        TextCase{ListId::PcFax, "name", QString(1, QChar(0xD800)), "half of a character"},
        // The file keeps a PC-fax number as it is written, spaces and all.
        TextCase{ListId::PcFax, "phone", QStringLiteral("+49 30 1234567"), nullptr}));

TEST(FieldLimitsTest, ComeFromTheLibrarysTable) {
  // The first server detail is the one field the device fills to its end.
  EXPECT_EQ(Spec(ListId::ServerAddress).Field("detail1")->maxUnits, 98);
  // The other server details stop at 96 bytes, as the detail3 cases above show, so this field must
  // not share their limit.
  EXPECT_EQ(Spec(ListId::ServerAddress).Field("detail1")->maxDeviceBytes, 98);
  EXPECT_EQ(Spec(ListId::EMailBody).Field("body")->rule, TextRule::Multiline);
  EXPECT_EQ(Spec(ListId::Fax).Field("phone")->rule, TextRule::Dialable);
  EXPECT_TRUE(Spec(ListId::Fax).Field("phone")->required);
  EXPECT_FALSE(Spec(ListId::Fax).Field("name")->required);
  // The note belongs to the PC-fax file and not to a device list, and its device byte limit is 0.
  EXPECT_EQ(Spec(ListId::PcFax).Field("note")->maxDeviceBytes, 0);
}

// The book holds two fax entries with number 1, one beyond the default 200 slots, and a group with
// one known and one unknown member.
TEST(RecordFaultsTest, NumbersAreSlotsAndMembersMustExist) {
  CAddressBook book;
  book.List(ListId::Fax) = {MakeRecord(ListId::Fax, {{"number", 1}, {"name", "Ann"}, {"phone", "1"}}),
                            MakeRecord(ListId::Fax, {{"number", 1}, {"name", "Bob"}, {"phone", "2"}}),
                            MakeRecord(ListId::Fax, {{"number", 201}, {"name", "Cy"}, {"phone", "3"}})};
  book.List(ListId::FaxGroup) = {
      MakeRecord(ListId::FaxGroup, {{"number", 1}, {"name", "Team"}, {"members", QVariantList{1, 7}}})};
  CCapacities caps;
  // Joins all faults of a record into one string, so an exact match also proves that no other
  // field was faulted. RecordFaults sets the field pointer in each fault, so the key can be read
  // without a null check. caps is captured by reference and must outlive the lambda.
  const auto faults = [&](ListId id, int row) {
    QStringList out;
    for (const CFieldFault& f : RecordFaults(book, id, row, caps))
      out.append(QLatin1String(f.field->key) + ": " + f.reason);
    return out.join(QStringLiteral("; ")).toStdString();
  };
  // Row 0 skips itself and meets the same number in row 1, so the message names Bob and not Ann.
  EXPECT_EQ(faults(ListId::Fax, 0), "number: number 1 is taken by \"Bob\"");
  EXPECT_EQ(faults(ListId::Fax, 2), "number: the number must be from 1 to 200");
  EXPECT_EQ(faults(ListId::FaxGroup, 0), "members: member 7 is not in Fax entries");
  // With room for 2, three entries are too many for the list as a whole. Number 2 is still within
  // 1 to 2 and unused, so it can go to the third record.
  caps.of[Index(ListId::Fax)] = 2;
  EXPECT_EQ(ListFault(book, ListId::Fax, caps).toStdString(), "3 entries, but only 2 fit");
  EXPECT_TRUE(NumberFault(book, ListId::Fax, 2, 2, caps).isEmpty());
}

}  // namespace
}  // namespace editor
