// Files far larger than any file of their kind, as a program using the
// library meets them: libtrellis.so loaded with dlopen, the simulated
// driver found in the Windows directory. Each reader refuses such a file
// by its size, before it reads it, with error 223 (ERROR_FILE_TOO_LARGE),
// and leaves the caller's book as it was; a file that is large only
// because of what follows its end (the address book file's end tag) still
// reads. The files are sparse: their size costs no room on the disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

#include "api_books.h"
#include "library_loader.h"
#include "testing/modal_driver.h"
#include "testing/test_folder.h"
#include "trellis/companion.h"

namespace {

constexpr uint32_t kTooLarge = 223;
constexpr uint32_t kHidden = 0x800;

std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// `start` followed by nothing up to `size` bytes.
void MakeSparse(const std::string& path, const std::string& start, off_t size) {
  trellis::testing::WriteFile(path, start);
  ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

class Book : public trellis_test::CBook {
 public:
  // One e-mail entry, so that a book left alone can be told from one emptied.
  void AddEMail() {
    auto e = trellis_test::Zeroed<CAbifEMailData>();
    const uint16_t number = 7;
    std::memcpy(&e, &number, sizeof number);
    ASSERT_EQ(TRELLIS_FN(ABIFData_Add_EMail)(Handle(), 1, &e), 0u);
  }
  uint32_t EMails() const { return Count(TRELLIS_FN(ABIFData_GetCount_EMail)); }
  uint32_t PcFax() const { return Count(TRELLIS_FN(ABIFData_GetCount_MyFax)); }
};

class SizeLimitsApiTest : public ::testing::Test {
 protected:
  void SetUp() override { TRELLIS_FN(Abif_Initialize)(1033); }
  trellis::testing::CTestFolder m_dir;
};

TEST_F(SizeLimitsApiTest, CsvFilesOver256MiBAreRefusedUnread) {
  const std::string csv = "Ann,ann@example.org\r\nBob,bob@example.org\r\n";
  const std::string path = m_dir.File("big.csv");
  TrellisCsvOptions options{};
  options.cbSize = sizeof options;
  options.columns[TRELLIS_CSV_NAME] = 0;
  options.columns[TRELLIS_CSV_NUMBER] = 1;
  for (int c = TRELLIS_CSV_COMPANY; c < TRELLIS_CSV_COLUMNS; ++c) options.columns[c] = -1;
  const struct {
    off_t size;
    uint32_t rc;
    uint32_t emails;
  } cases[] = {
      {static_cast<off_t>(csv.size()), 0, 2},
      {(off_t{256} << 20) + 1, kTooLarge, 1},
      {off_t{8} << 30, kTooLarge, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    MakeSparse(path, csv, c.size);
    Book book;
    book.AddEMail();
    TrellisImportReport report{sizeof report, nullptr, nullptr, -1, -1, -1};
    EXPECT_EQ(TRELLIS_FN(Trellis_ImportCsv)(Wide(path).c_str(), &options, IMPORT_DEST_EMAIL, book.Handle(), &report),
              c.rc);
    EXPECT_EQ(book.EMails(), c.emails);
  }
}

TEST_F(SizeLimitsApiTest, VCardFilesOver256MiBAreRefusedUnread) {
  const std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEMAIL:ann@example.org\r\nEND:VCARD\r\n";
  const std::string path = m_dir.File("big.vcf");
  for (const off_t size : {(off_t{256} << 20) + 1, off_t{8} << 30}) {
    SCOPED_TRACE(size);
    MakeSparse(path, card, size);
    Book book;
    book.AddEMail();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(TRELLIS_FN(Trellis_ImportContacts)(TRELLIS_SOURCE_VCARD, Wide(path).c_str(), nullptr, IMPORT_DEST_EMAIL,
                                                 book.Handle(), nullptr),
              kTooLarge);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "refused by its size";
    EXPECT_EQ(book.EMails(), 1u);
  }
  // The same card in a file of its own size imports.
  MakeSparse(path, card, static_cast<off_t>(card.size()));
  Book book;
  EXPECT_EQ(TRELLIS_FN(Trellis_ImportContacts)(TRELLIS_SOURCE_VCARD, Wide(path).c_str(), nullptr, IMPORT_DEST_EMAIL,
                                               book.Handle(), nullptr),
            0u);
  EXPECT_EQ(book.EMails(), 1u);
}

TEST_F(SizeLimitsApiTest, BackupFilesOver64MiBAreRefusedUnread) {
  // A real backup, then the same bytes at the start of a file too large
  // for one.
  Book full;
  full.AddEMail();
  const std::string path = m_dir.File("big.pab");
  ASSERT_EQ(TRELLIS_FN(Abif_PabBackup)(Wide(path).c_str(), full.Handle(), 0), 0u);
  const std::string backup = trellis::testing::ReadFile(path);
  Book restored;
  ASSERT_EQ(TRELLIS_FN(Abif_PabRestore)(Wide(path).c_str(), restored.Handle(), 0), 0u);
  EXPECT_EQ(restored.EMails(), 1u);

  MakeSparse(path, backup, (off_t{64} << 20) + 1);
  Book book;
  book.AddEMail();
  book.AddEMail();
  EXPECT_EQ(TRELLIS_FN(Abif_PabRestore)(Wide(path).c_str(), book.Handle(), 0), kTooLarge);
  EXPECT_EQ(book.EMails(), 2u);
}

TEST_F(SizeLimitsApiTest, AnAddressBookFileReadsToItsEndTagWhateverFollows) {
  // The records end at the end tag, and the reader never looks beyond it
  // nor holds more than a block of the file: a file whose size comes from
  // what follows the tag is read, in a moment and in little memory.
  Book one;
  auto entry = trellis_test::Zeroed<CAbifMyFaxData>();
  const uint16_t number = 1;
  std::memcpy(&entry, &number, sizeof number);
  const std::u16string name = u"Ann", phone = u"0123";
  std::memcpy(reinterpret_cast<char*>(&entry) + 2, name.data(), name.size() * 2);
  std::memcpy(reinterpret_cast<char*>(&entry) + 2 + 66, phone.data(), phone.size() * 2);
  ASSERT_EQ(TRELLIS_FN(ABIFData_Add_MyFax)(one.Handle(), 1, &entry), 0u);
  const std::string path = m_dir.File("big.gad");
  ASSERT_EQ(TRELLIS_FN(AbifGADFile_Write)(Wide(path).c_str(), one.Handle(), 0), 0u);
  // The writer ends the records with the end of the file; an end tag (two
  // zero bytes) and 8 GiB of zeros follow here.
  MakeSparse(path, trellis::testing::ReadFile(path), off_t{8} << 30);
  Book book;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(TRELLIS_FN(AbifGADFile_Read)(Wide(path).c_str(), book.Handle(), 0), 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(book.PcFax(), 1u);
}

TEST_F(SizeLimitsApiTest, ADeviceStateFileTooLargeIsTheDriversError) {
  trellis::testing::TestApplication();
  m_dir.InstallDriver(SKOLDRIN_SIM_PATH);
  const std::string state = m_dir.DeviceState();
  char16_t name[260] = u"";
  trellis::testing::WriteFile(state, "fax=1|Lab|0123\n");
  EXPECT_EQ(TRELLIS_FN(AbifDevice_GetStatus)(name, kHidden), 0x21000001u);
  MakeSparse(state, "fax=1|Lab|0123\n", (off_t{256} << 20) + 1);
  // The driver's HRESULT of ERROR_FILE_TOO_LARGE, and the state file is
  // not rewritten.
  EXPECT_EQ(TRELLIS_FN(AbifDevice_GetStatus)(name, kHidden), 0x800700DFu);
  Book book;
  EXPECT_EQ(TRELLIS_FN(AbifDevice_ReadData)(name, book.Handle(), kHidden, u""), 0x800700DFu);
  std::ifstream in(state, std::ios::binary);
  std::string start(15, '\0');
  in.read(start.data(), 15);
  EXPECT_EQ(start, "fax=1|Lab|0123\n");
  in.seekg(0, std::ios::end);
  EXPECT_EQ(static_cast<off_t>(in.tellg()), (off_t{256} << 20) + 1);
}

}  // namespace
