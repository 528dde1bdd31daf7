#include "trellis/backup/backup_payload.h"

#include <gtest/gtest.h>

#include <functional>

#include "trellis/backup/backup_header.h"
#include "trellis/backup/backup_test_support.h"
#include "trellis/core/cblowfish.h"

namespace trellis {
namespace {

using namespace backup_testing;

std::vector<uint8_t> Decipher(const std::vector<uint8_t>& stored, const CBackupKey& key) {
  std::vector<uint8_t> plain(stored);
  CBlowfish cipher(true);
  cipher.Initialize(key.data(), key.size());
  cipher.Decode(plain.data(), plain.data(), plain.size());
  return plain;
}

std::vector<uint8_t> Build(const CAbifData& book, uint32_t* rc = nullptr) {
  std::vector<uint8_t> stored;
  const uint32_t r = BuildBackupPayload(book, CBackupKeys{}, &stored);
  if (rc != nullptr) *rc = r;
  return stored;
}

uint32_t ReadPlain(CAbifData& book, const std::vector<uint8_t>& plain) {
  return ReadBackupPayload(book, plain.data(), plain.size(), SumBE32(plain.data(), plain.size()), kCipherNone,
                           kDefaultBackupKey);
}

TEST(BackupPayloadTest, EmptyBookGivesTheHandMadePayloadOf896Bytes) {
  const CAbifData empty;
  size_t length = 0;
  ASSERT_EQ(BackupPayloadLength(empty, &length), 0u);
  EXPECT_EQ(length, 896u);

  const std::vector<uint8_t> expected = PlainPayload(EmptyBookSections());
  ASSERT_EQ(expected.size(), 896u);
  const std::vector<uint8_t> stored = Build(empty);
  ASSERT_EQ(stored.size(), 896u);
  EXPECT_NE(stored, expected) << "the payload is stored enciphered";
  EXPECT_EQ(Decipher(stored, kDefaultBackupKey), expected);
}

TEST(BackupPayloadTest, SectionLengthsFollowTheCountsOfTheBook) {
  CAbifData book;
  book.AddFax(1, std::vector{[] {
                   auto f = Zeroed<CAbifFaxData>();
                   SetNumber(f, 7);
                   return f;
                 }()}
                     .data());
  auto group = Zeroed<CAbifFaxGroupData>();
  SetNumber(group, 2);
  SetMembers(group, 1, 7);
  book.AddFaxGroup(1, &group);
  auto mail = Zeroed<CAbifEMailData>();
  for (uint16_t n : {1, 2, 3}) {
    SetNumber(mail, n);
    book.AddEMail(1, &mail);
  }
  size_t length = 0;
  ASSERT_EQ(BackupPayloadLength(book, &length), 0u);
  std::vector<uint8_t> plain(length);
  ASSERT_EQ(BuildPlainPayload(book, kDefaultScrambleKey, plain.data(), length), 0u);
  const uint32_t expected[8] = {2 * (121 - 3 - 0), 22 + 102 * 3, 2 * (217 - 1 - 1), 22 + 88 * 1 + 1 * (38 + 2 * 1),
                                2 * (40 - 0),      16 + 370 * 0, 16 + 52 * 0,       16 + 202 * 0};
  uint32_t total = 48;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(LoadBE32(plain.data() + 16 + 4 * i), expected[i]) << "section " << i;
    total += expected[i];
  }
  EXPECT_EQ(length, (total + 7) / 8 * 8);
  // The fax group's slot reserves room for one member per fax entry; the
  // group uses 38 + 2 bytes of its 40.
  const size_t writeFax = 48 + expected[0] + expected[1] + expected[2];
  EXPECT_EQ(LoadBE16(plain.data() + writeFax + 10 + 6 + 88 + 6 + 36), 1u) << "member count";
  EXPECT_EQ(LoadBE16(plain.data() + writeFax + 10 + 6 + 88 + 6 + 38), 7u) << "member";
}

TEST(BackupPayloadTest, FullBookRoundTripsInTheFiveDeviceCategories) {
  CAbifData book = FullDeviceBook();
  auto mine = Zeroed<CAbifMyFaxData>();
  SetNumber(mine, 1);
  book.AddMyFax(1, &mine);

  uint32_t rc = 1;
  const std::vector<uint8_t> stored = Build(book, &rc);
  ASSERT_EQ(rc, 0u);
  CAbifData restored;
  ASSERT_EQ(ReadBackupPayload(restored, stored.data(), stored.size(), SumBE32(stored.data(), stored.size()),
                              kCipherBlowfish, kDefaultBackupKey),
            0u);
  EXPECT_TRUE(restored.IsEqual(book, kDeviceCategories));
  EXPECT_TRUE(restored.IsSorted());
  EXPECT_EQ(restored.m_MyFax.GetCount(), 0) << "PC-fax lists are never part of a backup";
  EXPECT_EQ(restored.m_Fax.GetCount(), 200);
  EXPECT_EQ(restored.m_FaxGroup.GetCount(), 6);
  EXPECT_EQ(GetMemberCount(restored.m_FaxGroup.GetAt(0)), 200);
}

TEST(BackupPayloadTest, UnsortedBookIsBackedUpInRecordOrderAndKeepsItsOwnOrder) {
  CAbifData unsorted, sorted;
  for (uint16_t n : {3, 1, 2}) {
    auto f = Zeroed<CAbifFaxData>();
    SetNumber(f, n);
    SetText(TRELLIS_MUTABLE_TEXT(f, szName), u"Fax");
    unsorted.AddFax(1, &f);
  }
  auto g = Zeroed<CAbifFaxGroupData>();
  SetNumber(g, 1);
  SetMembers(g, 3, 1);  // members 3, 2, 1
  unsorted.AddFaxGroup(1, &g);
  sorted = unsorted;
  sorted.Sort();

  EXPECT_EQ(Decipher(Build(unsorted), kDefaultBackupKey), Decipher(Build(sorted), kDefaultBackupKey));
  EXPECT_FALSE(unsorted.m_Fax.m_bSorted);
  EXPECT_EQ(GetNumber(unsorted.m_Fax.GetAt(0)), 3);
  EXPECT_EQ(GetMember(unsorted.m_FaxGroup.GetAt(0), 0), 3);
}

struct RefusedBook {
  const char* what;
  std::function<void(CAbifData&)> fill;
};

template <typename Record>
void AddNumbered(CAbifData& book, int count) {
  book.List<Record>().m_nLimit = kNoLimit;
  for (int i = 1; i <= count; ++i) {
    auto r = Zeroed<Record>();
    if constexpr (RecordTraits<Record>::kHasNumber) SetNumber(r, static_cast<uint16_t>(i));
    book.List<Record>().AddRecords(1, &r);
  }
}

class BackupRefusalTest : public ::testing::TestWithParam<RefusedBook> {};

TEST_P(BackupRefusalTest, BookTheFormatCannotCarryIsRefusedWithLimit) {
  CAbifData book;
  GetParam().fill(book);
  size_t length = 0;
  EXPECT_EQ(BackupPayloadLength(book, &length), ABIF_E_LIMIT);
  std::vector<uint8_t> stored{1, 2, 3};
  EXPECT_EQ(BuildBackupPayload(book, CBackupKeys{}, &stored), ABIF_E_LIMIT);
  EXPECT_TRUE(stored.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Books, BackupRefusalTest,
    ::testing::Values(RefusedBook{"101 e-mail entries", [](CAbifData& b) { AddNumbered<CAbifEMailData>(b, 101); }},
                      RefusedBook{"11 e-mail groups", [](CAbifData& b) { AddNumbered<CAbifEMailGroupData>(b, 11); }},
                      RefusedBook{"33 server addresses",
                                  [](CAbifData& b) { AddNumbered<CAbifServerAddressData>(b, 33); }},
                      RefusedBook{"201 fax entries", [](CAbifData& b) { AddNumbered<CAbifFaxData>(b, 201); }},
                      RefusedBook{"7 fax groups", [](CAbifData& b) { AddNumbered<CAbifFaxGroupData>(b, 7); }},
                      RefusedBook{"2 subjects", [](CAbifData& b) { AddNumbered<CAbifEMailSubjectData>(b, 2); }},
                      RefusedBook{"2 bodies", [](CAbifData& b) { AddNumbered<CAbifEMailBodyData>(b, 2); }},
                      RefusedBook{"fax group with more members than fax entries",
                                  [](CAbifData& b) {
                                    AddNumbered<CAbifFaxData>(b, 2);
                                    auto g = Zeroed<CAbifFaxGroupData>();
                                    SetNumber(g, 1);
                                    SetMembers(g, 3, 1);
                                    b.AddFaxGroup(1, &g);
                                  }},
                      RefusedBook{"e-mail group with 11 members",
                                  [](CAbifData& b) {
                                    AddNumbered<CAbifEMailData>(b, 20);
                                    auto g = Zeroed<CAbifEMailGroupData>();
                                    SetNumber(g, 1);
                                    SetMembers(g, 11, 1);
                                    b.AddEMailGroup(1, &g);
                                  }}),
    [](const ::testing::TestParamInfo<RefusedBook>& info) { return "Case" + std::to_string(info.index); });

// What the device link does with texts too long for its fields: they are cut
// after their last whole character, so the backup keeps as much as the
// device could hold.
TEST(BackupPayloadTest, TextsTooLongForTheirDeviceFieldsAreCutAtACharacterBoundary) {
  struct Case {
    std::u16string name;
    std::u16string expected;
  };
  const Case cases[] = {
      {std::u16string(32, u'\u00E9'), std::u16string(16, u'\u00E9')},        // 2 bytes each: 64 bytes
      {std::u16string(31, u'a') + u"\u00E9", std::u16string(31, u'a')},      // 33 bytes: the last does not fit
      {std::u16string(30, u'a') + u"\U0001F600", std::u16string(30, u'a')},  // 4-byte character at the end
      {std::u16string(32, u'a'), std::u16string(32, u'a')},                  // fits exactly
  };
  for (const Case& c : cases) {
    CAbifData book;
    auto e = Zeroed<CAbifEMailData>();
    SetNumber(e, 1);
    SetText(TRELLIS_MUTABLE_TEXT(e, szName), c.name);
    book.AddEMail(1, &e);
    CAbifData restored;
    const std::vector<uint8_t> stored = Build(book);
    ASSERT_EQ(ReadBackupPayload(restored, stored.data(), stored.size(), SumBE32(stored.data(), stored.size()),
                                kCipherBlowfish, kDefaultBackupKey),
              0u);
    ASSERT_EQ(restored.m_EMail.GetCount(), 1);
    EXPECT_EQ(GetText(TRELLIS_TEXT(restored.m_EMail.GetAt(0), szName)), c.expected);
  }
}

TEST(BackupPayloadTest, BookWithoutSubjectOrBodyRestoresWithoutThem) {
  CAbifData book = FullDeviceBook();
  book.m_EMailSubject.RemoveAll();
  book.m_EMailBody.RemoveAll();
  CAbifData restored;
  auto subject = Zeroed<CAbifEMailSubjectData>();
  restored.AddEMailSubject(1, &subject);
  ASSERT_EQ(ReadPlain(restored, Decipher(Build(book), kDefaultBackupKey)), 0u);
  EXPECT_EQ(restored.m_EMailSubject.GetCount(), 0);
  EXPECT_EQ(restored.m_EMailBody.GetCount(), 0);
  EXPECT_TRUE(restored.IsEqual(book, kDeviceCategories));
}

// ---- the reader on damaged and unusual payloads ------------------------------

struct PayloadCase {
  const char* what;
  std::vector<uint8_t> plain;
  uint32_t expected;
};

std::vector<uint8_t> WithWord(std::vector<uint8_t> bytes, size_t offset, uint32_t value) {
  StoreBE32(bytes.data() + offset, value);
  return bytes;
}

CBytesBE FaxRecord(uint16_t number, std::string_view name) {
  CBytesBE b;
  b.U16(number).Field(name, 34).Field("0301234", 52);
  return b;
}

std::vector<PayloadCase> PayloadCases() {
  const std::vector<uint8_t> empty = PlainPayload(EmptyBookSections());
  const auto oneFax = CBytesBE().Header(1).Selector(1, 3, 1).Bytes(FaxRecord(5, "Five").Get()).Get();
  auto shortFax = oneFax;
  shortFax.resize(shortFax.size() - 1);
  // A section that claims two fax records but holds one, followed by a
  // section whose bytes would complete the second: the reader must stop at
  // its section's end rather than read on into the next.
  const auto claimsTwo = CBytesBE().Header(1).Selector(1, 3, 2).Bytes(FaxRecord(5, "Five").Get()).Get();
  const auto next = CBytesBE().Bytes(FaxRecord(6, "Six").Get()).Get();
  return {
      {"empty book", empty, 0},
      {"shorter than the table", std::vector<uint8_t>(15, 0), ABIF_E_FORMAT},
      {"payload format 2", WithWord(empty, 0, 2), ABIF_E_FORMAT},
      {"first section not after the table", WithWord(empty, 4, 52), ABIF_E_FORMAT},
      {"no sections", WithWord(WithWord(empty, 8, 0), 4, 16), ABIF_E_FORMAT},
      {"section count past the payload", WithWord(WithWord(empty, 8, 0x40000000), 4, 16 + 4u * 0x40000000u),
       ABIF_E_FORMAT},
      {"section lengths past the payload", WithWord(empty, 16 + 4 * 7, 16 + 8), ABIF_E_FORMAT},
      {"section lengths wrap 32 bits", WithWord(empty, 16 + 4 * 7, 0xFFFFFFF0u), ABIF_E_FORMAT},
      {"one fax", PlainPayload({oneFax}), 0},
      {"record cut short", PlainPayload({shortFax}), ABIF_E_FORMAT},
      {"counts run past the section into the next", PlainPayload({claimsTwo, next}), ABIF_E_FORMAT},
      {"section shorter than its header", PlainPayload({{0, 1, 0}}), ABIF_E_FORMAT},
      {"selector cut short", PlainPayload({CBytesBE().Header(1).U8(1).U8(3).Get()}), ABIF_E_FORMAT},
      {"record type 8", PlainPayload({CBytesBE().Header(1).Selector(1, 8, 0).Get()}), ABIF_E_FAIL},
      {"deletion type 5", PlainPayload({CBytesBE().Header(1).Selector(2, 5, 0).Get()}), ABIF_E_FAIL},
      {"deletion numbers past the section", PlainPayload({CBytesBE().Header(1).Selector(2, 3, 3).U16(1).Get()}),
       ABIF_E_FORMAT},
      {"capacity item, lock item, unknown category, then a fax",
       PlainPayload({CBytesBE()
                         .Header(4)
                         .Selector(0, 3, 0)
                         .U32(200)
                         .Selector(1, 7, 0)
                         .U16(0x0101)
                         .Selector(9, 0, 77)
                         .Selector(1, 3, 1)
                         .Bytes(FaxRecord(5, "Five").Get())
                         .Get()}),
       0},
      {"e-mail group with 11 members",
       PlainPayload({CBytesBE().Header(1).Selector(1, 1, 1).U16(1).U16(11).Field("G", 34).Numbers(1, 11).Get()}),
       ABIF_E_FORMAT},
      {"two subjects", PlainPayload({CBytesBE().Header(1).Selector(1, 5, 2).Field("a", 52).Field("b", 52).Get()}),
       ABIF_E_LIMIT},
  };
}

class BackupPayloadReaderTest : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(BackupPayloadReaderTest, ReadsOrRefuses) {
  CAbifData book;
  auto mine = Zeroed<CAbifMyFaxData>();
  book.AddMyFax(1, &mine);
  EXPECT_EQ(ReadPlain(book, GetParam().plain), GetParam().expected) << GetParam().what;
  EXPECT_EQ(book.m_MyFax.GetCount(), 0) << "the book is emptied first";
  if (GetParam().expected == 0) {
    EXPECT_TRUE(book.IsSorted());
  }
}

INSTANTIATE_TEST_SUITE_P(Payloads, BackupPayloadReaderTest, ::testing::ValuesIn(PayloadCases()),
                         [](const ::testing::TestParamInfo<PayloadCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST(BackupPayloadTest, RecordsBeforeAFailureStayUnsorted) {
  const auto faxes = CBytesBE()
                         .Header(2)
                         .Selector(1, 3, 2)
                         .Bytes(FaxRecord(9, "Nine").Get())
                         .Bytes(FaxRecord(4, "Four").Get())
                         .Selector(1, 8, 0)
                         .Get();
  CAbifData book;
  EXPECT_EQ(ReadPlain(book, PlainPayload({faxes})), ABIF_E_FAIL);
  ASSERT_EQ(book.m_Fax.GetCount(), 2);
  EXPECT_EQ(GetNumber(book.m_Fax.GetAt(0)), 9);
  EXPECT_FALSE(book.m_Fax.m_bSorted);
}

TEST(BackupPayloadTest, FullListEndsTheReadingWithLimit) {
  CAbifData book;
  book.m_Fax.m_nLimit = 1;
  const auto faxes =
      CBytesBE().Header(1).Selector(1, 3, 2).Bytes(FaxRecord(1, "One").Get()).Bytes(FaxRecord(2, "Two").Get()).Get();
  EXPECT_EQ(ReadPlain(book, PlainPayload({faxes})), ABIF_E_LIMIT);
  EXPECT_EQ(book.m_Fax.GetCount(), 1);
}

TEST(BackupPayloadTest, SumAndCipherValueAreChecked) {
  const std::vector<uint8_t> stored = Build(FullDeviceBook());
  const uint32_t sum = SumBE32(stored.data(), stored.size());
  CAbifData book;
  EXPECT_EQ(ReadBackupPayload(book, stored.data(), stored.size(), sum + 1, kCipherBlowfish, kDefaultBackupKey),
            ABIF_E_FORMAT);
  for (uint32_t cipher : {1u, 3u, 0x02000000u}) {
    EXPECT_EQ(ReadBackupPayload(book, stored.data(), stored.size(), sum, cipher, kDefaultBackupKey), ABIF_E_FORMAT)
        << cipher;
  }
  // Another key deciphers to bytes that are no payload.
  const CBackupKey other = {1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(ReadBackupPayload(book, stored.data(), stored.size(), sum, kCipherBlowfish, other), ABIF_E_FORMAT);
  EXPECT_EQ(ReadBackupPayload(book, nullptr, 8, 0, kCipherNone, kDefaultBackupKey), ABIF_E_FAIL);
}

TEST(BackupPayloadTest, ScrambleKeyOfTheSettingsGoesIntoEveryHeader) {
  std::vector<uint8_t> plain(896);
  ASSERT_EQ(BuildPlainPayload(CAbifData(), 0x11223344, plain.data(), plain.size()), 0u);
  size_t at = 48;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(LoadBE32(plain.data() + at + 6), 0x44332211u) << "section " << i;
    at += LoadBE32(plain.data() + 16 + 4 * i);
  }
}

}  // namespace
}  // namespace trellis
