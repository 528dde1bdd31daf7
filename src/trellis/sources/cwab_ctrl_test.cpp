// Opening address book files: the file named, the user's default address
// book, and what is refused; the file is only ever read.
#include "trellis/sources/cwab_ctrl.h"

#include <gtest/gtest.h>

#include <iterator>

#include "trellis/sources/sources_test_support.h"

namespace trellis {
namespace {

using Lines = std::vector<std::string>;

constexpr char kCard[] = "BEGIN:VCARD\r\nFN:Anna\r\nEMAIL:anna@example.com\r\nEND:VCARD\r\n";

// Opens `name` and imports everything it offers as e-mail entries.
uint32_t ImportAll(const std::string& name, CAbifData& book) {
  CWabCtrl source(VCardWabLoader(testing::PickAll()));
  return source.Run(nullptr, platform::Utf8ToUtf16(name), IMPORT_DEST_EMAIL, book, nullptr, nullptr, nullptr);
}

TEST(CWabCtrlTest, FilesThatOpenAndFilesThatAreRefused) {
  testing::CSourcesFolder folder;
  folder.WriteFile("book.vcf", kCard);
  folder.WriteFile("empty.vcf", "");
  folder.WriteFile("addresses.csv", "Name,Fax\r\nAnna,5550100\r\n");
  folder.WriteFile("broken.vcf", "BEGIN:VCARD\r\nFN:Anna\r\n");
  std::filesystem::create_directories(folder.Path() / "folder.vcf");
  struct Case {
    std::string name;
    uint32_t result;
    Lines records;
  } kCases[] = {
      {folder.File("book.vcf"), 0, {"1|Anna|anna@example.com"}},
      {folder.File("empty.vcf"), 0, {}},
      {folder.File("broken.vcf"), 0, {}},  // its one card is broken: nothing to offer
      {folder.File("addresses.csv"), ABIF_E_FAIL, {}},
      {folder.File("missing.vcf"), ABIF_E_FAIL, {}},
      {folder.File("folder.vcf"), ABIF_E_FAIL, {}},
  };
  for (const Case& c : kCases) {
    CAbifData book = testing::OpenBook();
    EXPECT_EQ(ImportAll(c.name, book), c.result) << c.name;
    EXPECT_EQ(testing::EMailLines(book), c.records) << c.name;
  }
  // Reading changes nothing.
  std::ifstream in(folder.File("book.vcf"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), kCard);
}

TEST(CWabCtrlTest, AnEmptyNameOpensTheUsersDefaultAddressBook) {
  testing::CSourcesFolder folder;
  CAbifData book = testing::OpenBook();
  // Not made yet: an address book without contacts.
  EXPECT_EQ(ImportAll("", book), 0u);
  EXPECT_EQ(book.m_EMail.GetCount(), 0);

  folder.WriteFile("varno/contacts.vcf", kCard);
  EXPECT_EQ(ImportAll("", book), 0u);
  EXPECT_EQ(testing::EMailLines(book), Lines{"1|Anna|anna@example.com"});

  // A default named in win.ini must be there.
  folder.WriteMailSettings("DefaultAddressBook=" + folder.File("office.vcf") + "\n");
  CAbifData other = testing::OpenBook();
  EXPECT_EQ(ImportAll("", other), ABIF_E_FAIL);
  folder.WriteFile("office.vcf", "BEGIN:VCARD\r\nFN:Office\r\nEMAIL:office@example.com\r\nEND:VCARD\r\n");
  EXPECT_EQ(ImportAll("", other), 0u);
  EXPECT_EQ(testing::EMailLines(other), Lines{"1|Office|office@example.com"});
}

TEST(CWabCtrlTest, WithoutTheLibraryNothingOpens) {
  testing::CSourcesFolder folder;
  folder.WriteFile("book.vcf", kCard);
  CWabCtrl source([] { return std::unique_ptr<IWabLibrary>(); });
  EXPECT_FALSE(source.LoadWab());
  EXPECT_EQ(source.Open(platform::Utf8ToUtf16(folder.File("book.vcf"))), ABIF_E_FAIL);
  EXPECT_EQ(source.Close(), 0u);
}

}  // namespace
}  // namespace trellis
