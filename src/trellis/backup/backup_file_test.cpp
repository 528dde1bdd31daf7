#include "trellis/backup/backup_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "trellis/backup/backup_header.h"
#include "trellis/backup/backup_payload.h"
#include "trellis/backup/backup_test_support.h"
#include "trellis/backup/pjl_envelope.h"
#include "trellis/protocol/packet_io.h"

namespace trellis {
namespace {

using namespace backup_testing;

class BackupFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = ::getenv("TZ");
    m_hadTz = tz != nullptr;
    if (m_hadTz) m_tz = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    if (m_hadTz) {
      ::setenv("TZ", m_tz.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

  static std::vector<uint8_t> Write(const CAbifData& book, std::time_t when = kWhen) {
    CPabFile file;
    file.OpenForWritingToMemory();
    EXPECT_EQ(WriteBackupFile(file, book, CBackupKeys{}, when), 0u);
    return file.Memory();
  }
  static uint32_t Read(const std::vector<uint8_t>& bytes, CAbifData& book) {
    CPabFile file;
    file.OpenForReadingMemory(bytes);
    return ReadBackupFile(file, book, kDefaultBackupKey);
  }

 private:
  bool m_hadTz = false;
  std::string m_tz;
};

const char kEnvelope[] =
    "\x1B%-12345X@PJL\r\n@PJL COMMENT BUILD=202606150506\r\n@PJL COMMENT VERSION:BACKUP=202606150506\r\n"
    "@PJL ENTER LANGUAGE=DOWNLOAD\r\n";

TEST_F(BackupFileTest, EmptyBookFileHasEnvelopeHeaderPayloadAndClosingCommand) {
  const std::vector<uint8_t> bytes = Write(CAbifData());
  const size_t h = sizeof kEnvelope - 1;
  ASSERT_EQ(bytes.size(), h + 64 + 896 + 9);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(h)), kEnvelope);
  const uint8_t* header = bytes.data() + h;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(header + 16)), "202606150506");
  EXPECT_EQ(LoadBE32(header + 44), 896u);
  EXPECT_EQ(LoadBE32(header + 48), SumBE32(header + 64, 896));
  EXPECT_EQ(LoadBE32(header + 56), 2u);
  EXPECT_EQ(std::string(bytes.end() - 9, bytes.end()), "\x1B%-12345X");
}

TEST_F(BackupFileTest, BackupsOfDifferentMinutesDifferOnlyInStampsAndHeaderSum) {
  const CAbifData book = FullDeviceBook();
  const std::vector<uint8_t> a = Write(book, kWhen), b = Write(book, kWhen + 60);
  ASSERT_EQ(a.size(), b.size());
  const size_t h = sizeof kEnvelope - 1;
  std::vector<size_t> differ;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) differ.push_back(i);
  }
  for (size_t i : differ) {
    const bool inLines = i < h;
    const bool inStamp = i >= h + 16 && i < h + 32;
    const bool inSum = i >= h + 60 && i < h + 64;
    EXPECT_TRUE(inLines || inStamp || inSum) << "byte " << i;
  }
  EXPECT_FALSE(differ.empty());
}

TEST_F(BackupFileTest, FullBookRestoresEqualInTheDeviceCategories) {
  const CAbifData book = FullDeviceBook();
  CAbifData restored;
  ASSERT_EQ(Read(Write(book), restored), 0u);
  EXPECT_TRUE(restored.IsEqual(book, kDeviceCategories));
}

TEST_F(BackupFileTest, HandMadeFileWithPlainPayloadRestores) {
  const auto faxSection = CBytesBE()
                              .Header(2)
                              .Selector(1, 3, 2)
                              .U16(12)
                              .Field("Varno support", 34)
                              .Field("+493012345", 52)
                              .U16(3)
                              .Field("Office", 34)
                              .Field("0301111", 52)
                              .Selector(1, 4, 1)
                              .U16(1)
                              .Field("Both", 34)
                              .U16(2)
                              .U16(12)
                              .U16(3)
                              .Get();
  std::vector<std::vector<uint8_t>> sections = EmptyBookSections();
  sections[3] = faxSection;
  const std::vector<uint8_t> file = HandMadeFile(PlainPayload(sections), kCipherNone);

  CAbifData book;
  ASSERT_EQ(Read(file, book), 0u);
  ASSERT_EQ(book.m_Fax.GetCount(), 2);
  EXPECT_EQ(GetNumber(book.m_Fax.GetAt(0)), 3) << "sorted";
  EXPECT_EQ(GetText(TRELLIS_TEXT(book.m_Fax.GetAt(1), szName)), u"Varno support");
  EXPECT_EQ(GetText(TRELLIS_TEXT(book.m_Fax.GetAt(1), szPhoneNumber)), u"+493012345");
  ASSERT_EQ(book.m_FaxGroup.GetCount(), 1);
  EXPECT_EQ(GetMember(book.m_FaxGroup.GetAt(0), 0), 3) << "members sorted";
  EXPECT_EQ(GetMember(book.m_FaxGroup.GetAt(0), 1), 12);
  EXPECT_EQ(book.m_EMail.GetCount(), 0);
}

TEST_F(BackupFileTest, EverySingleByteChangeInTheHeaderOrPayloadIsRefused) {
  const std::vector<uint8_t> good = Write(FullDeviceBook());
  const size_t h = sizeof kEnvelope - 1;
  for (size_t at = h; at < h + 60; ++at) {
    std::vector<uint8_t> bad = good;
    bad[at] ^= 0x01;
    CAbifData book;
    EXPECT_EQ(Read(bad, book), ABIF_E_FORMAT) << "header byte " << at - h;
  }
  for (size_t at : {h + 64, h + 64 + 1000, good.size() - 10}) {
    std::vector<uint8_t> bad = good;
    bad[at] ^= 0x40;
    CAbifData book;
    EXPECT_EQ(Read(bad, book), ABIF_E_FORMAT) << "payload byte " << at - h - 64;
  }
}

struct EnvelopeCase {
  const char* what;
  std::string lines;  // between the opening command and the header
  uint32_t expected;
};

class BackupEnvelopeTest : public BackupFileTest, public ::testing::WithParamInterface<EnvelopeCase> {};

TEST_P(BackupEnvelopeTest, PjlLines) {
  const std::vector<uint8_t> plain = PlainPayload(EmptyBookSections());
  CAbifData book;
  EXPECT_EQ(Read(HandMadeFile(plain, kCipherNone, GetParam().lines), book), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BackupEnvelopeTest,
    ::testing::Values(
        EnvelopeCase{"as written", "@PJL\r\n@PJL COMMENT BUILD=1\r\n@PJL ENTER LANGUAGE=DOWNLOAD\r\n", 0},
        EnvelopeCase{"without comments", "@PJL ENTER LANGUAGE=DOWNLOAD\r\n", 0},
        EnvelopeCase{"extra @ lines and LF endings",
                     "@PJL SET JOBNAME=\"x\"\n@\n@PJL\r\n@PJL COMMENT\r\n@PJL ENTER LANGUAGE=DOWNLOAD\n", 0},
        EnvelopeCase{"anything after the command on its line", "@PJL ENTER LANGUAGE=DOWNLOADER\r\n", 0},
        EnvelopeCase{"no line", "", ABIF_E_FORMAT},
        EnvelopeCase{"a line without @", "@PJL\r\nPJL COMMENT\r\n@PJL ENTER LANGUAGE=DOWNLOAD\r\n", ABIF_E_FORMAT},
        EnvelopeCase{"command not at the start", "@ PJL ENTER LANGUAGE=DOWNLOAD\r\n", ABIF_E_FORMAT},
        EnvelopeCase{"lower case", "@pjl enter language=download\r\n", ABIF_E_FORMAT}),
    [](const ::testing::TestParamInfo<EnvelopeCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(BackupFileTest, DamagedFramingIsRefused) {
  const std::vector<uint8_t> good = HandMadeFile(PlainPayload(EmptyBookSections()), kCipherNone);
  const size_t h = 9 + std::string_view(
                           "@PJL\r\n@PJL COMMENT BUILD=202401021504\r\n"
                           "@PJL COMMENT VERSION:BACKUP=202401021504\r\n"
                           "@PJL ENTER LANGUAGE=DOWNLOAD\r\n")
                           .size();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n)); };
  auto flip = [&](size_t at) {
    std::vector<uint8_t> b = good;
    b[at] ^= 0x20;
    return b;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"opening command damaged", flip(3)},
      {"ends inside the envelope", cut(30)},
      {"ends inside the header", cut(h + 63)},
      {"ends inside the payload", cut(h + 64 + 500)},
      {"closing command missing", cut(good.size() - 9)},
      {"closing command cut short", cut(good.size() - 1)},
      {"closing command damaged", flip(good.size() - 2)},
  };
  for (const Case& c : cases) {
    CAbifData book;
    EXPECT_EQ(Read(c.bytes, book), ABIF_E_FORMAT) << c.what;
  }
  std::vector<uint8_t> trailing = good;
  trailing.push_back('x');
  CAbifData book;
  EXPECT_EQ(Read(trailing, book), 0u) << "what follows the closing command is not read";
}

TEST_F(BackupFileTest, HeaderClaimingMoreThanTheFileHoldsIsRefusedWithoutAllocatingIt) {
  std::vector<uint8_t> plain = PlainPayload(EmptyBookSections());
  std::vector<uint8_t> file = HandMadeFile(plain, kCipherNone);
  const size_t h = file.size() - 9 - plain.size() - 64;
  StoreBE32(file.data() + h + 44, 0xFFFFFFF8u);
  StoreBE32(file.data() + h + 60, SumBE32(file.data() + h, 60));
  CAbifData book;
  EXPECT_EQ(Read(file, book), ABIF_E_FORMAT);
}

TEST_F(BackupFileTest, FailureBeforeThePayloadLeavesTheBookAlone) {
  CAbifData book = FullDeviceBook();
  std::vector<uint8_t> file = Write(CAbifData());
  file[9] = '#';
  EXPECT_EQ(Read(file, book), ABIF_E_FORMAT);
  EXPECT_EQ(book.m_Fax.GetCount(), 200);
}

TEST(CPabFileTest, ReadStringKeepsCarriageReturnsAndReadsLongLines) {
  std::string text = "first\r\nsecond\n\n" + std::string(200000, 'x') + "\nlast";
  CPabFile file;
  file.OpenForReadingMemory(std::vector<uint8_t>(text.begin(), text.end()));
  std::u16string line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, u"first\r");
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, u"second");
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, u"");
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line.size(), 200000u);
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, u"last");
  EXPECT_FALSE(file.ReadString(line));
}

TEST(CPabFileTest, LinesAndBytesFromAFileAcrossBufferBoundaries) {
  CTempDir dir;
  std::string text = "@" + std::string(70000, 'y') + "\r\n";
  std::vector<uint8_t> bytes(text.begin(), text.end());
  for (int i = 0; i < 150000; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));
  WriteBytes(dir.File("lines.bin"), bytes);

  CPabFile file;
  ASSERT_EQ(file.OpenForReading(dir.File("lines.bin"), nullptr), 0u);
  EXPECT_EQ(file.Remaining(), bytes.size());
  char at = 0;
  ASSERT_EQ(file.Read(&at, 1), 1u);
  std::u16string line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line.size(), 70001u);
  EXPECT_EQ(file.Remaining(), 150000u);
  std::vector<uint8_t> rest(150000);
  ASSERT_EQ(file.Read(rest.data(), rest.size()), rest.size());
  EXPECT_TRUE(std::equal(rest.begin(), rest.end(), bytes.end() - 150000));
  EXPECT_EQ(file.Read(&at, 1), 0u);
  EXPECT_EQ(file.Remaining(), 0u);
  file.Close();
}

}  // namespace
}  // namespace trellis
