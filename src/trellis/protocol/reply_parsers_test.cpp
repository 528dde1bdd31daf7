#include "trellis/protocol/reply_parsers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "trellis/protocol/test_packets.h"

namespace trellis {
namespace {

using testing::Bytes;

std::u16string Text(TextField f) { return GetText(f); }

Bytes EMailReply() {
  // Laid out by hand, as the records go.
  // clang-format off
  return Bytes()
      .ReplyHeader(2)
      .Sel(1, 0, 1, 2)
      .U16(1).Text("Ann", 34).Text("ann@x.org", 66)
      .U16(5).Text("J\xC3\xB6rg", 34).Text("joerg@y.de", 66)
      .Sel(1, 1, 1, 1)
      .U16(2).U16(2).Text("Team", 34).U16(5).U16(1);
  // clang-format on
}

Bytes FaxReply(uint16_t members) {
  Bytes b = Bytes().ReplyHeader(2).Sel(1, 3, 1, 1).U16(9).Text("Lab", 34).Text("0123-45", 52);
  b.Sel(1, 4, 1, 1).U16(1).Text("All", 34).U16(members);
  for (uint16_t i = 0; i < members; ++i) b.U16(static_cast<uint16_t>(i + 1));
  return b;
}

Bytes ServerReply() {
  std::string detail1(98, 'd');  // fills its field, no NUL
  // Laid out by hand, as the records go.
  // clang-format off
  return Bytes()
      .ReplyHeader(1)
      .Sel(1, 2, 1, 1)
      .U16(3).U8(0x07).U8(0)
      .Text(std::string(34, 'N'), 34)  // no NUL: one unit more than the record holds
      .Text("smtp.example.org", 66)
      .U16(0x1234)
      .Text(detail1, 98).Text("two", 34).Text("three", 98).Text("four", 34);
  // clang-format on
}

TEST(ReplyParsersTest, EMailReplyFillsEntriesAndGroupsInReplyOrder) {
  CAbifData book;
  const Bytes reply = EMailReply();
  ASSERT_EQ(ParseReadEMailReply(reply.Get().data(), reply.Size(), book), 0u);
  ASSERT_EQ(book.m_EMail.GetCount(), 2);
  EXPECT_EQ(GetNumber(book.m_EMail.GetAt(0)), 1);
  EXPECT_EQ(Text(TRELLIS_TEXT(book.m_EMail.GetAt(0), szEMailAddress)), u"ann@x.org");
  EXPECT_EQ(GetNumber(book.m_EMail.GetAt(1)), 5);
  EXPECT_EQ(Text(TRELLIS_TEXT(book.m_EMail.GetAt(1), szName)), u"J\u00F6rg");
  ASSERT_EQ(book.m_EMailGroup.GetCount(), 1);
  const CAbifEMailGroupData& g = book.m_EMailGroup.GetAt(0);
  EXPECT_EQ(GetNumber(g), 2);
  EXPECT_EQ(Text(TRELLIS_TEXT(g, szName)), u"Team");
  ASSERT_EQ(GetMemberCount(g), 2);
  EXPECT_EQ(GetMember(g, 0), 5);
  EXPECT_EQ(GetMember(g, 1), 1);
  EXPECT_FALSE(book.m_EMail.m_bSorted);
}

TEST(ReplyParsersTest, FaxGroupsTakeUpToTwoHundredMembers) {
  CAbifData book;
  const Bytes ok = FaxReply(200);
  ASSERT_EQ(ParseReadFaxReply(ok.Get().data(), ok.Size(), book), 0u);
  ASSERT_EQ(book.m_FaxGroup.GetCount(), 1);
  EXPECT_EQ(GetMemberCount(book.m_FaxGroup.GetAt(0)), 200);
  EXPECT_EQ(GetMember(book.m_FaxGroup.GetAt(0), 199), 200);
  EXPECT_EQ(Text(TRELLIS_TEXT(book.m_Fax.GetAt(0), szPhoneNumber)), u"0123-45");

  CAbifData other;
  const Bytes over = FaxReply(201);
  EXPECT_EQ(ParseReadFaxReply(over.Get().data(), over.Size(), other), ABIF_E_REPLY);
  EXPECT_EQ(other.m_FaxGroup.GetCount(), 0);
  EXPECT_EQ(other.m_Fax.GetCount(), 1);  // what came before the failure stays
}

TEST(ReplyParsersTest, EMailGroupsTakeUpToTenMembers) {
  for (uint16_t members : {10, 11}) {
    Bytes b = Bytes().ReplyHeader(2).Sel(1, 0, 1, 0).Sel(1, 1, 1, 1).U16(1).U16(members).Text("G", 34);
    for (uint16_t i = 0; i < members; ++i) b.U16(i);
    CAbifData book;
    EXPECT_EQ(ParseReadEMailReply(b.Get().data(), b.Size(), book), members == 10 ? 0u : ABIF_E_REPLY) << members;
  }
}

TEST(ReplyParsersTest, ServerAddressReplyKeepsEveryFieldAndFullTexts) {
  CAbifData book;
  const Bytes reply = ServerReply();
  ASSERT_EQ(ParseReadServerAddressReply(reply.Get().data(), reply.Size(), book), 0u);
  ASSERT_EQ(book.m_ServerAddress.GetCount(), 1);
  const CAbifServerAddressData& s = book.m_ServerAddress.GetAt(0);
  using R = CAbifServerAddressData;
  EXPECT_EQ(GetNumber(s), 3);
  EXPECT_EQ(LoadField<uint8_t>(reinterpret_cast<const char*>(&s) + offsetof(R, byServerType)), 0x07);
  EXPECT_EQ(LoadField<uint16_t>(reinterpret_cast<const char*>(&s) + offsetof(R, wPortNumber)), 0x1234);
  EXPECT_EQ(Text(TRELLIS_TEXT(s, szName)), std::u16string(33, u'N'));  // cut to the record's 33 units
  EXPECT_EQ(Text(TRELLIS_TEXT(s, szServerName)), u"smtp.example.org");
  EXPECT_EQ(Text(TRELLIS_TEXT(s, szDetail1)), std::u16string(98, u'd'));  // fills all 98 units
  EXPECT_EQ(Text(TRELLIS_TEXT(s, szDetail2)), u"two");
  EXPECT_EQ(Text(TRELLIS_TEXT(s, szDetail3)), u"three");
  EXPECT_EQ(Text(TRELLIS_TEXT(s, szDetail4)), u"four");
}

TEST(ReplyParsersTest, SubjectAndBodyAddExactlyOneRecordEvenWhenEmpty) {
  CAbifData book;
  // The selector's count is not read: the record is always there.
  const Bytes subject = Bytes().ReplyHeader(1).Sel(1, 5, 0, 0).Text("", 52);
  ASSERT_EQ(ParseReadEMailSubjectReply(subject.Get().data(), subject.Size(), book), 0u);
  ASSERT_EQ(book.m_EMailSubject.GetCount(), 1);
  EXPECT_EQ(Text(TRELLIS_TEXT(book.m_EMailSubject.GetAt(0), szSubject)), u"");

  const Bytes body = Bytes().ReplyHeader(1).Sel(1, 6, 0, 1).Text("Regards", 202);
  ASSERT_EQ(ParseReadEMailBodyReply(body.Get().data(), body.Size(), book), 0u);
  EXPECT_EQ(Text(TRELLIS_TEXT(book.m_EMailBody.GetAt(0), szBody)), u"Regards");
}

TEST(ReplyParsersTest, SpecReplyGivesCapacitiesAndOneSubjectAndBody) {
  Bytes b = Bytes().ReplyHeader(5);
  const uint16_t caps[] = {100, 10, 32, 200, 6};
  for (uint8_t i = 0; i < 5; ++i) b.Sel(0, i, 0, 1).U16(caps[i]).U16(0xFFFF);
  CDevSpec spec{};
  ASSERT_EQ(ParseReadSpecReply(b.Get().data(), b.Size(), &spec), 0u);
  EXPECT_EQ(spec, (CDevSpec{100, 10, 32, 200, 6, 1, 1}));

  Bytes swapped = b;
  swapped.Mutable()[10 + 10 + 1] = 3;  // the second item claims type 3
  EXPECT_EQ(ParseReadSpecReply(swapped.Get().data(), swapped.Size(), &spec), ABIF_E_REPLY);
}

TEST(ReplyParsersTest, LockStateAnswersForTheLockAskedAbout) {
  struct Case {
    bool panel;
    uint8_t panelSet, scanSet;
    uint16_t state;
  } cases[] = {
      {true, 1, 0, LOCK_PANEL},    {true, 0, 1, LOCK_NONE},  {true, 0, 0, LOCK_NONE},
      {false, 0, 1, LOCK_SCANFAX}, {false, 1, 0, LOCK_NONE}, {false, 1, 2, LOCK_SCANFAX},
  };
  for (const Case& c : cases) {
    const Bytes reply = Bytes().ReplyHeader(1).Sel(1, 7, 0, 0).U8(c.panelSet).U8(c.scanSet);
    uint16_t state = 99;
    ASSERT_EQ(ParseCheckPasswordLockReply(reply.Get().data(), reply.Size(), c.panel, &state), 0u);
    EXPECT_EQ(state, c.state) << c.panel << int(c.panelSet) << int(c.scanSet);
  }
  const Bytes check = Bytes().ReplyHeader(1).Sel(1, 7, 0, 0);
  EXPECT_EQ(ParseCheckPasswordReply(check.Get().data(), check.Size()), 0u);
}

// Every reply kind with its parser, for the failure checks below.
struct ReplyKind {
  const char* name;
  Bytes reply;
  std::function<uint32_t(const uint8_t*, size_t, CAbifData&)> parse;
};

std::vector<ReplyKind> AllKinds() {
  Bytes spec = Bytes().ReplyHeader(5);
  for (uint8_t i = 0; i < 5; ++i) spec.Sel(0, i, 0, 1).U16(9).U16(0);
  return {
      {"lock", Bytes().ReplyHeader(1).Sel(1, 7, 0, 0).U8(1).U8(0),
       [](const uint8_t* p, size_t n, CAbifData&) {
         uint16_t s;
         return ParseCheckPasswordLockReply(p, n, true, &s);
       }},
      {"password", Bytes().ReplyHeader(1).Sel(1, 7, 0, 0),
       [](const uint8_t* p, size_t n, CAbifData&) { return ParseCheckPasswordReply(p, n); }},
      {"spec", spec,
       [](const uint8_t* p, size_t n, CAbifData&) {
         CDevSpec s;
         return ParseReadSpecReply(p, n, &s);
       }},
      {"email", EMailReply(), ParseReadEMailReply},
      {"fax", FaxReply(3), ParseReadFaxReply},
      {"server", ServerReply(), ParseReadServerAddressReply},
      {"subject", Bytes().ReplyHeader(1).Sel(1, 5, 0, 1).Text("s", 52), ParseReadEMailSubjectReply},
      {"body", Bytes().ReplyHeader(1).Sel(1, 6, 0, 1).Text("b", 202), ParseReadEMailBodyReply},
  };
}

TEST(ReplyParsersTest, EveryReplyCutShortFailsCleanly) {
  // A reply shorter than its counts say must fail without reading a byte
  // beyond what was received: each cut copy lives in a buffer of exactly
  // its length, so the sanitizer catches any overrun.
  for (const ReplyKind& kind : AllKinds()) {
    SCOPED_TRACE(kind.name);
    CAbifData whole;
    ASSERT_EQ(kind.parse(kind.reply.Get().data(), kind.reply.Size(), whole), 0u);
    for (size_t length = 0; length < kind.reply.Size(); ++length) {
      std::vector<uint8_t> cut(kind.reply.Get().begin(), kind.reply.Get().begin() + static_cast<ptrdiff_t>(length));
      CAbifData book;
      ASSERT_EQ(kind.parse(cut.data(), cut.size(), book), ABIF_E_REPLY) << length;
    }
  }
}

TEST(ReplyParsersTest, WrongItemCountOrSelectorFails) {
  for (const ReplyKind& kind : AllKinds()) {
    SCOPED_TRACE(kind.name);
    for (size_t offset : {size_t{1}, size_t{10}, size_t{11}}) {  // item count, category, type
      Bytes bad = kind.reply;
      bad.Mutable()[offset] ^= 0x01;
      CAbifData book;
      EXPECT_EQ(kind.parse(bad.Get().data(), bad.Size(), book), ABIF_E_REPLY) << offset;
      EXPECT_EQ(book.m_EMail.GetCount() + book.m_Fax.GetCount() + book.m_ServerAddress.GetCount(), 0);
    }
  }
}

TEST(ReplyParsersTest, EMailReplyWithOneItemAddsNothing) {
  Bytes reply = EMailReply();
  reply.Mutable()[1] = 1;
  CAbifData book;
  EXPECT_EQ(ParseReadEMailReply(reply.Get().data(), reply.Size(), book), ABIF_E_REPLY);
  EXPECT_EQ(book.m_EMail.GetCount(), 0);
  EXPECT_EQ(book.m_EMailGroup.GetCount(), 0);
}

TEST(ReplyParsersTest, SecondSelectorWrongKeepsTheRecordsBeforeIt) {
  Bytes reply = EMailReply();
  reply.Mutable()[10 + 6 + 2 * 102 + 1] = 4;  // group selector names fax groups
  CAbifData book;
  EXPECT_EQ(ParseReadEMailReply(reply.Get().data(), reply.Size(), book), ABIF_E_REPLY);
  EXPECT_EQ(book.m_EMail.GetCount(), 2);
  EXPECT_EQ(book.m_EMailGroup.GetCount(), 0);
}

TEST(ReplyParsersTest, CountRunningPastTheReplyFailsAfterTheRecordsThatAreThere) {
  Bytes reply = Bytes().ReplyHeader(1).Sel(1, 2, 1, 5);
  const Bytes one = ServerReply();
  reply.Mutable().insert(reply.Mutable().end(), one.Get().begin() + 16, one.Get().end());
  CAbifData book;
  EXPECT_EQ(ParseReadServerAddressReply(reply.Get().data(), reply.Size(), book), ABIF_E_REPLY);
  EXPECT_EQ(book.m_ServerAddress.GetCount(), 1);
}

TEST(ReplyParsersTest, FullBookListStopsWithLimitKeepingEarlierRecords) {
  CAbifData book;
  book.m_EMail.m_nLimit = 1;
  const Bytes reply = EMailReply();
  EXPECT_EQ(ParseReadEMailReply(reply.Get().data(), reply.Size(), book), ABIF_E_LIMIT);
  EXPECT_EQ(book.m_EMail.GetCount(), 1);
  EXPECT_EQ(GetNumber(book.m_EMail.GetAt(0)), 1);
}

}  // namespace
}  // namespace trellis
