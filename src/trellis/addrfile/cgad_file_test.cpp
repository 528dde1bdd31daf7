// The address book file's layout: what the writer produces, byte for byte,
// and how the reader treats every kind of damage.
#include "trellis/addrfile/cgad_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "trellis/addrfile/cgad_util.h"
#include "trellis/addrfile/gad_test_support.h"

namespace trellis {
namespace {

using namespace gadtest;

class GadFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return m_dir.File(name); }

  // Reads `bytes` as a file into `book`. The same bytes must read alike in
  // memory and from the file in blocks of every size, down to single bytes
  // (so that every record, text, number and unit falls across a block's
  // end somewhere): same result, same records, same limits reached.
  uint32_t ReadBytes(const std::vector<uint8_t>& bytes, CAbifData& book,
                     std::initializer_list<size_t> blocks = {0, 1, 2, 3, 7, 64, 961}) {
    const std::string path = m_dir.File("hand.gad");
    WriteAll(path, bytes);
    const CAbifData before(book);
    const uint32_t rc = CGADUtil::Read(path, book);
    for (const size_t block : blocks) {
      for (const bool inMemory : {true, false}) {
        SCOPED_TRACE(std::string(inMemory ? "in memory" : "from the file") + ", blocks of " +
                     (block == 0 ? std::string("the usual size") : std::to_string(block)));
        CAbifData other(before);
        CGADFile file;
        if (inMemory) {
          file.OpenInMemory(bytes);
        } else {
          EXPECT_EQ(file.OpenShared(path, platform::Access::read, platform::Share::denyNone,
                                    platform::Disposition::openExisting),
                    0u);
        }
        if (block != 0) file.SetBlockBytes(block);
        EXPECT_EQ(file.ReadBook(other), rc);
        EXPECT_TRUE(other.IsEqual(
            book, ABIF_CAT_PCFAX | ABIF_CAT_FAX | ABIF_CAT_EMAIL | ABIF_CAT_SERVER | ABIF_CAT_SUBJECT | ABIF_CAT_BODY));
        EXPECT_EQ(other.m_MyFax.GetCount(), book.m_MyFax.GetCount());
        EXPECT_EQ(other.m_MyFaxGroup.GetCount(), book.m_MyFaxGroup.GetCount());
      }
    }
    return rc;
  }

  CTempDir m_dir;
};

// One entry of every field and one group, spelled out by hand as the format
// lays them down; the writer must produce exactly these bytes.
TEST_F(GadFileTest, WrittenFileMatchesHandMadeLayoutByteForByte) {
  CAbifData book;
  // Out of order on purpose: the file holds entries by number, members ascending.
  const CAbifMyFaxData entries[] = {
      Entry(7, u"Anna", u"030-12", u"ACME", u"", 0x85, 0x0102030405060708LL, u"x"),
      Entry(2, u"B\u00e9", u"9", u"", u"n", 0, -2, u""),
  };
  const CAbifMyFaxGroupData group = Group(3, u"G", {9, 1});
  book.AddMyFax(2, entries);
  book.AddMyFaxGroup(1, &group);

  // The bytes a field a line, as the format lays them down.
  // clang-format off
  const std::vector<uint8_t> expected = {
      // "KELT_VARNO_AIO_ADDRESS_BOOK_1000" in UTF-16LE, then 0x0004
      'K', 0, 'E', 0, 'L', 0, 'T', 0, '_', 0, 'V', 0, 'A', 0, 'R', 0, 'N', 0, 'O', 0, '_', 0,
      'A', 0, 'I', 0, 'O', 0, '_', 0, 'A', 0, 'D', 0, 'D', 0, 'R', 0, 'E', 0, 'S', 0, 'S', 0,
      '_', 0, 'B', 0, 'O', 0, 'O', 0, 'K', 0, '_', 0, '1', 0, '0', 0, '0', 0, '0', 0, 0x04, 0,
      // entry 2
      0x01, 0, 0x02, 0, 0x03, 0,                                 // tag, number, separator
      'B', 0, 0xE9, 0, 0x03, 0,                                  // name
      '9', 0, 0x03, 0,                                           // phone number
      0x03, 0,                                                   // company (empty)
      'n', 0, 0x03, 0,                                           // note
      0x00, 0, 0x03, 0,                                          // communication mode
      0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0,   // registration time -2
      0x03, 0, 0x04, 0,                                          // optional (empty), record end
      // entry 7
      0x01, 0, 0x07, 0, 0x03, 0,
      'A', 0, 'n', 0, 'n', 0, 'a', 0, 0x03, 0,
      '0', 0, '3', 0, '0', 0, '-', 0, '1', 0, '2', 0, 0x03, 0,
      'A', 0, 'C', 0, 'M', 0, 'E', 0, 0x03, 0,
      0x03, 0,
      0x85, 0, 0x03, 0,
      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x03, 0,
      'x', 0, 0x03, 0, 0x04, 0,
      // group 3
      0x02, 0, 0x03, 0, 0x03, 0,                                 // tag, number, separator
      'G', 0, 0x03, 0,                                           // name
      0, 0, 0, 0, 0, 0, 0, 0, 0x03, 0,                           // registration time
      0x02, 0, 0x03, 0,                                          // member count
      0x01, 0, 0x09, 0,                                          // members, ascending
      0x03, 0, 0x04, 0,
  };
  // clang-format on

  const std::string path = PathOf("book.gad");
  ASSERT_EQ(CGADUtil::Write(path, book), 0u);
  EXPECT_EQ(ReadAll(path), expected);
  // Written in memory, over whatever was there, the bytes are the same and
  // read back into the same book.
  CGADFile memory;
  memory.OpenInMemory({0x41, 0x42, 0x43});
  EXPECT_EQ(memory.WriteBook(book), 0u);
  EXPECT_EQ(memory.MemoryContent(), expected);
  CAbifData fromMemory;
  EXPECT_EQ(memory.ReadBook(fromMemory), 0u);
  EXPECT_TRUE(fromMemory.IsEqual(book, ABIF_CAT_PCFAX));
  // The caller's book was not sorted in place.
  EXPECT_FALSE(book.m_MyFax.m_bSorted);
  EXPECT_EQ(GetNumber(book.m_MyFax.GetAt(0)), 7);

  CAbifData back;
  ASSERT_EQ(CGADUtil::Read(path, back), 0u);
  ASSERT_EQ(back.m_MyFax.GetCount(), 2);
  ASSERT_EQ(back.m_MyFaxGroup.GetCount(), 1);
  EXPECT_EQ(RecordTraits<CAbifMyFaxData>::Compare(back.m_MyFax.GetAt(0), entries[1]), 0);
  EXPECT_EQ(RecordTraits<CAbifMyFaxData>::Compare(back.m_MyFax.GetAt(1), entries[0]), 0);
  EXPECT_EQ(GetMember(back.m_MyFaxGroup.GetAt(0), 0), 1);
  EXPECT_EQ(GetMember(back.m_MyFaxGroup.GetAt(0), 1), 9);
  EXPECT_TRUE(back.IsEqual(book, ABIF_CAT_PCFAX));
}

struct Malformed {
  const char* what;
  std::vector<uint8_t> bytes;
  int entriesKept;
  int groupsKept;
};

// Two good records, then the fault.
CBytes Good() { return CBytes().Header().GoodEntry(5, u"Five").GoodGroup(1, u"G", {5}); }

std::vector<Malformed> MalformedFiles() {
  return {
      {"empty file", {}, 0, 0},
      {"half a unit", {'K'}, 0, 0},
      {"signature without header end", CBytes().Text(u"KELT_VARNO_AIO_ADDRESS_BOOK_1000").Get(), 0, 0},
      {"signature in other case", CBytes().Text(u"kelt_varno_aio_address_book_1000").Unit(4).Get(), 0, 0},
      {"extra unit before header end", CBytes().Text(u"KELT_VARNO_AIO_ADDRESS_BOOK_1000X").Unit(4).Get(), 0, 0},
      {"short signature", CBytes().Text(u"KELT_VARNO_AIO_ADDRESS_BOOK_100").Unit(4).Get(), 0, 0},
      {"no header end within 257 units", CBytes().Repeat('A', 300).Unit(4).Get(), 0, 0},
      {"256 units then header end", CBytes().Repeat('A', 256).Unit(4).Get(), 0, 0},
      {"unknown tag", Good().Unit(5).Get(), 1, 1},
      {"tag 0x0003", Good().Unit(3).Get(), 1, 1},
      {"missing separator after number", Good().Units({1, 6, 4}).Get(), 1, 1},
      {"name of 33 units", Good().Units({1, 6, 3}).Repeat('n', 33).Unit(3).Get(), 1, 1},
      {"phone number of 51 units", Good().Units({1, 6, 3, 3}).Repeat('1', 51).Unit(3).Get(), 1, 1},
      {"company of 65 units", Good().Units({1, 6, 3, 3, 3}).Repeat('c', 65).Unit(3).Get(), 1, 1},
      {"note of 255 units", Good().Units({1, 6, 3, 3, 3, 3}).Repeat('o', 255).Unit(3).Get(), 1, 1},
      {"optional text of 65 units",
       Good().Units({1, 6, 3, 3, 3, 3, 3, 0, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Unit(3).Repeat('p', 65).Unit(3).Get(),
       1, 1},
      {"missing separator after mode", Good().Units({1, 6, 3, 3, 3, 3, 3, 0, 4}).Get(), 1, 1},
      {"missing separator after time",
       Good().Units({1, 6, 3, 3, 3, 3, 3, 0, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Unit(4).Get(), 1, 1},
      {"entry without record end",
       Good().Units({1, 6, 3, 3, 3, 3, 3, 0, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 3, 3}).Get(), 1, 1},
      {"file ends inside a number", Good().Unit(1).Bytes({6}).Get(), 1, 1},
      {"file ends in the middle of a unit of a text", Good().Units({1, 6, 3}).Text(u"Si").Bytes({'x'}).Get(), 1, 1},
      {"file ends in the middle of the header end", CBytes().Text(u"KELT_VARNO_AIO_ADDRESS_BOOK_1000").Bytes({4}).Get(),
       0, 0},
      {"file ends in the middle of a field end", Good().Units({1, 6}).Bytes({3}).Get(), 1, 1},
      {"file ends in the middle of a member",
       Good().Units({2, 2, 3, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 2, 3, 1}).Bytes({2}).Get(), 1, 1},
      {"file ends inside a text", Good().Units({1, 6, 3}).Text(u"Six").Get(), 1, 1},
      {"file ends inside the time", Good().Units({1, 6, 3, 3, 3, 3, 3, 0, 3}).Bytes({1, 2, 3}).Get(), 1, 1},
      {"file ends before record end",
       Good().Units({1, 6, 3, 3, 3, 3, 3, 0, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 3}).Get(), 1, 1},
      {"group name of 33 units", Good().Units({2, 2, 3}).Repeat('g', 33).Unit(3).Get(), 1, 1},
      {"group without separator after time", Good().Units({2, 2, 3, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Unit(4).Get(),
       1, 1},
      {"group without separator after count",
       Good().Units({2, 2, 3, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 1, 4}).Get(), 1, 1},
      {"group claiming 31 members",
       Good().Units({2, 2, 3, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 31, 3}).Repeat(1, 31).Units({3, 4}).Get(),
       1, 1},
      {"group ends inside its members",
       Good().Units({2, 2, 3, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 3, 3, 1, 2}).Get(), 1, 1},
      {"group without separator after members",
       Good().Units({2, 2, 3, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 1, 3, 5, 4}).Get(), 1, 1},
      {"group without record end",
       Good().Units({2, 2, 3, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 1, 3, 5, 3, 3}).Get(), 1, 1},
  };
}

TEST_F(GadFileTest, EveryMalformationIsAFormatErrorKeepingEarlierRecords) {
  for (const Malformed& m : MalformedFiles()) {
    SCOPED_TRACE(m.what);
    CAbifData book;
    const CAbifFaxData fax{};
    book.AddFax(1, &fax);  // a read leaves only what the file holds
    EXPECT_EQ(ReadBytes(m.bytes, book), ABIF_E_FORMAT);
    EXPECT_EQ(book.m_MyFax.GetCount(), m.entriesKept);
    EXPECT_EQ(book.m_MyFaxGroup.GetCount(), m.groupsKept);
    EXPECT_EQ(book.m_Fax.GetCount(), 0);
    EXPECT_TRUE(book.IsSorted());
  }
}

TEST_F(GadFileTest, WellFormedEndsReadNormally) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int entries;
    int groups;
  };
  const std::vector<Case> cases = {
      {"header only (66 bytes)", CBytes().Header().Get(), 0, 0},
      {"end tag, then anything", Good().Units({0, 0xFFFF, 1, 7}).Get(), 1, 1},
      {"one stray byte where a tag belongs", Good().Bytes({1}).Get(), 1, 1},
      {"a name of exactly 32 units", CBytes().Header().GoodEntry(1, std::u16string(32, u'n')).Get(), 1, 0},
      {"group of 30 members",
       CBytes()
           .Header()
           .Units({2, 2, 3, 3})
           .Bytes({0, 0, 0, 0, 0, 0, 0, 0})
           .Units({3, 30, 3})
           .Repeat(1, 30)
           .Units({3, 4})
           .Get(),
       0, 1},
      {"group of no members", CBytes().Header().GoodGroup(4, u"", {}).Get(), 0, 1},
      {"a name holding NUL and record end units", CBytes().Header().GoodEntry(1, u"a\u0004\u0000b").Get(), 1, 0},
  };
  ASSERT_EQ(CBytes().Header().Get().size(), 66u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CAbifData book;
    EXPECT_EQ(ReadBytes(c.bytes, book), 0u);
    EXPECT_EQ(book.m_MyFax.GetCount(), c.entries);
    EXPECT_EQ(book.m_MyFaxGroup.GetCount(), c.groups);
  }
}

// The file's bytes for `book` as the format lays them down, unit by unit,
// built without the writer: entries then groups in record order, texts up
// to their NUL without the separator units and cut to their maximum, at most
// 30 members.
std::vector<uint8_t> LaidDown(const CAbifData& book) {
  CAbifData sorted(book);
  sorted.Sort();
  CBytes bytes;
  bytes.Header();
  auto text = [&](TextField field, size_t most) {
    std::u16string t;
    for (char16_t u : GetText(field)) {
      if (u != 3 && u != 4 && t.size() < most) t.push_back(u);
    }
    bytes.Text(t).Unit(3);
  };
  auto time = [&](int64_t t) {
    for (int i = 0; i < 8; ++i) bytes.Bytes({static_cast<uint8_t>(static_cast<uint64_t>(t) >> (8 * i))});
    bytes.Unit(3);
  };
  for (int32_t i = 0; i < sorted.m_MyFax.GetCount(); ++i) {
    const CAbifMyFaxData& e = sorted.m_MyFax.GetAt(i);
    const auto* raw = reinterpret_cast<const char*>(&e);
    bytes.Units({1, GetNumber(e), 3});
    text(TRELLIS_TEXT(e, szName), 32);
    text(TRELLIS_TEXT(e, szPhoneNumber), 50);
    text(TRELLIS_TEXT(e, szCompanyName), 64);
    text(TRELLIS_TEXT(e, szNote), 254);
    bytes.Units({LoadField<uint8_t>(raw + offsetof(CAbifMyFaxData, byCommMode)), 3});
    time(LoadField<int64_t>(raw + offsetof(CAbifMyFaxData, tRegistered)));
    text(TRELLIS_TEXT(e, szOptional), 64);
    bytes.Unit(4);
  }
  for (int32_t i = 0; i < sorted.m_MyFaxGroup.GetCount(); ++i) {
    const CAbifMyFaxGroupData& g = sorted.m_MyFaxGroup.GetAt(i);
    bytes.Units({2, GetNumber(g), 3});
    text(TRELLIS_TEXT(g, szName), 32);
    time(LoadField<int64_t>(reinterpret_cast<const char*>(&g) + offsetof(CAbifMyFaxGroupData, tRegistered)));
    const int count = std::min<int>(GetMemberCount(g), 30);
    bytes.Units({static_cast<uint16_t>(count), 3});
    for (int m = 0; m < count; ++m) bytes.Unit(GetMember(g, m));
    bytes.Units({3, 4});
  }
  return bytes.Get();
}

// A book of many records in no order, with texts of every length up to past
// their maximum, separator units in some, groups with members out of order
// and counts beyond what a group holds, and records that sort alike.
CAbifData AssortedBook(int entries, int groups) {
  std::mt19937 rng(2950);
  auto text = [&](size_t most) {
    std::u16string t(std::uniform_int_distribution<size_t>(0, most + 8)(rng), u'a');
    for (char16_t& u : t) {
      const int pick = std::uniform_int_distribution<int>(0, 60)(rng);
      u = pick == 0   ? u'\u0003'
          : pick == 1 ? u'\u0004'
                      : static_cast<char16_t>(u'A' + pick % 26 + (pick > 40 ? 0xC0 : 0));
    }
    return t;
  };
  CAbifData book;
  book.m_MyFax.m_nLimit = kNoLimit;
  book.m_MyFaxGroup.m_nLimit = kNoLimit;
  for (int i = 0; i < entries; ++i) {
    const uint16_t number = static_cast<uint16_t>(std::uniform_int_distribution<int>(1, entries / 2)(rng));
    const CAbifMyFaxData e = i % 17 == 0
                                 ? Entry(7, u"same", u"1")  // equal records, whose order no sort fixes
                                 : Entry(number, text(32), text(50), text(64), text(254), static_cast<uint8_t>(rng()),
                                         static_cast<int64_t>(rng()) << 20, text(64));
    book.AddMyFax(1, &e);
  }
  for (int i = 0; i < groups; ++i) {
    std::vector<uint16_t> members(std::uniform_int_distribution<size_t>(0, 30)(rng));
    for (uint16_t& m : members) m = static_cast<uint16_t>(rng());
    CAbifMyFaxGroupData g = Group(static_cast<uint16_t>(rng()), text(32), members, -static_cast<int64_t>(i));
    if (i % 11 == 0)
      StoreField<uint16_t>(reinterpret_cast<char*>(&g) + offsetof(CAbifMyFaxGroupData, wMemberCount), 45);
    book.AddMyFaxGroup(1, &g);
  }
  return book;
}

// A book far larger than the pieces the writer hands to the file: every
// byte is where the format puts it, whatever the book's order, and it reads
// back the same in blocks of any size.
TEST_F(GadFileTest, ALargeBookIsWrittenByteForByteAndReadsBack) {
  const CAbifData book = AssortedBook(1500, 700);
  ASSERT_FALSE(book.IsSorted());
  const std::vector<uint8_t> expected = LaidDown(book);
  ASSERT_GT(expected.size(), 4u * 64 * 1024);

  const std::string path = PathOf("large.gad");
  ASSERT_EQ(CGADUtil::Write(path, book), 0u);
  EXPECT_TRUE(ReadAll(path) == expected) << "the file differs from the format's layout";
  CAbifData sorted(book);
  sorted.Sort();
  ASSERT_EQ(CGADUtil::Write(path, sorted), 0u);
  EXPECT_TRUE(ReadAll(path) == expected) << "a sorted book is written otherwise";

  CAbifData back;
  back.m_MyFax.m_nLimit = kNoLimit;
  back.m_MyFaxGroup.m_nLimit = kNoLimit;
  ASSERT_EQ(ReadBytes(expected, back, {0, 961, 4097, 65535}), 0u);
  EXPECT_EQ(back.m_MyFax.GetCount(), 1500);
  EXPECT_EQ(back.m_MyFaxGroup.GetCount(), 700);
  // What was read is written as the format lays it down (in the order of
  // the cleaned texts now), and that reads back as it was.
  CGADFile memory;
  memory.OpenInMemory({});
  ASSERT_EQ(memory.WriteBook(back), 0u);
  EXPECT_TRUE(memory.MemoryContent() == LaidDown(back));
  CAbifData again;
  again.m_MyFax.m_nLimit = kNoLimit;
  again.m_MyFaxGroup.m_nLimit = kNoLimit;
  ASSERT_EQ(memory.ReadBook(again), 0u);
  EXPECT_TRUE(again.IsEqual(back, ABIF_CAT_PCFAX));
}

TEST_F(GadFileTest, ReadingSortsEntriesGroupsAndMembers) {
  const auto bytes = CBytes()
                         .Header()
                         .GoodGroup(9, u"late", {8, 2, 5})
                         .GoodEntry(5, u"E")
                         .GoodGroup(1, u"early", {})
                         .GoodEntry(2, u"B")
                         .GoodEntry(9, u"N")
                         .Get();
  CAbifData book;
  ASSERT_EQ(ReadBytes(bytes, book), 0u);
  ASSERT_EQ(book.m_MyFax.GetCount(), 3);
  EXPECT_EQ(GetNumber(book.m_MyFax.GetAt(0)), 2);
  EXPECT_EQ(GetNumber(book.m_MyFax.GetAt(2)), 9);
  ASSERT_EQ(book.m_MyFaxGroup.GetCount(), 2);
  const CAbifMyFaxGroupData& late = book.m_MyFaxGroup.GetAt(1);
  EXPECT_EQ(GetNumber(late), 9);
  EXPECT_EQ(GetMember(late, 0), 2);
  EXPECT_EQ(GetMember(late, 1), 5);
  EXPECT_EQ(GetMember(late, 2), 8);
  EXPECT_TRUE(book.IsSorted());
}

TEST_F(GadFileTest, CommunicationModeIsSixteenBitsInTheFileAndEightInTheRecord) {
  auto bytes =
      CBytes().Header().Units({1, 1, 3, 3, 3, 3, 3, 0x1234, 3}).Bytes({0, 0, 0, 0, 0, 0, 0, 0}).Units({3, 3, 4}).Get();
  CAbifData book;
  ASSERT_EQ(ReadBytes(bytes, book), 0u);
  ASSERT_EQ(book.m_MyFax.GetCount(), 1);
  EXPECT_EQ(
      LoadField<uint8_t>(reinterpret_cast<const char*>(&book.m_MyFax.GetAt(0)) + offsetof(CAbifMyFaxData, byCommMode)),
      0x34);
}

TEST_F(GadFileTest, LimitOfTheTargetBookStopsTheRead) {
  CBytes bytes;
  bytes.Header();
  for (uint16_t n = 1; n <= 11; ++n) bytes.GoodEntry(n, u"E");
  bytes.GoodGroup(1, u"G", {1});
  CAbifData book;
  book.m_MyFax.m_nLimit = 10;
  EXPECT_EQ(ReadBytes(bytes.Get(), book), ABIF_E_LIMIT);
  EXPECT_EQ(book.m_MyFax.GetCount(), 10);
  EXPECT_EQ(book.m_MyFaxGroup.GetCount(), 0);
  EXPECT_EQ(book.m_MyFax.m_nLimit, 10);  // emptying a book keeps its limits

  CAbifData groups;
  groups.m_MyFaxGroup.m_nLimit = 0;
  EXPECT_EQ(ReadBytes(CBytes().Header().GoodEntry(1, u"E").GoodGroup(1, u"G", {}).Get(), groups), ABIF_E_LIMIT);
  EXPECT_EQ(groups.m_MyFax.GetCount(), 1);
}

// Texts are cut to the file's maxima when written and never when read.
TEST_F(GadFileTest, LongTextsAreCutOnWriting) {
  CAbifData book;
  const CAbifMyFaxData e = Entry(1, std::u16string(40, u'n'), std::u16string(60, u'1'), std::u16string(70, u'c'),
                                 std::u16string(300, u'o'), 0, 0, std::u16string(80, u'p'));
  book.AddMyFax(1, &e);
  const std::string path = PathOf("long.gad");
  ASSERT_EQ(CGADUtil::Write(path, book), 0u);
  CAbifData back;
  ASSERT_EQ(CGADUtil::Read(path, back), 0u);
  const CAbifMyFaxData& r = back.m_MyFax.GetAt(0);
  EXPECT_EQ(Name(r), std::u16string(32, u'n'));
  EXPECT_EQ(Phone(r), std::u16string(50, u'1'));
  EXPECT_EQ(GetText(TRELLIS_TEXT(r, szCompanyName)), std::u16string(64, u'c'));
  EXPECT_EQ(GetText(TRELLIS_TEXT(r, szNote)), std::u16string(254, u'o'));
  EXPECT_EQ(GetText(TRELLIS_TEXT(r, szOptional)), std::u16string(64, u'p'));
}

// A name field filled to its last unit without NUL is written as 32 units.
TEST_F(GadFileTest, TextWithoutNulIsWrittenUpToTheMaximum) {
  CAbifMyFaxData e = Entry(1, u"", u"1");
  for (int i = 0; i < 33; ++i)
    StoreField<char16_t>(reinterpret_cast<char*>(&e) + offsetof(CAbifMyFaxData, szName) + 2 * i, u'z');
  CAbifData book;
  book.AddMyFax(1, &e);
  const std::string path = PathOf("full.gad");
  ASSERT_EQ(CGADUtil::Write(path, book), 0u);
  CAbifData back;
  ASSERT_EQ(CGADUtil::Read(path, back), 0u);
  EXPECT_EQ(Name(back.m_MyFax.GetAt(0)), std::u16string(32, u'z'));
}

// The format has no escape for its separators: such units are left out of
// the text, and groups are written with the members their record holds, so
// everything written reads back.
TEST_F(GadFileTest, WhatTheFormatCannotCarryIsCleanedSoItReadsBack) {
  CAbifData book;
  const CAbifMyFaxData e = Entry(1, u"A\u0003B\u0004C", u"12\u00033", u"", u"line\u0004end", 0, 0, u"\u0003");
  book.AddMyFax(1, &e);
  CAbifMyFaxGroupData g = Group(1, u"big\u0003", {});
  for (int i = 0; i < 30; ++i) SetMember(g, i, static_cast<uint16_t>(30 - i));
  StoreField<uint16_t>(reinterpret_cast<char*>(&g) + offsetof(CAbifMyFaxGroupData, wMemberCount), 40);
  book.AddMyFaxGroup(1, &g);

  const std::string path = PathOf("clean.gad");
  ASSERT_EQ(CGADUtil::Write(path, book), 0u);
  CAbifData back;
  ASSERT_EQ(CGADUtil::Read(path, back), 0u);
  ASSERT_EQ(back.m_MyFax.GetCount(), 1);
  const CAbifMyFaxData& r = back.m_MyFax.GetAt(0);
  EXPECT_EQ(Name(r), u"ABC");
  EXPECT_EQ(Phone(r), u"123");
  EXPECT_EQ(GetText(TRELLIS_TEXT(r, szNote)), u"lineend");
  EXPECT_EQ(GetText(TRELLIS_TEXT(r, szOptional)), u"");
  ASSERT_EQ(back.m_MyFaxGroup.GetCount(), 1);
  const CAbifMyFaxGroupData& rg = back.m_MyFaxGroup.GetAt(0);
  EXPECT_EQ(Name(rg), u"big");
  ASSERT_EQ(GetMemberCount(rg), 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(GetMember(rg, i), i + 1);
}

TEST_F(GadFileTest, HeaderOperationsOnAnOpenFile) {
  const std::string path = PathOf("header.gad");
  CGADFile file;
  ASSERT_EQ(
      file.OpenShared(path, platform::Access::readWrite, platform::Share::denyWrite, platform::Disposition::openAlways),
      0u);
  EXPECT_EQ(file.ReadHeader(), ABIF_E_FORMAT);  // new and empty
  file.WriteHeader();
  EXPECT_EQ(file.ReadHeader(), 0u);
  CAbifData book;
  EXPECT_EQ(file.ReadBook(book), 0u);
  file.Close();
  EXPECT_EQ(ReadAll(path), CBytes().Header().Get());
}

// Only an open for writing, which keeps other writers away, may replace the
// content.
TEST_F(GadFileTest, AFileOpenedForReadingIsNotWritten) {
  const std::string path = PathOf("reader.gad");
  WriteAll(path, CBytes().Header().GoodEntry(1, u"Kept").Get());
  CGADFile file;
  ASSERT_EQ(
      file.OpenShared(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting),
      0u);
  CAbifData empty;
  try {
    file.WriteBook(empty);
    ADD_FAILURE() << "no exception";
  } catch (const platform::CFileException& e) {
    EXPECT_EQ(e.m_lOsError, 5u);
  }
  EXPECT_EQ(ReadAll(path), CBytes().Header().GoodEntry(1, u"Kept").Get());
}

}  // namespace
}  // namespace trellis
