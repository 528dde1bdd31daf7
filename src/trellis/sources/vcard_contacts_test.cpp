// Cards become contacts: properties of individuals and the lists of groups.
#include "trellis/sources/vcard_contacts.h"

#include <gtest/gtest.h>

#include "trellis/sources/sources_test_support.h"

namespace trellis {
namespace {

using testing::U8;

std::string Card(const std::string& body) { return "BEGIN:VCARD\r\nVERSION:4.0\r\n" + body + "END:VCARD\r\n"; }

CPropArray PropsOf(const std::string& body) {
  const CVCardFile file = ParseVCards(Card(body), &IsContactProperty);
  EXPECT_EQ(file.cards.size(), 1u);
  return file.cards.empty() ? CPropArray() : ContactPropsFromVCard(file.cards[0]);
}

std::string TextOrAbsent(const CPropArray& props, uint32_t tag) {
  const std::u16string* t = FindText(props, tag);
  return t ? U8(*t) : "<absent>";
}

std::string List(const CPropArray& props, uint32_t tag) {
  const std::vector<std::u16string>* l = FindTextList(props, tag);
  if (!l) return "<absent>";
  std::string out;
  for (const auto& s : *l) out += (out.empty() ? "" : ",") + U8(s);
  return out;
}

int Long(const CPropArray& props, uint32_t tag) {
  const SPropValue* v = FindProp(props, tag);
  return v ? v->l : -99;
}

TEST(VCardContactsTest, DisplayNameIsFnElseGivenAndFamilyName) {
  struct Case {
    std::string body;
    std::string name;
  } kCases[] = {
      {"FN:Anna Berg\r\nN:Berg;Anna;;;\r\n", "Anna Berg"},
      {"FN: \r\nN:Berg;Anna;;;\r\n", "Anna Berg"},
      {"N:Berg;;;;\r\n", "Berg"},
      {"N:;Anna\r\n", "Anna"},
      {"ORG:Acme\r\n", "<absent>"},
  };
  for (const Case& c : kCases) EXPECT_EQ(TextOrAbsent(PropsOf(c.body), PR_DISPLAY_NAME), c.name) << c.body;
}

TEST(VCardContactsTest, FaxNumbersByKindFirstOfEach) {
  const CPropArray props = PropsOf(
      "FN:A\r\nTEL;TYPE=work,voice:111\r\nTEL;TYPE=fax:222\r\nTEL;TYPE=fax:223\r\nTEL;WORK;FAX:333\r\n"
      "TEL;TYPE=home;TYPE=fax:444\r\nTEL;TYPE=work,fax:334\r\nTEL;VALUE=uri;TYPE=\"home,fax\":tel:555;ext=1\r\n");
  EXPECT_EQ(TextOrAbsent(props, PR_PRIMARY_FAX_NUMBER), "222");
  EXPECT_EQ(TextOrAbsent(props, PR_BUSINESS_FAX_NUMBER), "333");
  EXPECT_EQ(TextOrAbsent(props, PR_HOME_FAX_NUMBER), "444");
  const CPropArray uri = PropsOf("FN:A\r\nTEL;VALUE=uri;TYPE=\"home,fax\":tel:+1-555-0100;ext=1\r\n");
  EXPECT_EQ(TextOrAbsent(uri, PR_HOME_FAX_NUMBER), "+1-555-0100");
}

TEST(VCardContactsTest, EMailAddressesWithThePreferredOneAsDefault) {
  struct Case {
    const char* what;
    std::string body;
    std::string address, type, list, types;
    int defaultIndex;
  } kCases[] = {
      {"one address", "EMAIL:a@x.example\r\n", "a@x.example", "SMTP", "<absent>", "<absent>", -99},
      {"first without preference", "EMAIL:a@x.example\r\nEMAIL:b@x.example\r\n", "a@x.example", "SMTP",
       "a@x.example,b@x.example", "SMTP,SMTP", 0},
      {"TYPE=pref", "EMAIL:a@x.example\r\nEMAIL;TYPE=pref:b@x.example\r\n", "b@x.example", "SMTP",
       "a@x.example,b@x.example", "SMTP,SMTP", 1},
      {"lowest PREF", "EMAIL;PREF=3:a@x.example\r\nEMAIL;PREF=2:b@x.example\r\nEMAIL:c@x.example\r\n", "b@x.example",
       "SMTP", "a@x.example,b@x.example,c@x.example", "SMTP,SMTP,SMTP", 1},
      {"mailto: and empty values", "EMAIL:\r\nEMAIL:mailto:a@x.example\r\n", "a@x.example", "SMTP", "<absent>",
       "<absent>", -99},
      {"2.1 mail systems besides the internet", "EMAIL;X400:c=de;o=acme\r\nEMAIL;PREF;INTERNET:a@x.example\r\n",
       "a@x.example", "SMTP", "c=de;o=acme,a@x.example", "X400,SMTP", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const CPropArray props = PropsOf("FN:A\r\n" + c.body);
    EXPECT_EQ(TextOrAbsent(props, PR_EMAIL_ADDRESS), c.address);
    EXPECT_EQ(TextOrAbsent(props, PR_ADDRTYPE), c.type);
    EXPECT_EQ(List(props, PR_CONTACT_EMAIL_ADDRESSES), c.list);
    EXPECT_EQ(List(props, PR_CONTACT_ADDRTYPES), c.types);
    EXPECT_EQ(Long(props, PR_CONTACT_DEFAULT_ADDRESS_INDEX), c.defaultIndex);
  }
}

TEST(VCardContactsTest, CompanyNoteAndTitle) {
  const CPropArray props = PropsOf("FN:A\r\nORG:Acme\\, Inc.;Sales\r\nTITLE:Boss\r\nNOTE:line one\\nline two\r\n");
  EXPECT_EQ(TextOrAbsent(props, PR_COMPANY_NAME), "Acme, Inc.");
  EXPECT_EQ(TextOrAbsent(props, PR_TITLE), "Boss");
  EXPECT_EQ(TextOrAbsent(props, PR_COMMENT), "line one\r\nline two");
}

// The entries of a read book by display name, lists with their members.
std::vector<std::string> EntryNames(const CContactBook& book) {
  std::vector<std::string> out;
  for (uint32_t i = 0; i < book.Count(); ++i) {
    const CContactEntry& e = book.Entry(i);
    std::string line = (e.nObjectType == MAPI_DISTLIST ? "list " : "") + U8(book.DisplayName(i));
    if (!e.bListed) line += " (member only)";
    if (e.nObjectType == MAPI_DISTLIST) {
      line += ":";
      for (uint32_t m : e.members) line += " " + U8(book.DisplayName(m));
    }
    out.push_back(line);
  }
  return out;
}

TEST(VCardContactsTest, GroupsOfBothFormsWithTheirMembers) {
  const std::string text =
      Card("UID:urn:uuid:AAAA-1\r\nFN:Anna\r\nEMAIL:anna@x.example\r\n") + Card("UID:bbbb-2\r\nFN:Bert\r\n") +
      Card(
          "KIND:group\r\nFN:Team\r\nUID:urn:uuid:team\r\nMEMBER:urn:uuid:aaaa-1\r\nMEMBER:urn:uuid:BBBB-2\r\n"
          "MEMBER:mailto:guest@x.example\r\nMEMBER:urn:uuid:missing\r\nMEMBER:urn:uuid:team\r\n") +
      Card(
          "X-ADDRESSBOOKSERVER-KIND:group\r\nFN:All\r\nX-ADDRESSBOOKSERVER-MEMBER:urn:uuid:team\r\n"
          "X-ADDRESSBOOKSERVER-MEMBER:mailto:GUEST@x.example\r\n");
  CContactBook book;
  const CVCardReadStats stats = ReadVCardContacts(text, book);
  EXPECT_EQ(stats.nCards, 4);
  EXPECT_EQ(stats.nMalformed, 0);
  EXPECT_EQ(stats.nUnresolvedMembers, 1);
  const std::vector<std::string> expected = {"Anna", "Bert", "list Team: Anna Bert guest@x.example Team",
                                             "list All: Team guest@x.example", "guest@x.example (member only)"};
  EXPECT_EQ(EntryNames(book), expected);
  // A group's own properties carry no address.
  EXPECT_EQ(FindProp(book.Entry(2).props, PR_EMAIL_ADDRESS), nullptr);
  EXPECT_EQ(TextOrAbsent(book.Entry(4).props, PR_EMAIL_ADDRESS), "guest@x.example");
}

}  // namespace
}  // namespace trellis
