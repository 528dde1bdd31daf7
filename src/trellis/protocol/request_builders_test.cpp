/*
 * Checks, byte by byte, the functions that size and build request packets for lock queries, reads,
 * writes and deletions. A test typically fills a CAbifData, asks the size function how long the
 * request is, lets Build run the builder on a buffer of that length, and compares the result with
 * a packet composed by hand through Bytes. A request is a 10-byte header followed by 6-byte
 * selectors, each with its own records behind it, and 16-bit values go high byte first. Refusals
 * are checked by code: ABIF_E_FAIL for an unusable buffer, ABIF_E_LIMIT for a book that breaks a
 * limit.
 */
#include "trellis/protocol/request_builders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "trellis/protocol/test_packets.h"

namespace trellis {
namespace {

using testing::Bytes;

// The expected packets stand between clang-format off and on where they are
// laid out by hand, a record a line.

// With this key the password field of password 0 is 44 33 22 11, of 1234
// (00 00 04 D2) 44 33 26 C3.
constexpr uint32_t kKey = 0x11223344;
// Password 0 does not give a zero field: the key is still mixed in, so requests without a lock
// carry 44 33 22 11 too. The lock kind goes into the header as 0 here, as 1 for LOCK_PANEL and as
// 2 for LOCK_SCANFAX.
const RequestAuth kNoLock{LOCK_NONE, 0, kKey};
const RequestAuth kPanel1234{LOCK_PANEL, 1234, kKey};
// The order matters, as the read requests below show: 100 e-mail entries, 10 e-mail groups, 32
// servers, 200 fax entries, 6 fax groups, then one each for the last two.
const CDevSpec kSpec = {100, 10, 32, 200, 6, 1, 1};

// Runs a builder on a buffer of exactly the given size, so a builder that needs even one byte more
// cannot succeed. The return code is checked with EXPECT_EQ, which lets the test go on, so the
// packet comparison that follows is reported as well. For a builder that is expected to fail, pass
// its code as the third argument.
std::vector<uint8_t> Build(size_t size, const std::function<uint32_t(uint8_t*, size_t)>& build, uint32_t expected = 0) {
  std::vector<uint8_t> out(size, 0xEE);  // garbage the builder must overwrite
  EXPECT_EQ(build(out.data(), out.size()), expected);
  return out;
}

TEST(RequestBuildersTest, LockQueryCarriesHeaderAndOneLockSelector) {
  const auto query =
      Build(kLockQueryRequestSize, [](uint8_t* p, size_t n) { return BuildLockQueryRequest(kNoLock, p, n); });
  EXPECT_EQ(query, Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 7, 0, 0).Get());

  // 16 is the 10-byte header plus one 6-byte selector. Against the first query only the lock kind
  // and the last two password bytes differ: 22 xor 04 is 26, 11 xor D2 is C3.
  const auto check = Build(16, [](uint8_t* p, size_t n) { return BuildLockQueryRequest(kPanel1234, p, n); });
  EXPECT_EQ(check, Bytes().Header(1, 1, {0x44, 0x33, 0x26, 0xC3}).Sel(1, 7, 0, 0).Get());

  // The same mixing with another password: 22 xor 27 gives 05 and 11 xor 0F gives 1E.
  const RequestAuth scanFax{LOCK_SCANFAX, 9999, kKey};  // 0x270F
  const auto scan = Build(16, [&](uint8_t* p, size_t n) { return BuildLockQueryRequest(scanFax, p, n); });
  EXPECT_EQ(scan, Bytes().Header(1, 2, {0x44, 0x33, 0x05, 0x1E}).Sel(1, 7, 0, 0).Get());
}

TEST(RequestBuildersTest, ReadSpecAsksForTheFiveCapacities) {
  // Five selectors after the header make 10 + 5 x 6 = 40 bytes. They are of category 0, with types
  // 0 to 4 and both start and count zero.
  const auto spec =
      Build(kReadSpecRequestSize, [](uint8_t* p, size_t n) { return BuildReadSpecRequest(kPanel1234, p, n); });
  // clang-format off
  EXPECT_EQ(spec, Bytes()
                      .Header(5, 1, {0x44, 0x33, 0x26, 0xC3})
                      .Sel(0, 0, 0, 0).Sel(0, 1, 0, 0).Sel(0, 2, 0, 0).Sel(0, 3, 0, 0).Sel(0, 4, 0, 0)
                      .Get());
  // clang-format on
}

TEST(RequestBuildersTest, ReadRequestsAskForWholeCapacities) {
  const CDevSpec spec = {100, 10, 32, 200, 6, 1, 1};
  // One row per read request. Numbered lists are asked for from 1 up to the capacity, e.g. start 1
  // and count 200 for fax entries; subject and body are single texts and use start 0 with count 1.
  // Entries and groups of a list travel in one request, hence the two selectors.
  struct Case {
    const char* name;
    size_t size;
    // The lambdas hold spec by reference, so the table must not outlive this test body.
    std::function<uint32_t(uint8_t*, size_t)> build;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"ReadEMail", kReadPairRequestSize,
       [&](uint8_t* p, size_t n) { return BuildReadEMailRequest(spec, kNoLock, p, n); },
       Bytes().Header(2, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 0, 1, 100).Sel(1, 1, 1, 10).Get()},
      {"ReadFax", kReadPairRequestSize, [&](uint8_t* p, size_t n) { return BuildReadFaxRequest(spec, kNoLock, p, n); },
       Bytes().Header(2, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 3, 1, 200).Sel(1, 4, 1, 6).Get()},
      {"ReadServerAddress", kReadSingleRequestSize,
       [&](uint8_t* p, size_t n) { return BuildReadServerAddressRequest(spec, kNoLock, p, n); },
       Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 2, 1, 32).Get()},
      {"ReadEMailSubject", kReadSingleRequestSize,
       [&](uint8_t* p, size_t n) { return BuildReadEMailSubjectRequest(spec, kNoLock, p, n); },
       Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 5, 0, 1).Get()},
      {"ReadEMailBody", kReadSingleRequestSize,
       [&](uint8_t* p, size_t n) { return BuildReadEMailBodyRequest(spec, kNoLock, p, n); },
       Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 6, 0, 1).Get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Build(c.size, c.build), c.expected);
  }
}

TEST(RequestBuildersTest, ReplyBufferSizesFollowTheCapacities) {
  // Worked in 16-bit units: each of the 10 groups has 19 units of fixed fields plus one per
  // possible member (100), each of the 100 entries has 51. That is (1190 + 5100) x 2 = 12580
  // bytes, and 22 for a header and two selectors gives 12602.
  EXPECT_EQ(ReadEMailReplySize(kSpec), (10u * (100 + 19) + 100 * 51) * 2 + 22);
  EXPECT_EQ(ReadFaxReplySize(kSpec), (6u * (200 + 19) + 200 * 44) * 2 + 22);
  // Replies with a single item add only 16 bytes, the header and one selector. The 370, 52 and 202
  // below are the same record sizes that the write tests lay out.
  EXPECT_EQ(ReadServerAddressReplySize(kSpec), 32u * 370 + 16);
  EXPECT_EQ(ReadEMailSubjectReplySize(kSpec), 52u + 16);
  EXPECT_EQ(ReadEMailBodyReplySize(kSpec), 202u + 16);
}

TEST(RequestBuildersTest, BufferTooSmallIsRefusedWithoutWriting) {
  // One byte short of the 16 a lock query needs, so this is the nearest size that must fail.
  std::vector<uint8_t> small(15, 0xEE);
  EXPECT_EQ(BuildLockQueryRequest(kNoLock, small.data(), small.size()), ABIF_E_FAIL);
  EXPECT_EQ(small, std::vector<uint8_t>(15, 0xEE));
  // 40 bytes are exactly enough for this request, so only the null pointer can cause the refusal.
  EXPECT_EQ(BuildReadSpecRequest(kNoLock, nullptr, 40), ABIF_E_FAIL);
}

// ---- writes -------------------------------------------------------------------

CAbifData EMailBook() {
  // Two entries and one group, numbered with a gap on purpose: the group refers to entry 3 by its
  // number, not by its position in the list, which is 2.
  CAbifData book;
  const CAbifEMailData entries[] = {testing::EMail(1, u"Ann", u"ann@x.org"), testing::EMail(3, u"Bo", u"bo@y.net")};
  book.AddEMail(2, entries);
  const auto group = testing::MakeGroup<CAbifEMailGroupData>(2, u"Team", {3});
  book.AddEMailGroup(1, &group);
  return book;
}

TEST(RequestBuildersTest, WriteEMailLaysOutRecordsAndZeroPadsShortGroups) {
  // An e-mail record is number, name (34) and address (66), 102 bytes. A group record is number,
  // member count, name and then the member numbers, 38 bytes before the members.
  const CAbifData book = EMailBook();
  size_t size = 0;
  // (21 + 102) x 2 + 22 = 268. Space is reserved as if each group could hold all entries, so a
  // group with fewer members leaves a rest that must go out as zeros.
  ASSERT_EQ(WriteEMailRequestSize(book, &size), 0u);
  // (G x (E + 19) + E x 51) x 2 + 22 with E = 2, G = 1.
  ASSERT_EQ(size, (1u * (2 + 19) + 2 * 51) * 2 + 22);
  const auto packet = Build(size, [&](uint8_t* p, size_t n) { return BuildWriteEMailRequest(book, kPanel1234, p, n); });
  // clang-format off
  const Bytes expected = Bytes()
                             .Header(2, 1, {0x44, 0x33, 0x26, 0xC3})
                             .Sel(1, 0, 0, 2)
                             .U16(1).Text("Ann", 34).Text("ann@x.org", 66)
                             .U16(3).Text("Bo", 34).Text("bo@y.net", 66)
                             .Sel(1, 1, 0, 1)
                             .U16(2).U16(1).Text("Team", 34).U16(3)
                             .Zeros(2);  // the group reserved 38 + 2 x 2 bytes and used 40
  // clang-format on
  EXPECT_EQ(packet, expected.Get());
}

TEST(RequestBuildersTest, WriteFaxPutsTheGroupNameBeforeItsMemberCount) {
  CAbifData book;
  // A fax record is 2 + 34 + 52 = 88 bytes, the 44 units of the size formula. Digits and signs
  // such as * and # go out as plain text.
  const CAbifFaxData entries[] = {testing::Fax(7, u"Lab", u"0123-45"), testing::Fax(9, u"Shop", u"*99#")};
  book.AddFax(2, entries);
  // One group with as many members as there are entries and one with none. The empty group still
  // writes its 38 fixed bytes with a count of 0; it is not skipped.
  const CAbifFaxGroupData groups[] = {testing::MakeGroup<CAbifFaxGroupData>(1, u"All", {7, 9}),
                                      testing::MakeGroup<CAbifFaxGroupData>(2, u"None", {})};
  book.AddFaxGroup(2, groups);
  size_t size = 0;
  ASSERT_EQ(WriteFaxRequestSize(book, &size), 0u);
  // (42 + 88) x 2 + 22 = 282.
  ASSERT_EQ(size, (2u * (2 + 19) + 2 * 44) * 2 + 22);
  const auto packet = Build(size, [&](uint8_t* p, size_t n) { return BuildWriteFaxRequest(book, kNoLock, p, n); });
  // clang-format off
  const Bytes expected = Bytes()
                             .Header(2, 0, {0x44, 0x33, 0x22, 0x11})
                             .Sel(1, 3, 0, 2)
                             .U16(7).Text("Lab", 34).Text("0123-45", 52)
                             .U16(9).Text("Shop", 34).Text("*99#", 52)
                             .Sel(1, 4, 0, 2)
                             .U16(1).Text("All", 34).U16(2).U16(7).U16(9)
                             .U16(2).Text("None", 34).U16(0)
                             .Zeros(4);  // 2 x (38 + 4) reserved, 42 + 38 used
  // clang-format on
  EXPECT_EQ(packet, expected.Get());
}

TEST(RequestBuildersTest, WriteServerAddressKeepsEveryField) {
  CAbifData book;
  // Each field gets a value of its own, so two fields swapped in the packet would show. The port
  // 587 is 0x024B and must appear as 02 4B.
  const auto server = testing::Server(4, 0x02, u"Mail", u"smtp.example.org", 587, u"user", u"d2", u"path/to", u"d4");
  book.AddServerAddress(1, &server);
  size_t size = 0;
  ASSERT_EQ(WriteServerAddressRequestSize(book, &size), 0u);
  // The 370 bytes are 4 for number, one byte value and a zero byte, then 34 + 66 for the two
  // names, 2 for the port, and 98 + 34 + 98 + 34 for the four details.
  ASSERT_EQ(size, 370u + 16);
  const auto packet =
      Build(size, [&](uint8_t* p, size_t n) { return BuildWriteServerAddressRequest(book, kNoLock, p, n); });
  // clang-format off
  const Bytes expected = Bytes()
                             .Header(1, 0, {0x44, 0x33, 0x22, 0x11})
                             .Sel(1, 2, 0, 1)
                             .U16(4).U8(0x02).U8(0)
                             .Text("Mail", 34).Text("smtp.example.org", 66)
                             .U16(587)
                             .Text("user", 98).Text("d2", 34).Text("path/to", 98).Text("d4", 34);
  // clang-format on
  EXPECT_EQ(packet, expected.Get());
}

TEST(RequestBuildersTest, WriteSubjectAndBodyCarryTheirTextsOrNothing) {
  CAbifData book;
  const auto subject = testing::Subject(u"Scan from MFP");
  const auto body = testing::Body(u"Hello");
  book.AddEMailSubject(1, &subject);
  book.AddEMailBody(1, &body);
  // 68 is 16 plus a 52-byte text field, and 218 below is 16 plus a 202-byte one. These records
  // have no number in front of the text, unlike the entries of the lists.
  EXPECT_EQ(Build(68, [&](uint8_t* p, size_t n) { return BuildWriteEMailSubjectRequest(book, kNoLock, p, n); }),
            Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 5, 0, 1).Text("Scan from MFP", 52).Get());
  EXPECT_EQ(Build(218, [&](uint8_t* p, size_t n) { return BuildWriteEMailBodyRequest(book, kNoLock, p, n); }),
            Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 6, 0, 1).Text("Hello", 202).Get());

  // Without a text the request is still valid: the selector stays, its count drops to 0 and no
  // text field follows, which leaves 16 bytes.
  const CAbifData empty;
  size_t size = 0;
  ASSERT_EQ(WriteEMailSubjectRequestSize(empty, &size), 0u);
  EXPECT_EQ(size, 16u);
  EXPECT_EQ(Build(16, [&](uint8_t* p, size_t n) { return BuildWriteEMailBodyRequest(empty, kNoLock, p, n); }),
            Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 6, 0, 0).Get());
}

TEST(RequestBuildersTest, GroupWithMoreMembersThanEntriesIsRefusedBeforeAnythingIsBuilt) {
  // Two entries reserve room for two members per group; three would write
  // past the request.
  CAbifData book;
  const CAbifEMailData entries[] = {testing::EMail(1, u"A", u"a@x"), testing::EMail(2, u"B", u"b@x")};
  book.AddEMail(2, entries);
  // Member 5 is not an entry of the book either, but the count alone is enough for the refusal:
  // three members against two entries.
  const auto group = testing::MakeGroup<CAbifEMailGroupData>(1, u"G", {1, 2, 5});
  book.AddEMailGroup(1, &group);

  size_t size = 0;
  EXPECT_EQ(WriteEMailRequestSize(book, &size), ABIF_E_LIMIT);
  // Far larger than the request would be, so the refusal cannot come from the buffer size. The
  // fill pattern proves that the check runs before the first byte is written.
  std::vector<uint8_t> buffer(4096, 0xEE);
  EXPECT_EQ(BuildWriteEMailRequest(book, kNoLock, buffer.data(), buffer.size()), ABIF_E_LIMIT);
  EXPECT_EQ(buffer, std::vector<uint8_t>(4096, 0xEE));
  // The deletion that would precede the write is refused as well.
  EXPECT_EQ(DeleteEMailRequestSize(book, kSpec, &size), ABIF_E_LIMIT);
  // kSpec has ample room for two entries and one group, so this refusal too comes from the member
  // count.
  EXPECT_EQ(BuildDeleteEMailRequest(book, kSpec, kNoLock, buffer.data(), buffer.size()), ABIF_E_LIMIT);
}

TEST(RequestBuildersTest, GroupsBeyondTheDeviceMemberLimitsAreRefused) {
  CAbifData book;
  // Raises the lists' own limits so that all 300 entries go in. With 300 entries the
  // members-per-entry check cannot be what refuses the groups below; only the fixed limits of 10
  // and 200 members are left to do it.
  book.m_EMail.m_nLimit = 1000;
  book.m_Fax.m_nLimit = 1000;
  for (uint16_t n = 1; n <= 300; ++n) {
    const auto e = testing::EMail(n, u"x", u"x@y");
    const auto f = testing::Fax(n, u"x", u"1");
    book.AddEMail(1, &e);
    book.AddFax(1, &f);
  }
  size_t size = 0;
  // The limit itself is still accepted, the next number is not. The accepted group stays in the
  // book, so a single group over the limit is enough to refuse the whole request.
  const auto tenMembers = testing::GroupClaiming<CAbifEMailGroupData>(1, 10);
  book.AddEMailGroup(1, &tenMembers);
  EXPECT_EQ(WriteEMailRequestSize(book, &size), 0u);
  const auto elevenMembers = testing::GroupClaiming<CAbifEMailGroupData>(2, 11);
  book.AddEMailGroup(1, &elevenMembers);
  EXPECT_EQ(WriteEMailRequestSize(book, &size), ABIF_E_LIMIT);

  // Fax groups have their own, higher limit: 200 members pass where an e-mail group stops at 10.
  const auto full = testing::GroupClaiming<CAbifFaxGroupData>(1, 200);
  book.AddFaxGroup(1, &full);
  EXPECT_EQ(WriteFaxRequestSize(book, &size), 0u);
  const auto over = testing::GroupClaiming<CAbifFaxGroupData>(2, 201);
  book.AddFaxGroup(1, &over);
  EXPECT_EQ(WriteFaxRequestSize(book, &size), ABIF_E_LIMIT);
}

TEST(RequestBuildersTest, TextsThatDoNotFitAreCutAtACharacterBoundary) {
  CAbifData book;
  // Eleven euro signs are 33 UTF-8 bytes; a name takes 32 and its NUL.
  const std::u16string euros(11, u'\u20AC');
  const auto entry = testing::EMail(1, euros, u"a@b");
  book.AddEMail(1, &entry);
  // 49 two-byte letters fill the 98-byte first detail exactly, without NUL.
  // The third detail takes 96 bytes: 96 letters and a two-byte one lose it.
  const std::u16string fills(49, u'\u00E9');
  const std::u16string over = std::u16string(96, u'a') + u"\u00E9";
  // The empty second and fourth details keep the two long ones apart, so text running over its
  // field would land in a neighbour that should be zero.
  const auto s1 = testing::Server(1, 0, u"n", u"s", 1, fills, u"", over, u"");
  // 97 ASCII letters fit the first detail with a NUL to spare.
  const auto s2 = testing::Server(2, 0, u"n", u"s", 1, std::u16string(97, u'b'), u"", u"", u"");
  book.AddServerAddress(1, &s1);
  book.AddServerAddress(1, &s2);

  // Header 10, entry selector 6, one record of 102 and the group selector 6, which is sent even
  // though the book has no groups.
  std::vector<uint8_t> mail(10 + 6 + 102 + 6, 0);
  ASSERT_EQ(BuildWriteEMailRequest(book, kNoLock, mail.data(), mail.size()), 0u);
  std::string euro30;
  for (int i = 0; i < 10; ++i) euro30 += "\xE2\x82\xAC";
  // The name starts at 18, after header, selector and the 2-byte number. Ten euro signs take 30
  // bytes; an eleventh would need 33, so it is dropped whole and the rest of the 34 bytes is zero.
  EXPECT_EQ(std::vector<uint8_t>(mail.begin() + 18, mail.begin() + 52), Bytes().Text(euro30, 34).Get());

  std::vector<uint8_t> servers(16 + 2 * 370, 0);
  ASSERT_EQ(BuildWriteServerAddressRequest(book, kNoLock, servers.data(), servers.size()), 0u);
  std::string e98;
  for (int i = 0; i < 49; ++i) e98 += "\xC3\xA9";
  // Offsets within a record: the first detail begins at 106 (4 + 34 + 66 + 2) and the third at 238
  // (106 + 98 + 34).
  const uint8_t* first = servers.data() + 16;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first + 106), 98), e98);  // full, no NUL
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first + 238), 98), std::string(96, 'a') + std::string(2, '\0'));
  // The next record starts 370 bytes on, whatever was cut in the first one.
  const uint8_t* second = servers.data() + 16 + 370;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(second + 106), 98), std::string(97, 'b') + std::string(1, '\0'));
}

TEST(RequestBuildersTest, FirstDetailOfNinetyEightUnitsIsCutWhenItsUtf8RunsOver) {
  // A record field of 98 units filled completely (no NUL): 97 ASCII letters
  // and one two-byte letter make 99 bytes; the letter is dropped whole.
  CAbifData book;
  auto s = testing::Server(1, 0, u"n", u"s", 1, u"", u"", u"", u"");
  std::u16string text = std::u16string(97, u'c') + u"\u00E9";
  // Writes all 98 units straight into the record, over the empty text set above. No terminator is
  // left in the field, so the builder has to stop at the field's end instead of looking for a NUL.
  std::memcpy(reinterpret_cast<char*>(&s) + offsetof(CAbifServerAddressData, szDetail1), text.data(), 2 * text.size());
  book.AddServerAddress(1, &s);
  std::vector<uint8_t> packet(16 + 370, 0);
  ASSERT_EQ(BuildWriteServerAddressRequest(book, kNoLock, packet.data(), packet.size()), 0u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet.data() + 16 + 106), 98),
            std::string(97, 'c') + std::string(1, '\0'));
}

// ---- deletions -----------------------------------------------------------------

TEST(RequestBuildersTest, DeletionsListTheFreeNumbersInAscendingOrder) {
  // Small capacities keep the free lists short enough to write out: 5 entries, 3 groups, 4
  // servers, 6 fax entries and 2 fax groups.
  const CDevSpec spec = {5, 3, 4, 6, 2, 1, 1};
  CAbifData book;
  // Out of order on purpose: the free numbers do not depend on it.
  const CAbifEMailData entries[] = {testing::EMail(4, u"D", u"d@x"), testing::EMail(2, u"B", u"b@x")};
  book.AddEMail(2, entries);
  const auto group = testing::MakeGroup<CAbifEMailGroupData>(3, u"G", {2, 4});
  book.AddEMailGroup(1, &group);
  const CAbifFaxData faxes[] = {testing::Fax(1, u"A", u"1"), testing::Fax(6, u"F", u"6")};
  book.AddFax(2, faxes);
  const auto server = testing::Server(2, 0, u"S", u"s", 25, u"", u"", u"", u"");
  book.AddServerAddress(1, &server);

  size_t size = 0;
  ASSERT_EQ(DeleteEMailRequestSize(book, spec, &size), 0u);
  // 8 numbers exist and 3 are used, so 5 x 2 + 22 = 32 bytes. Entries 2 and 4 leave 1, 3, 5; group
  // 3 leaves 1 and 2. Members of a group play no part in the list.
  ASSERT_EQ(size, (5u + 3 - 2 - 1) * 2 + 22);
  // clang-format off
  EXPECT_EQ(Build(size, [&](uint8_t* p, size_t n) { return BuildDeleteEMailRequest(book, spec, kPanel1234, p, n); }),
            Bytes()
                .Header(2, 1, {0x44, 0x33, 0x26, 0xC3})
                .Sel(2, 0, 0, 3).U16(1).U16(3).U16(5)
                .Sel(2, 1, 0, 2).U16(1).U16(2)
                .Get());
  // clang-format on

  ASSERT_EQ(DeleteFaxRequestSize(book, spec, &size), 0u);
  // No fax group is in use, so both group numbers are listed. Used entries 1 and 6 are the two
  // ends of the range, leaving 2 to 5.
  ASSERT_EQ(size, (6u + 2 - 2 - 0) * 2 + 22);
  // clang-format off
  EXPECT_EQ(Build(size, [&](uint8_t* p, size_t n) { return BuildDeleteFaxRequest(book, spec, kNoLock, p, n); }),
            Bytes()
                .Header(2, 0, {0x44, 0x33, 0x22, 0x11})
                .Sel(2, 3, 0, 4).U16(2).U16(3).U16(4).U16(5)
                .Sel(2, 4, 0, 2).U16(1).U16(2)
                .Get());
  // clang-format on

  ASSERT_EQ(DeleteServerAddressRequestSize(book, spec, &size), 0u);
  ASSERT_EQ(size, (4u - 1) * 2 + 16);
  EXPECT_EQ(
      Build(size, [&](uint8_t* p, size_t n) { return BuildDeleteServerAddressRequest(book, spec, kNoLock, p, n); }),
      Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(2, 2, 0, 3).U16(1).U16(3).U16(4).Get());
}

TEST(RequestBuildersTest, FullListSendsAnEmptyDeletionItem) {
  // Three entries fill the capacity of three, so nothing is free there, while the one group number
  // still is.
  const CDevSpec spec = {3, 1, 1, 1, 1, 1, 1};
  CAbifData book;
  const CAbifEMailData entries[] = {testing::EMail(1, u"A", u"a"), testing::EMail(2, u"B", u"b"),
                                    testing::EMail(3, u"C", u"c")};
  book.AddEMail(3, entries);
  // 22 bytes plus one group number. The entry selector stays in place with count 0, so the item
  // count in the header remains 2.
  EXPECT_EQ(Build(24, [&](uint8_t* p, size_t n) { return BuildDeleteEMailRequest(book, spec, kNoLock, p, n); }),
            Bytes().Header(2, 0, {0x44, 0x33, 0x22, 0x11}).Sel(2, 0, 0, 0).Sel(2, 1, 0, 1).U16(1).Get());
}

TEST(RequestBuildersTest, BookLargerThanTheDeviceIsRefused) {
  // The free count is capacity minus used, which would go negative here: 2 - 3 for entries and 1 -
  // 2 for servers. The request must be refused before that number is used as a size.
  const CDevSpec spec = {2, 1, 1, 1, 1, 1, 1};
  CAbifData book;
  const CAbifEMailData entries[] = {testing::EMail(1, u"A", u"a"), testing::EMail(2, u"B", u"b"),
                                    testing::EMail(3, u"C", u"c")};
  book.AddEMail(3, entries);
  const CAbifServerAddressData servers[] = {testing::Server(1, 0, u"", u"", 0, u"", u"", u"", u""),
                                            testing::Server(2, 0, u"", u"", 0, u"", u"", u"", u"")};
  book.AddServerAddress(2, servers);
  size_t size = 0;
  EXPECT_EQ(DeleteEMailRequestSize(book, spec, &size), ABIF_E_LIMIT);
  EXPECT_EQ(DeleteServerAddressRequestSize(book, spec, &size), ABIF_E_LIMIT);
  // Plenty of room, so ABIF_E_LIMIT must come from the book and not from the buffer.
  std::vector<uint8_t> buffer(64);
  EXPECT_EQ(BuildDeleteServerAddressRequest(book, spec, kNoLock, buffer.data(), buffer.size()), ABIF_E_LIMIT);
}

TEST(RequestBuildersTest, BackupCapacityTableOfAnEmptyBookGivesTheKnownSizes) {
  // The backup file sizes its sections exactly like this.
  const CAbifData empty;
  size_t size = 0;
  ASSERT_EQ(DeleteEMailRequestSize(empty, kDefaultDevSpec, &size), 0u);
  // With nothing used, every number is free: 110 entries and groups x 2 + 22. In the same way 434
  // is 206 x 2 + 22 for fax, and 80 is 32 x 2 + 16 for servers with their single selector.
  EXPECT_EQ(size, 242u);
  ASSERT_EQ(DeleteFaxRequestSize(empty, kDefaultDevSpec, &size), 0u);
  EXPECT_EQ(size, 434u);
  ASSERT_EQ(DeleteServerAddressRequestSize(empty, kDefaultDevSpec, &size), 0u);
  EXPECT_EQ(size, 80u);
  ASSERT_EQ(WriteEMailRequestSize(empty, &size), 0u);
  // Writing an empty book leaves just the header and two selectors.
  EXPECT_EQ(size, 22u);
  ASSERT_EQ(WriteFaxRequestSize(empty, &size), 0u);
  EXPECT_EQ(size, 22u);
}

}  // namespace
}  // namespace trellis
