#include "trellis/export/csv_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "platform/file.h"
#include "testing/test_records.h"
#include "trellis/core/dump_log.h"
#include "trellis/csv/csv_test_support.h"

namespace trellis {

// While armed, allocations of at least this many bytes fail as if memory
// had run out (0 = off). The test program's operator new below obeys it.
thread_local size_t g_failAllocationsFrom = 0;

}  // namespace trellis

void* operator new(size_t size) {
  if (trellis::g_failAllocationsFrom != 0 && size >= trellis::g_failAllocationsFrom) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// This operator new takes its memory from malloc, so free is the matching
// release; the optimiser's new/delete pairing check cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace trellis {
namespace {

using testing::CsvTestDir;

CAbifMyFaxData PcFax(uint16_t number, std::u16string_view name, std::u16string_view phone, std::u16string_view company,
                     std::u16string_view note) {
  CAbifMyFaxData r = testing::MyFax(number, name, phone);
  SetText(TRELLIS_MUTABLE_TEXT(r, szCompanyName), company);
  SetText(TRELLIS_MUTABLE_TEXT(r, szNote), note);
  r.byCommMode = 5;
  SetText(TRELLIS_MUTABLE_TEXT(r, szOptional), u"never written");
  return r;
}

class CsvExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir.Write("Lib64.INI", "[DumpLog]\r\nLevel=4\r\nTimeStamp=0\r\n");
    g_DumpLog.SetModulePath(m_dir.File("Lib64.so"));
    g_DumpLog.ResetForTesting();
  }
  void TearDown() override {
    platform::SetWriteBudgetForTesting(-1);
    g_DumpLog.SetModulePath(m_dir.File("gone/Lib64.so"));
    g_DumpLog.ResetForTesting();
  }
  uint32_t Export(uint32_t kind, const std::string& name = "out.csv") {
    return ExportCsv(m_dir.File(name), kind, m_book);
  }
  std::vector<std::string> FolderEntries() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) {
      const std::string n = e.path().filename();
      if (n.rfind("Lib64.", 0) != 0) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  CsvTestDir m_dir;
  CAbifData m_book;
};

TEST_F(CsvExportTest, EachKindWritesItsColumnsInListOrder) {
  const CAbifMyFaxData pc[] = {PcFax(4, u"Zed", u"0301", u"Z Co", u""), PcFax(2, u"Amy", u"0302", u"", u"n")};
  const CAbifFaxData fax[] = {testing::Fax(7, u"Doe, John", u"0123"), testing::Fax(12, u"Ann", u"*5")};
  const CAbifEMailData mail[] = {testing::EMail(100, u"Bo \"B\"", u"bo@example.com")};
  m_book.AddMyFax(2, pc);
  m_book.AddFax(2, fax);
  m_book.AddEMail(1, mail);

  ASSERT_EQ(Export(EXPORT_KIND_PCFAX), 0u);
  EXPECT_EQ(m_dir.Read("out.csv"), "Zed,0301,Z Co,\r\nAmy,0302,,n\r\n");
  ASSERT_EQ(Export(EXPORT_KIND_FAX), 0u);
  EXPECT_EQ(m_dir.Read("out.csv"), "7,\"Doe, John\",0123\r\n12,Ann,*5\r\n");
  ASSERT_EQ(Export(EXPORT_KIND_EMAIL), 0u);
  EXPECT_EQ(m_dir.Read("out.csv"), "100,\"Bo \"\"B\"\"\",bo@example.com\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.csv"});
}

TEST_F(CsvExportTest, NoteLineBreakIsWrittenAsLf) {
  const CAbifMyFaxData pc = PcFax(1, u"A", u"1", u"", u"first\r\nsecond");
  m_book.AddMyFax(1, &pc);
  ASSERT_EQ(Export(EXPORT_KIND_PCFAX), 0u);
  EXPECT_EQ(m_dir.Read("out.csv"), "A,1,,\"first\nsecond\"\r\n");
}

TEST_F(CsvExportTest, EmptyListAndUnknownKindsWriteAnEmptyFile) {
  const CAbifFaxData fax = testing::Fax(1, u"A", u"1");
  m_book.AddFax(1, &fax);
  for (uint32_t kind : {EXPORT_KIND_EMAIL, 0u, 3u, 8u, 0xFFFFFFFFu}) {
    m_dir.Write("out.csv", "old content\r\n");
    EXPECT_EQ(Export(kind), 0u) << kind;
    EXPECT_TRUE(m_dir.Exists("out.csv"));
    EXPECT_EQ(m_dir.Read("out.csv"), "") << kind;
  }
}

TEST_F(CsvExportTest, NamesOutsideTheCodePageGetTheDefaultCharacter) {
  m_dir.Env().SetLocale("de_DE.ISO-8859-1");
  const CAbifEMailData mail = testing::EMail(3, u"J\u00F6rg \u738B", u"j@example.com");
  m_book.AddEMail(1, &mail);
  ASSERT_EQ(Export(EXPORT_KIND_EMAIL), 0u);
  EXPECT_EQ(m_dir.Read("out.csv"), "3,J\xF6rg ?,j@example.com\r\n");
}

TEST_F(CsvExportTest, FileInUseIsASharingViolation) {
  m_dir.Write("out.csv", "old\r\n");
  platform::CFile other;
  ASSERT_EQ(other.Open(m_dir.File("out.csv"), platform::Access::read, platform::Share::denyNone,
                       platform::Disposition::openExisting),
            0u);
  EXPECT_EQ(Export(EXPORT_KIND_FAX), 32u);
  EXPECT_EQ(m_dir.Read("out.csv"), "old\r\n");
  EXPECT_EQ(m_dir.Read("Lib64.Log"), "[IMP] [ERR] Export: (11, 0x20, " + m_dir.File("out.csv") + ")\r\n");
}

TEST_F(CsvExportTest, MissingFolderLeavesNoFile) {
  EXPECT_EQ(Export(EXPORT_KIND_FAX, "no/out.csv"), 3u);
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_EQ(m_dir.Read("Lib64.Log"), "[IMP] [ERR] Export: (3, 0x3, " + m_dir.File("no/out.csv") + ")\r\n");
}

TEST_F(CsvExportTest, FullDiskKeepsTheOldFileWhole) {
  m_book.m_MyFax.m_nLimit = kNoLimit;
  for (int i = 0; i < 2000; ++i) {
    const CAbifMyFaxData pc =
        PcFax(static_cast<uint16_t>(i + 1), u"Name", u"0123456789", u"Company", std::u16string(200, u'n'));
    m_book.AddMyFax(1, &pc);
  }
  m_dir.Write("out.csv", "old content\r\n");
  platform::SetWriteBudgetForTesting(150 * 1000);
  EXPECT_EQ(Export(EXPORT_KIND_PCFAX), 112u);
  EXPECT_EQ(m_dir.Read("out.csv"), "old content\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.csv"});
  EXPECT_EQ(m_dir.Read("Lib64.Log"), "[IMP] [ERR] Export: (13, 0x70, " + m_dir.File("out.csv") + ")\r\n");
}

TEST_F(CsvExportTest, RecordThatCannotBeBuiltStopsWithMemoryError) {
  // Every column fits the allocator; the whole line of about 700 bytes does not.
  const CAbifMyFaxData pc =
      PcFax(1, std::u16string(32, u'n'), std::u16string(50, u'1'), std::u16string(64, u'c'), std::u16string(200, u'x'));
  m_book.AddMyFax(1, &pc);
  m_dir.Write("out.csv", "old content\r\n");
  const std::string path = m_dir.File("out.csv");
  g_failAllocationsFrom = 600;
  const uint32_t rc = ExportCsv(path, EXPORT_KIND_PCFAX, m_book);
  g_failAllocationsFrom = 0;
  EXPECT_EQ(rc, ABIF_E_MEMORY);
  EXPECT_EQ(m_dir.Read("out.csv"), "old content\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.csv"});
}

}  // namespace
}  // namespace trellis
