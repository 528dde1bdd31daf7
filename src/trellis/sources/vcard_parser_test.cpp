// The vCard reader on the forms that real programs write.
#include "trellis/sources/vcard_parser.h"

#include <gtest/gtest.h>

#include "trellis/sources/sources_test_support.h"
#include "trellis/sources/vcard_contacts.h"

namespace trellis {
namespace {

using testing::U8;

std::string V3Card(const std::string& body) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + body + "END:VCARD\r\n"; }

struct ValueCase {
  const char* what;
  std::string text;
  const char* property;
  std::string value;  // unescaped
  std::vector<std::string> types;
  int pref;
};

TEST(VCardParserTest, ReadsThePropertyFormsOfEveryVersion) {
  const ValueCase kCases[] = {
      {"names and BEGIN in lower case",
       "begin:vcard\nversion:3.0\nfn:Anna Berg\nend:vcard\n",
       "FN",
       "Anna Berg",
       {},
       0},
      {"CR line ends", "BEGIN:VCARD\rFN:Anna\rEND:VCARD\r", "FN", "Anna", {}, 0},
      {"folded with space and tab", V3Card("FN:An\r\n na\r\n\t Berg\r\n"), "FN", "Anna Berg", {}, 0},
      {"iPhone CR CR LF lines fold across the empty lines",
       "BEGIN:VCARD\r\r\nNOTE:ab\r\r\n cd\r\r\nEND:VCARD\r\r\n",
       "NOTE",
       "abcd",
       {},
       0},
      {"group prefix and repeated type",
       V3Card("item1.EMAIL;type=INTERNET;type=pref:a@b.example\r\n"),
       "EMAIL",
       "a@b.example",
       {"INTERNET", "PREF"},
       1},
      {"2.1 parameters without names", V3Card("TEL;WORK;FAX:5550100\r\n"), "TEL", "5550100", {"WORK", "FAX"}, 0},
      {"TYPE list", V3Card("TEL;TYPE=work,fax:5550100\r\n"), "TEL", "5550100", {"WORK", "FAX"}, 0},
      {"quoted TYPE list", V3Card("TEL;TYPE=\"home,fax\";PREF=2:5550100\r\n"), "TEL", "5550100", {"HOME", "FAX"}, 2},
      {"PREF=1", V3Card("EMAIL;PREF=1:x@y.example\r\n"), "EMAIL", "x@y.example", {}, 1},
      {"2.1 PREF", V3Card("EMAIL;PREF;INTERNET:x@y.example\r\n"), "EMAIL", "x@y.example", {"PREF", "INTERNET"}, 1},
      {"quoted parameter with colon and semicolon",
       V3Card("X-A;X-ID=\"a:b;c\";TYPE=HOME:value\r\n"),
       "X-A",
       "value",
       {"HOME"},
       0},
      {"escapes",
       V3Card("NOTE:one\\, two\\; three\\nfour\\\\five\\:six\\q\r\n"),
       "NOTE",
       "one, two; three\r\nfour\\five:six\\q",
       {},
       0},
      {"quoted-printable with soft line breaks and CHARSET",
       V3Card("NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:caf=E9 =\r\n au lait=0D=0A=\r\nfin\r\n"),
       "NOTE",
       "caf\xC3\xA9  au lait\r\nfin",
       {},
       0},
      {"2.1 quoted-printable named alone, UTF-8",
       V3Card("N;QUOTED-PRINTABLE;CHARSET=UTF-8:M=C3=BCller;Hans\r\n"),
       "N",
       "M\xC3\xBCller;Hans",
       {},
       0},
      {"bytes that are no UTF-8 are Windows-1252",
       V3Card("FN:Jos\xE9 \x80\r\n"),
       "FN",
       "Jos\xC3\xA9 \xE2\x82\xAC",
       {},
       0},
      {"4.0 telephone URI",
       V3Card("TEL;VALUE=uri;TYPE=\"work,voice\":tel:+1-418-656-9254;ext=102\r\n"),
       "TEL",
       "tel:+1-418-656-9254;ext=102",
       {"WORK", "VOICE"},
       0},
      {"2.1 base64 lines without indent end at the empty line",
       V3Card("PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n/9j/4AAQSkZJRg\r\nAAAAAA==\r\n\r\nFN:After Photo\r\n"),
       "FN",
       "After Photo",
       {},
       0},
      {"3.0 folded base64",
       V3Card("PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n SkZJRg==\r\nFN:After Photo\r\n"),
       "FN",
       "After Photo",
       {},
       0},
      {"an agent's card inside the card",
       V3Card("AGENT:\r\nBEGIN:VCARD\r\nFN:The Agent\r\nEND:VCARD\r\nFN:The Owner\r\n"),
       "FN",
       "The Owner",
       {},
       0},
  };
  for (const ValueCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const CVCardFile file = ParseVCards(c.text);
    ASSERT_EQ(file.cards.size(), 1u);
    EXPECT_EQ(file.nMalformed, 0);
    const CVCardProperty* p = file.cards[0].Find(c.property);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(U8(UnescapeVCardText(p->strValue)), c.value);
    EXPECT_EQ(p->types, c.types);
    EXPECT_EQ(p->nPref, c.pref);
  }
}

TEST(VCardParserTest, BinaryValuesAreSkippedWhole) {
  const CVCardFile file = ParseVCards(
      V3Card("PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n SkZJRg==\r\nKEY;X509;ENCODING=BASE64:\r\n MIIB\r\n\r\n"));
  ASSERT_EQ(file.cards.size(), 1u);
  const CVCardProperty* photo = file.cards[0].Find("PHOTO");
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(photo->bBinary);
  EXPECT_TRUE(photo->strValue.empty());
  ASSERT_NE(file.cards[0].Find("KEY"), nullptr);
  EXPECT_TRUE(file.cards[0].Find("KEY")->bBinary);
}

TEST(VCardParserTest, UnwantedPropertiesAreLeftOutWithTheirContinuations) {
  const CVCardFile file = ParseVCards(
      V3Card("LABEL;ENCODING=QUOTED-PRINTABLE:a=0D=0A=\r\nFN:not a property\r\nX-LONG:one\r\n two\r\nFN:Kept\r\n"),
      [](std::string_view name) { return name == "FN"; });
  ASSERT_EQ(file.cards.size(), 1u);
  ASSERT_EQ(file.cards[0].props.size(), 1u);
  EXPECT_EQ(U8(file.cards[0].props[0].strValue), "Kept");
}

TEST(VCardParserTest, TextInUtf16IsRead) {
  const std::u16string text = u"BEGIN:VCARD\r\nFN:Zo\u00eb\r\nEND:VCARD\r\n";
  for (const bool bigEndian : {false, true}) {
    for (const bool bom : {true, false}) {
      std::string bytes;
      if (bom) bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
      for (char16_t u : text) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
      }
      const CVCardFile file = ParseVCards(bytes);
      ASSERT_EQ(file.cards.size(), 1u) << bigEndian << bom;
      EXPECT_EQ(file.cards[0].Find("FN")->strValue, u"Zo\u00eb");
    }
  }
}

struct BrokenCase {
  const char* what;
  std::string text;
  std::vector<std::string> names;  // FN of the cards read
  int malformed;
};

TEST(VCardParserTest, BrokenCardsAreSkippedAndCountedAndTheRestIsRead) {
  const BrokenCase kCases[] = {
      {"several cards",
       V3Card("FN:One\r\n") + V3Card("FN:Two\r\n") + V3Card("FN:Three\r\n"),
       {"One", "Two", "Three"},
       0},
      {"a line that is no property",
       V3Card("FN:One\r\n") + V3Card("FN:Two\r\nthis is no property\r\n") + V3Card("FN:Three\r\n"),
       {"One", "Three"},
       1},
      {"a property without a name", V3Card("FN:One\r\n:lost\r\n") + V3Card("FN:Two\r\n"), {"Two"}, 1},
      {"a name with a blank in it", V3Card("FN:One\r\nTE L:1\r\n") + V3Card("FN:Two\r\n"), {"Two"}, 1},
      {"END missing before the next card", "BEGIN:VCARD\r\nFN:One\r\n" + V3Card("FN:Two\r\n"), {"Two"}, 1},
      {"END missing at the end of the file", V3Card("FN:One\r\n") + "BEGIN:VCARD\r\nFN:Two\r\n", {"One"}, 1},
      {"text between the cards and a stray END",
       "junk\r\nEND:VCARD\r\n" + V3Card("FN:One\r\n") + "more junk\r\n",
       {"One"},
       0},
      {"an empty file", "", {}, 0},
  };
  for (const BrokenCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const CVCardFile file = ParseVCards(c.text);
    std::vector<std::string> names;
    for (const CVCard& card : file.cards) names.push_back(U8(card.Find("FN")->strValue));
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(file.nMalformed, c.malformed);
    EXPECT_EQ(file.nFound, static_cast<int>(c.names.size()) + c.malformed);
    // The contact reader counts the same cards.
    CContactBook book;
    const CVCardReadStats stats = ReadVCardContacts(c.text, book);
    EXPECT_EQ(stats.nCards, static_cast<int>(c.names.size()));
    EXPECT_EQ(stats.nMalformed, c.malformed);
    EXPECT_EQ(stats.nFound, file.nFound);
  }
}

TEST(VCardParserTest, StructuredValuesSplitOnUnescapedSemicolons) {
  const std::vector<std::u16string> expected = {u"Doe", u"John", u"Richter, James", u"Mr.", u"Sr.;"};
  EXPECT_EQ(SplitVCardStructured(u"Doe;John;Richter\\, James;Mr.;Sr.\\;"), expected);
  EXPECT_EQ(SplitVCardStructured(u""), std::vector<std::u16string>{u""});
  EXPECT_EQ(SplitVCardStructured(u"a\\"), std::vector<std::u16string>{u"a\\"});
}

}  // namespace
}  // namespace trellis
