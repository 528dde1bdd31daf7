// The six exported address book file functions as a caller meets them:
// results, what the file and the books hold afterwards, and the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/file.h"
#include "platform/text.h"
#include "trellis/addrfile/cgad_util.h"
#include "trellis/addrfile/gad_test_support.h"
#include "trellis/core/handle_registry.h"

namespace trellis {
namespace {

using namespace gadtest;

// A book handle owned by the test.
class CBook {
 public:
  CBook() : m_handle(ABIFData_Create()) {}
  explicit CBook(const CAbifData& content) : CBook() { *Get() = content; }
  ~CBook() { ABIFData_Delete(m_handle); }
  CBook(const CBook&) = delete;
  CBook& operator=(const CBook&) = delete;
  void* Handle() const { return m_handle; }
  CAbifData* Get() const { return static_cast<CAbifData*>(m_handle); }

 private:
  void* m_handle;
};

// What the overwrite question answers, and how often it was asked.
int g_questions = 0;
bool g_answer = false;
bool ScriptedAnswer() {
  ++g_questions;
  return g_answer;
}

class GadExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_questions = 0;
    CGADUtil::SetOverwriteQuestion(&ScriptedAnswer);
  }
  void TearDown() override {
    CGADUtil::SetOverwriteQuestion(nullptr);
    platform::SetWriteBudgetForTesting(-1);
  }

  std::u16string PathOf(const char* name) const { return platform::Utf8ToUtf16(m_dir.File(name)); }
  static std::string Utf8(const std::u16string& s) { return platform::Utf16ToUtf8(s); }

  // Writes `content` to `path` and returns the bytes the file then holds.
  std::vector<uint8_t> Prepare(const std::u16string& path, const CAbifData& content) {
    CBook book(content);
    EXPECT_EQ(AbifGADFile_Write(path.c_str(), book.Handle(), 0), 0u);
    return ReadAll(Utf8(path));
  }

  CAbifData ReadBack(const std::u16string& path) {
    CBook book;
    EXPECT_EQ(AbifGADFile_Read(path.c_str(), book.Handle(), 0), 0u);
    return *book.Get();
  }

  // Files other than `keep` in the test folder (left-over temporary files).
  std::vector<std::string> StrayFiles(const std::vector<std::string>& keep) const {
    std::vector<std::string> stray;
    for (const auto& item : fs::directory_iterator(m_dir.Path())) {
      const std::string name = item.path().filename().string();
      if (std::find(keep.begin(), keep.end(), name) == keep.end()) stray.push_back(name);
    }
    return stray;
  }

  CTempDir m_dir;
};

TEST_F(GadExportsTest, WriteCreatesTheFileAndReadGivesTheSameBookSorted) {
  const std::u16string path = PathOf("new.gad");
  CAbifData content = SampleBook(20, 4, 1);
  content.m_MyFax.m_nLimit = 500;
  const CAbifFaxData fax{};
  content.AddFax(1, &fax);  // not part of the file
  CBook book(content);
  ASSERT_EQ(AbifGADFile_Write(path.c_str(), book.Handle(), 0xFFFFFFFF), 0u);

  CBook back;
  back.Get()->AddFax(1, &fax);
  ASSERT_EQ(AbifGADFile_Read(path.c_str(), back.Handle(), 0), 0u);
  EXPECT_TRUE(back.Get()->IsEqual(content, ABIF_CAT_PCFAX));
  EXPECT_EQ(back.Get()->m_Fax.GetCount(), 0);
  EXPECT_TRUE(back.Get()->IsSorted());
}

TEST_F(GadExportsTest, WriteReplacesWhateverTheFileHeld) {
  const std::string path = m_dir.File("other.txt");
  WriteAll(path, std::vector<uint8_t>(5000, 'x'));
  CBook book(SampleBook(1, 0, 1));
  ASSERT_EQ(AbifGADFile_Write(platform::Utf8ToUtf16(path).c_str(), book.Handle(), 0), 0u);
  EXPECT_TRUE(ReadBack(platform::Utf8ToUtf16(path)).IsEqual(*book.Get(), ABIF_CAT_PCFAX));
}

TEST_F(GadExportsTest, ReadOfAMissingFileGivesTwoAndLogsIt) {
  CLogCapture log(m_dir.Path());
  const std::u16string path = PathOf("missing.gad");
  CBook book(SampleBook(2, 1, 1));
  EXPECT_EQ(AbifGADFile_Read(path.c_str(), book.Handle(), 0), 2u);
  EXPECT_EQ(book.Get()->m_MyFax.GetCount(), 2);  // the book is untouched
  EXPECT_NE(log.Text().find("[GAD] [ERR] CGADUtil::Read: (2, 0x2, " + Utf8(path) + ")\r\n"), std::string::npos)
      << log.Text();
  EXPECT_EQ(AbifGADFile_Read(PathOf("no/such/folder.gad").c_str(), book.Handle(), 0), 3u);
}

TEST_F(GadExportsTest, HandlesAndPathsAreChecked) {
  CBook book;
  int notABook = 0;
  const std::u16string path = PathOf("h.gad");
  for (void* bad : {static_cast<void*>(nullptr), static_cast<void*>(&notABook)}) {
    EXPECT_EQ(AbifGADFile_Read(path.c_str(), bad, 0), ABIF_E_HANDLE);
    EXPECT_EQ(AbifGADFile_Write(path.c_str(), bad, 0), ABIF_E_HANDLE);
    EXPECT_EQ(AbifGADFile_Add(path.c_str(), bad, 0), ABIF_E_HANDLE);
    EXPECT_EQ(AbifGADFile_Update(path.c_str(), bad, book.Handle(), book.Handle(), 0), ABIF_E_HANDLE);
    EXPECT_EQ(AbifGADFile_Update(path.c_str(), book.Handle(), bad, book.Handle(), 0), ABIF_E_HANDLE);
    EXPECT_EQ(AbifGADFile_Update(path.c_str(), book.Handle(), book.Handle(), bad, 0), ABIF_E_HANDLE);
  }
  EXPECT_FALSE(fs::exists(Utf8(path)));  // nothing was opened
  EXPECT_EQ(AbifGADFile_Read(nullptr, book.Handle(), 0), ABIF_E_NULL);
  EXPECT_EQ(AbifGADFile_Write(nullptr, book.Handle(), 0), ABIF_E_NULL);
  EXPECT_EQ(AbifGADFile_Add(nullptr, book.Handle(), 0), ABIF_E_NULL);
  EXPECT_EQ(AbifGADFile_Update(nullptr, book.Handle(), book.Handle(), book.Handle(), 0), ABIF_E_NULL);
  EXPECT_EQ(AbifGADFile_Lock(nullptr), nullptr);
}

TEST_F(GadExportsTest, UpdateOfANewFileWritesButReportsTheFormat) {
  const std::u16string path = PathOf("fresh.gad");
  CBook base, newBook(SampleBook(3, 1, 1)), result(SampleBook(1, 0, 9));
  EXPECT_EQ(AbifGADFile_Update(path.c_str(), base.Handle(), newBook.Handle(), result.Handle(), 0x60), ABIF_E_FORMAT);
  EXPECT_EQ(g_questions, 0);
  EXPECT_TRUE(ReadBack(path).IsEqual(*newBook.Get(), ABIF_CAT_PCFAX));
  EXPECT_TRUE(result.Get()->IsEqual(SampleBook(1, 0, 9), ABIF_CAT_PCFAX));  // untouched
}

// The four outcomes of an update, by whether the file changed since the
// caller read it, the options and the user's answer.
TEST_F(GadExportsTest, UpdateComparesAsksWritesAndReadsBack) {
  struct Case {
    const char* what;
    bool fileChanged;
    uint32_t options;
    bool answer;
    uint32_t expected;
    int questions;
    bool written;
  };
  const Case cases[] = {
      {"unchanged, ask", false, 0x20, false, 0, 0, true},
      {"unchanged, refuse", false, 0x40, false, 0, 0, true},
      {"changed, no options", true, 0, false, 0, 0, true},
      {"changed, refuse", true, 0x40, true, ABIF_E_CANCELED, 0, false},
      {"changed, ask, OK", true, 0x20, true, 0, 1, true},
      {"changed, ask, Cancel", true, 0x20, false, ABIF_E_CANCELED, 1, false},
      {"changed, both bits, OK", true, 0x60, true, 0, 1, true},
      {"changed, other bits only", true, 0x1F, false, 0, 0, true},
  };
  const std::u16string path = PathOf("update.gad");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CAbifData base = SampleBook(10, 2, 1);
    const std::vector<uint8_t> before = Prepare(path, c.fileChanged ? SampleBook(10, 2, 2) : base);
    CBook baseBook(base), newBook(SampleBook(12, 3, 3)), result;
    g_questions = 0;
    g_answer = c.answer;
    EXPECT_EQ(AbifGADFile_Update(path.c_str(), baseBook.Handle(), newBook.Handle(), result.Handle(), c.options),
              c.expected);
    EXPECT_EQ(g_questions, c.questions);
    if (c.written) {
      EXPECT_TRUE(ReadBack(path).IsEqual(*newBook.Get(), ABIF_CAT_PCFAX));
      EXPECT_TRUE(result.Get()->IsEqual(*newBook.Get(), ABIF_CAT_PCFAX));
      EXPECT_TRUE(result.Get()->IsSorted());
    } else {
      EXPECT_EQ(ReadAll(Utf8(path)), before);
      EXPECT_EQ(result.Get()->m_MyFax.GetCount(), 0);
    }
  }
}

// The base is compared by content: order of records and members is no change.
TEST_F(GadExportsTest, UpdateSeesNoChangeInAReorderedBase) {
  const std::u16string path = PathOf("order.gad");
  Prepare(path, SampleBook(5, 2, 1));
  CAbifData reordered;
  const CAbifData sorted = SampleBook(5, 2, 1);
  for (int32_t i = sorted.m_MyFax.GetCount() - 1; i >= 0; --i) reordered.AddMyFax(1, &sorted.m_MyFax.GetAt(i));
  for (int32_t i = sorted.m_MyFaxGroup.GetCount() - 1; i >= 0; --i) {
    CAbifMyFaxGroupData g = sorted.m_MyFaxGroup.GetAt(i);
    const uint16_t first = GetMember(g, 0);
    SetMember(g, 0, GetMember(g, 1));
    SetMember(g, 1, first);
    reordered.AddMyFaxGroup(1, &g);
  }
  CBook base(reordered), newBook(SampleBook(2, 0, 7)), result;
  EXPECT_EQ(AbifGADFile_Update(path.c_str(), base.Handle(), newBook.Handle(), result.Handle(), 0x40), 0u);
}

TEST_F(GadExportsTest, UpdateResultMayBeTheNewBook) {
  const std::u16string path = PathOf("same.gad");
  Prepare(path, SampleBook(3, 0, 1));
  CAbifData content = SampleBook(4, 1, 2);
  const CAbifMyFaxData dirty = Entry(9, u"a\u0003b", u"1");
  content.AddMyFax(1, &dirty);
  CBook base(SampleBook(3, 0, 1)), both(content);
  ASSERT_EQ(AbifGADFile_Update(path.c_str(), base.Handle(), both.Handle(), both.Handle(), 0x40), 0u);
  // The result is the file's content: what the format could carry.
  ASSERT_EQ(both.Get()->m_MyFax.GetCount(), 5);
  EXPECT_EQ(Name(both.Get()->m_MyFax.GetAt(4)), u"ab");
}

// The added book's entry 1 collides with the file and becomes 4; its group
// names it as 4 then, not as 1, which is somebody else in the file. Member
// 3 names no entry of the added book and keeps naming the file's entry 3.
TEST_F(GadExportsTest, AddedGroupFollowsItsRenumberedMembers) {
  const std::u16string path = PathOf("members.gad");
  CAbifData file;
  for (uint16_t n : {1, 2, 3}) {
    const CAbifMyFaxData e = Entry(n, u"File " + std::u16string(1, char16_t(u'0' + n)), u"1");
    file.AddMyFax(1, &e);
  }
  Prepare(path, file);
  CAbifData adding;
  const CAbifMyFaxData e = Entry(1, u"Added", u"2");
  adding.AddMyFax(1, &e);
  const CAbifMyFaxGroupData g = Group(1, u"Mine", {1, 3});
  adding.AddMyFaxGroup(1, &g);
  CBook book(adding);
  ASSERT_EQ(AbifGADFile_Add(path.c_str(), book.Handle(), 0), 0u);
  const CAbifData back = ReadBack(path);
  ASSERT_EQ(back.m_MyFax.GetCount(), 4);
  EXPECT_EQ(Name(back.m_MyFax.GetAt(3)), u"Added");
  EXPECT_EQ(GetNumber(back.m_MyFax.GetAt(3)), 4);
  ASSERT_EQ(back.m_MyFaxGroup.GetCount(), 1);
  ASSERT_EQ(GetMemberCount(back.m_MyFaxGroup.GetAt(0)), 2);
  EXPECT_EQ(GetMember(back.m_MyFaxGroup.GetAt(0), 0), 3);  // sorted: 3, 4
  EXPECT_EQ(GetMember(back.m_MyFaxGroup.GetAt(0), 1), 4);
}

TEST_F(GadExportsTest, AddAppendsUnderFreeNumbers) {
  const std::u16string path = PathOf("add.gad");
  CAbifData file;
  for (uint16_t n : {1, 2, 5}) {
    const CAbifMyFaxData e = Entry(n, u"Old " + std::u16string(1, char16_t(u'0' + n)), u"1");
    file.AddMyFax(1, &e);
  }
  const CAbifMyFaxGroupData g = Group(1, u"G", {1, 2});
  file.AddMyFaxGroup(1, &g);
  Prepare(path, file);

  CAbifData adding;
  // Same name as an entry in the file, other number: not a duplicate.
  const CAbifMyFaxData add[] = {Entry(1, u"Old 1", u"2"), Entry(1, u"New", u"3"), Entry(40, u"Newer", u"4")};
  adding.AddMyFax(3, add);
  const CAbifMyFaxGroupData ng = Group(1, u"NG", {40});
  adding.AddMyFaxGroup(1, &ng);
  CBook book(adding);
  ASSERT_EQ(AbifGADFile_Add(path.c_str(), book.Handle(), 0), 0u);

  const CAbifData back = ReadBack(path);
  ASSERT_EQ(back.m_MyFax.GetCount(), 6);
  const uint16_t expectedNumbers[] = {1, 2, 3, 4, 5, 6};
  const std::u16string expectedNames[] = {u"Old 1", u"Old 2", u"Old 1", u"New", u"Old 5", u"Newer"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(GetNumber(back.m_MyFax.GetAt(i)), expectedNumbers[i]);
    EXPECT_EQ(Name(back.m_MyFax.GetAt(i)), expectedNames[i]);
  }
  ASSERT_EQ(back.m_MyFaxGroup.GetCount(), 2);
  EXPECT_EQ(GetNumber(back.m_MyFaxGroup.GetAt(1)), 2);
  EXPECT_EQ(GetMember(back.m_MyFaxGroup.GetAt(1), 0), 6);  // the member follows "Newer" to its new number
}

TEST_F(GadExportsTest, AddOfAnEntryAlreadyThereChangesNothing) {
  const std::u16string path = PathOf("dup.gad");
  const std::vector<uint8_t> before = Prepare(path, SampleBook(5, 1, 1));
  CAbifData adding;
  const CAbifMyFaxData add[] = {Entry(1, u"Fresh", u"1"), SampleBook(5, 0, 1).m_MyFax.GetAt(3)};
  adding.AddMyFax(2, add);
  CBook book(adding);
  EXPECT_EQ(AbifGADFile_Add(path.c_str(), book.Handle(), 0), ABIF_E_DUPLICATE);
  EXPECT_EQ(ReadAll(Utf8(path)), before);

  // Names compare exactly: another case is another entry.
  CAbifData other;
  const CAbifMyFaxData upper = Entry(1, u"NAME 1-4", Phone(SampleBook(5, 0, 1).m_MyFax.GetAt(3)));
  other.AddMyFax(1, &upper);
  CBook otherBook(other);
  EXPECT_EQ(AbifGADFile_Add(path.c_str(), otherBook.Handle(), 0), 0u);
}

TEST_F(GadExportsTest, AddToANewOrForeignFileWritesTheBookAsItIs) {
  for (const char* name : {"empty-new.gad", "foreign.gad"}) {
    SCOPED_TRACE(name);
    const std::u16string path = PathOf(name);
    if (std::string(name) == "foreign.gad") WriteAll(Utf8(path), {'h', 'e', 'l', 'l', 'o'});
    CAbifData content;
    const CAbifMyFaxData e = Entry(77, u"Kept number", u"1");
    content.AddMyFax(1, &e);
    CBook book(content);
    ASSERT_EQ(AbifGADFile_Add(path.c_str(), book.Handle(), 0), 0u);
    const CAbifData back = ReadBack(path);
    ASSERT_EQ(back.m_MyFax.GetCount(), 1);
    EXPECT_EQ(GetNumber(back.m_MyFax.GetAt(0)), 77);
  }
}

// A file whose records cannot all be read is left exactly as it is: writing
// back what could be read would lose the rest.
TEST_F(GadExportsTest, AddToAFileThatCannotBeReadWholeLosesNothing) {
  CLogCapture log(m_dir.Path());
  CBook book(SampleBook(1, 0, 5));

  const std::string damaged = m_dir.File("damaged.gad");
  WriteAll(damaged, CBytes().Header().GoodEntry(1, u"A").Unit(9).GoodEntry(2, u"After the fault").Get());
  const std::vector<uint8_t> damagedBefore = ReadAll(damaged);
  EXPECT_EQ(AbifGADFile_Add(platform::Utf8ToUtf16(damaged).c_str(), book.Handle(), 0), ABIF_E_FORMAT);
  EXPECT_EQ(ReadAll(damaged), damagedBefore);

  // More entries than a new book holds (written by a caller that raised its limit).
  const std::u16string big = PathOf("big.gad");
  const std::vector<uint8_t> bigBefore = Prepare(big, SampleBook(501, 0, 1));
  EXPECT_EQ(AbifGADFile_Add(big.c_str(), book.Handle(), 0), ABIF_E_LIMIT);
  EXPECT_EQ(ReadAll(Utf8(big)), bigBefore);
  EXPECT_NE(log.Text().find("[GAD] [ERR] CGADUtil::Add: "), std::string::npos);
}

TEST_F(GadExportsTest, AddIntoAFullFileReportsTheLimitAndKeepsWhatFits) {
  const std::u16string path = PathOf("full.gad");
  Prepare(path, SampleBook(499, 0, 1));
  CBook book(SampleBook(3, 0, 2));
  EXPECT_EQ(AbifGADFile_Add(path.c_str(), book.Handle(), 0), ABIF_E_LIMIT);
  const CAbifData back = ReadBack(path);
  ASSERT_EQ(back.m_MyFax.GetCount(), 500);
  EXPECT_EQ(GetNumber(back.m_MyFax.GetAt(499)), 500);
}

TEST_F(GadExportsTest, ALockHandleKeepsWritersOutAndReadersIn) {
  const std::u16string path = PathOf("locked.gad");
  const CAbifData content = SampleBook(4, 1, 1);
  const std::vector<uint8_t> before = Prepare(path, content);
  void* lock = AbifGADFile_Lock(path.c_str());
  ASSERT_NE(lock, nullptr);

  CBook book(SampleBook(1, 0, 2)), result;
  EXPECT_EQ(AbifGADFile_Write(path.c_str(), book.Handle(), 0), 32u);
  EXPECT_EQ(AbifGADFile_Add(path.c_str(), book.Handle(), 0), 32u);
  EXPECT_EQ(AbifGADFile_Update(path.c_str(), book.Handle(), book.Handle(), result.Handle(), 0), 32u);
  EXPECT_EQ(AbifGADFile_Lock(path.c_str()), nullptr);
  EXPECT_TRUE(ReadBack(path).IsEqual(content, ABIF_CAT_PCFAX));
  EXPECT_EQ(ReadAll(Utf8(path)), before);

  AbifGADFile_Unlock(lock);
  EXPECT_EQ(AbifGADFile_Write(path.c_str(), book.Handle(), 0), 0u);
  EXPECT_TRUE(StrayFiles({"locked.gad"}).empty());
}

// Bytes that another open holds locked cannot be read, wherever they lie
// in the book; the reader gets the lock violation and, once the lock is
// gone, the whole book.
TEST_F(GadExportsTest, LockedBytesKeepReadersOutUntilReleased) {
  const std::u16string path = PathOf("ranges.gad");
  const CAbifData content = SampleBook(300, 20, 1);
  const std::vector<uint8_t> bytes = Prepare(path, content);
  ASSERT_GT(bytes.size(), 64u * 1024);
  platform::CFile holder;
  ASSERT_EQ(holder.Open(Utf8(path), platform::Access::readWrite, platform::Share::denyNone,
                        platform::Disposition::openExisting),
            0u);
  for (const uint64_t at : {uint64_t{0}, uint64_t{70}, uint64_t{bytes.size() / 2}, uint64_t{bytes.size() - 1}}) {
    SCOPED_TRACE("locked at " + std::to_string(at));
    holder.LockRange(at, 1);
    CBook book;
    EXPECT_EQ(AbifGADFile_Read(path.c_str(), book.Handle(), 0), 33u);
    holder.UnlockRange(at, 1);
    EXPECT_TRUE(ReadBack(path).IsEqual(content, ABIF_CAT_PCFAX));
  }
}

TEST_F(GadExportsTest, LockCreatesAMissingFileAndFailsQuietly) {
  CLogCapture log(m_dir.Path());
  const std::u16string path = PathOf("created-by-lock.gad");
  void* lock = AbifGADFile_Lock(path.c_str());
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(fs::exists(Utf8(path)));
  AbifGADFile_Unlock(lock);
  EXPECT_EQ(AbifGADFile_Lock(PathOf("no/such/folder.gad").c_str()), nullptr);
  EXPECT_EQ(log.Text().find("[GAD]"), std::string::npos);  // a failed lock writes no line
}

TEST_F(GadExportsTest, UnlockIgnoresWhatIsNotALiveLock) {
  const std::u16string path = PathOf("u.gad");
  void* lock = AbifGADFile_Lock(path.c_str());
  ASSERT_NE(lock, nullptr);
  CBook book;
  int local = 0;
  AbifGADFile_Unlock(nullptr);
  AbifGADFile_Unlock(&local);
  AbifGADFile_Unlock(book.Handle());                                  // a book is not a lock
  EXPECT_EQ(AbifGADFile_Write(path.c_str(), book.Handle(), 0), 32u);  // still held
  AbifGADFile_Unlock(lock);
  AbifGADFile_Unlock(lock);  // stale: already released
  EXPECT_EQ(AbifGADFile_Write(path.c_str(), book.Handle(), 0), 0u);
  EXPECT_EQ(book.Get()->m_MyFax.GetCount(), 0);  // the book survived being offered as a lock
}

// The disk fills up in the middle of the new content: the old file stays as
// it was, the result is 112 and no temporary file is left behind.
TEST_F(GadExportsTest, DiskFullLeavesTheOldFileIntact) {
  CLogCapture log(m_dir.Path());
  const std::u16string path = PathOf("full-disk.gad");
  const std::vector<uint8_t> before = Prepare(path, SampleBook(50, 5, 1));
  CBook big(SampleBook(500, 500, 2)), base(SampleBook(50, 5, 1)), result;

  platform::SetWriteBudgetForTesting(10000);
  EXPECT_EQ(AbifGADFile_Write(path.c_str(), big.Handle(), 0), 112u);
  platform::SetWriteBudgetForTesting(10000);
  EXPECT_EQ(AbifGADFile_Update(path.c_str(), base.Handle(), big.Handle(), result.Handle(), 0), 112u);
  platform::SetWriteBudgetForTesting(10000);
  EXPECT_EQ(AbifGADFile_Add(path.c_str(), big.Handle(), 0), 112u);
  platform::SetWriteBudgetForTesting(-1);

  EXPECT_EQ(ReadAll(Utf8(path)), before);
  EXPECT_EQ(result.Get()->m_MyFax.GetCount(), 0);
  EXPECT_TRUE(StrayFiles({"full-disk.gad", "trellis.INI", "trellis.Log"}).empty());
  EXPECT_NE(log.Text().find("[GAD] [ERR] CGADUtil::Write: (13, 0x70, " + Utf8(path) + ")\r\n"), std::string::npos)
      << log.Text();
  // And the file is writable again afterwards.
  EXPECT_EQ(AbifGADFile_Write(path.c_str(), big.Handle(), 0), 0u);
}

TEST_F(GadExportsTest, RewritingKeepsTheFilesPermissions) {
  const std::u16string path = PathOf("mode.gad");
  Prepare(path, SampleBook(2, 0, 1));
  fs::permissions(Utf8(path), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  CBook book(SampleBook(3, 0, 2));
  ASSERT_EQ(AbifGADFile_Write(path.c_str(), book.Handle(), 0), 0u);
  EXPECT_EQ(fs::status(Utf8(path)).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(GadExportsTest, AReadOnlyFileIsNotWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  const std::u16string path = PathOf("ro.gad");
  const std::vector<uint8_t> before = Prepare(path, SampleBook(2, 0, 1));
  fs::permissions(Utf8(path), fs::perms::owner_read);
  CBook book(SampleBook(3, 0, 2));
  EXPECT_EQ(AbifGADFile_Write(path.c_str(), book.Handle(), 0), 5u);
  EXPECT_EQ(ReadAll(Utf8(path)), before);
}

}  // namespace
}  // namespace trellis
