// Abif_Export as the companion editor calls it: books filled through the C
// API, files compared byte for byte with hand-made ones.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "api_books.h"
#include "library_loader.h"
#include "platform/file.h"
#include "testing/test_folder.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using trellis_test::Zeroed;

void Put(char16_t* field, size_t units, std::u16string_view text) {
  ASSERT_LT(text.size(), units);
  std::memcpy(field, text.data(), text.size() * 2);
}

#define PUT(rec, field, text) Put((rec).field, sizeof((rec).field) / 2, text)

class CsvExportApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = m_folder.Path().string();
    SetLocale("C");
    ASSERT_NE(m_book, nullptr);
  }
  void SetLocale(const char* locale) { m_folder.Env().SetLocale(locale); }
  std::u16string Path16(const std::string& name) const {
    const std::string p = m_dir + "/" + name;
    return std::u16string(p.begin(), p.end());
  }
  uint32_t Export(uint32_t kind, const std::string& name = "out.csv") {
    return TRELLIS_FN(Abif_Export)(Path16(name).c_str(), kind, m_book, 0);
  }
  std::string Output(const std::string& name = "out.csv") const { return ReadFile(m_dir + "/" + name); }
  static std::string Expected(const std::string& name) { return ReadFile(std::string(CSV_DATA_DIR) + "/" + name); }

  void FillBook() {
    CAbifMyFaxData pc[3] = {Zeroed<CAbifMyFaxData>(), Zeroed<CAbifMyFaxData>(), Zeroed<CAbifMyFaxData>()};
    PUT(pc[0], szName, u"Anna Schmidt");
    PUT(pc[0], szPhoneNumber, u"0301234567");
    PUT(pc[0], szCompanyName, u"Schmidt & Co");
    PUT(pc[1], szName, u"Doe, John");
    PUT(pc[1], szPhoneNumber, u"*9#0123");
    PUT(pc[1], szCompanyName, u"ACME \"Best\" Ltd");
    PUT(pc[1], szNote, u"call\r\nafter 5");
    PUT(pc[2], szName, u"M\u00FCller");
    PUT(pc[2], szPhoneNumber, u"0049-30");
    PUT(pc[2], szNote, u"Gr\u00F6\u00DFe");
    for (int i = 0; i < 3; ++i) {
      pc[i].wNumber = static_cast<uint16_t>(10 - i);  // never written
      pc[i].byCommMode = 3;
      pc[i].tRegistered = 1700000000;
      PUT(pc[i], szOptional, u"not exported");
    }
    ASSERT_EQ(TRELLIS_FN(ABIFData_Add_MyFax)(m_book, 3, pc), 0u);

    CAbifFaxData fax[3] = {Zeroed<CAbifFaxData>(), Zeroed<CAbifFaxData>(), Zeroed<CAbifFaxData>()};
    fax[0].wNumber = 7;
    PUT(fax[0], szName, u"Doe, John");
    PUT(fax[0], szPhoneNumber, u"0123");
    fax[1].wNumber = 12;
    PUT(fax[1], szName, u"Ann");
    PUT(fax[1], szPhoneNumber, u"*5#");
    fax[2].wNumber = 200;
    PUT(fax[2], szName, u" spaced ");
    PUT(fax[2], szPhoneNumber, u"0-1=2:3");
    ASSERT_EQ(TRELLIS_FN(ABIFData_Add_Fax)(m_book, 3, fax), 0u);

    CAbifEMailData mail[3] = {Zeroed<CAbifEMailData>(), Zeroed<CAbifEMailData>(), Zeroed<CAbifEMailData>()};
    mail[0].wNumber = 1;
    PUT(mail[0], szName, u"Bo \"B\"");
    PUT(mail[0], szEMailAddress, u"bo@example.com");
    mail[1].wNumber = 100;
    PUT(mail[1], szName, u"Zo\u00EB \u738B");
    PUT(mail[1], szEMailAddress, u"zoe@example.com");
    mail[2].wNumber = 3;
    PUT(mail[2], szEMailAddress, u"x_y@z.org");
    ASSERT_EQ(TRELLIS_FN(ABIFData_Add_EMail)(m_book, 3, mail), 0u);
  }

  trellis::testing::CTestFolder m_folder;
  std::string m_dir;
  trellis_test::CBook m_owned;
  void* const m_book = m_owned.Handle();
};

TEST_F(CsvExportApiTest, ThreeKindsMatchTheHandMadeFiles) {
  FillBook();
  ASSERT_EQ(Export(EXPORT_KIND_PCFAX, "pcfax.csv"), 0u);
  ASSERT_EQ(Export(EXPORT_KIND_FAX, "fax.csv"), 0u);
  ASSERT_EQ(Export(EXPORT_KIND_EMAIL, "email.csv"), 0u);
  for (const char* name : {"pcfax.csv", "fax.csv", "email.csv"}) {
    EXPECT_EQ(Output(name), Expected(name)) << name;
  }
}

TEST_F(CsvExportApiTest, AnotherCodePageWritesTheDefaultCharacter) {
  FillBook();
  SetLocale("de_DE.ISO-8859-1");
  ASSERT_EQ(Export(EXPORT_KIND_EMAIL), 0u);
  EXPECT_EQ(Output(), Expected("email_latin1.csv"));
}

TEST_F(CsvExportApiTest, ReplacesAnExistingFileAndKeepsItWhenHeld) {
  FillBook();
  std::ofstream(m_dir + "/out.csv", std::ios::binary) << std::string(5000, 'x');
  ASSERT_EQ(Export(EXPORT_KIND_FAX), 0u);
  EXPECT_EQ(Output(), Expected("fax.csv"));

  platform::CFile other;
  ASSERT_EQ(other.Open(m_dir + "/out.csv", platform::Access::read, platform::Share::denyWrite,
                       platform::Disposition::openExisting),
            0u);
  EXPECT_EQ(Export(EXPORT_KIND_EMAIL), 32u);
  EXPECT_EQ(Output(), Expected("fax.csv"));
  other.Close();
  EXPECT_EQ(Export(EXPORT_KIND_EMAIL), 0u);
  EXPECT_EQ(Output(), Expected("email.csv"));
}

TEST_F(CsvExportApiTest, ArgumentErrors) {
  int foreign = 0;
  EXPECT_EQ(TRELLIS_FN(Abif_Export)(Path16("out.csv").c_str(), EXPORT_KIND_FAX, nullptr, 0), ABIF_E_HANDLE);
  EXPECT_EQ(TRELLIS_FN(Abif_Export)(Path16("out.csv").c_str(), EXPORT_KIND_FAX, &foreign, 0), ABIF_E_HANDLE);
  EXPECT_FALSE(std::filesystem::exists(m_dir + "/out.csv"));
  EXPECT_EQ(TRELLIS_FN(Abif_Export)(nullptr, EXPORT_KIND_FAX, m_book, 0), 3u);
  EXPECT_EQ(Export(EXPORT_KIND_FAX, "missing/out.csv"), 3u);
  // The ignored value really is ignored; an empty list is an empty file.
  EXPECT_EQ(TRELLIS_FN(Abif_Export)(Path16("out.csv").c_str(), EXPORT_KIND_FAX, m_book, 0xFFFFFFFFu), 0u);
  EXPECT_EQ(Output(), "");
}

}  // namespace
