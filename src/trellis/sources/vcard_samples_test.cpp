// The cards that phones, mail programs and web address books wrote, read by
// the address book file source into each destination.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "trellis/sources/cwab_ctrl.h"
#include "trellis/sources/sources_test_support.h"
#include "trellis/sources/vcard_contacts.h"

namespace trellis {
namespace {

using testing::EMailLines;
using testing::FaxLines;
using testing::PcFaxLines;
using Lines = std::vector<std::string>;

std::string Sample(const std::string& name) { return std::string(TRELLIS_VCARD_SAMPLES) + "/" + name; }

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct SampleCase {
  const char* file;
  Lines fax;               // destination 4 (and 1)
  Lines pcFax;             // destination 2
  Lines eMail;             // destination 8
  uint32_t skippedForFax;  // contacts without a usable fax number
};

const char kIphoneName[] = "Mr. John Richter James Doe Sr.";

const SampleCase kSamples[] = {
    {"John_Doe_IPHONE.vcf",
     {std::string("1|") + kIphoneName + "|905-999-1234", std::string("2|") + kIphoneName + "|905-888-1234"},
     {std::string("1|") + kIphoneName + "|905-999-1234|IBM|", std::string("2|") + kIphoneName + "|905-888-1234|IBM|"},
     {std::string("1|") + kIphoneName + "|john.doe@ibm.com"},
     0},
    // Voice numbers only.
    {"John_Doe_EVOLUTION.vcf", {}, {}, {"1|Mr. John Richter, James Doe Sr.|john.doe@ibm.com"}, 1},
    {"John_Doe_MS_OUTLOOK.vcf", {}, {}, {"1|Mr. John Richter James Doe Sr.|john.doe@ibm.cm"}, 1},
    {"gmail-single.vcf", {}, {}, {"1|Greg Dartmouth|gdartmouth@hotmail.com"}, 1},
    // Its work fax "(111) 555-3333" has characters no fax machine dials.
    {"outlook-2007.vcf", {}, {}, {"1|Mr. Michael Angstadt Jr.|mike.angstadt@gmail.com"}, 1},
    {"rfc6350-example.vcf", {}, {}, {"1|Simon Perreault|simon.perreault@viagenie.ca"}, 1},
};

TEST(VCardSamplesTest, EachFileGivesItsRecordsForEveryDestination) {
  testing::CSourcesFolder folder;
  for (const SampleCase& c : kSamples) {
    SCOPED_TRACE(c.file);
    const std::u16string path = platform::Utf8ToUtf16(Sample(c.file));
    for (const uint32_t destination : {IMPORT_DEST_FAX_ONLY, IMPORT_DEST_FAX, IMPORT_DEST_PCFAX, IMPORT_DEST_EMAIL}) {
      CWabCtrl source(VCardWabLoader(testing::PickAll()));
      CAbifData book = testing::OpenBook();
      uint32_t total = 0, skipped = 0, imported = 0;
      ASSERT_EQ(source.Run(nullptr, path, destination, book, &total, &skipped, &imported), 0u) << destination;
      EXPECT_EQ(total, 1u);
      switch (destination) {
        case IMPORT_DEST_PCFAX:
          EXPECT_EQ(PcFaxLines(book), c.pcFax);
          EXPECT_EQ(imported, c.pcFax.size());
          EXPECT_EQ(skipped, c.skippedForFax);
          break;
        case IMPORT_DEST_EMAIL:
          EXPECT_EQ(EMailLines(book), c.eMail);
          EXPECT_EQ(imported, c.eMail.size());
          EXPECT_EQ(skipped, 0u);
          break;
        default:
          EXPECT_EQ(FaxLines(book), c.fax) << destination;
          EXPECT_EQ(imported, c.fax.size());
          EXPECT_EQ(skipped, c.skippedForFax);
          break;
      }
    }
  }
}

// What the readers make of the cards besides the records: the texts the
// PC-fax entries and the log rely on.
TEST(VCardSamplesTest, PropertiesOfTheCards) {
  struct Case {
    const char* file;
    uint32_t tag;
    std::string text;
  } kCases[] = {
      {"outlook-2007.vcf", PR_COMMENT,
       "This is the NOTE field\t\r\nI assume it encodes this text inside a NOTE vCard type.\r\nBut I'm not sure "
       "because there's text formatting going on here.\r\nIt does not preserve the formatting"},
      {"outlook-2007.vcf", PR_BUSINESS_FAX_NUMBER, "(111) 555-3333"},
      {"outlook-2007.vcf", PR_COMPANY_NAME, "TheCompany"},
      {"John_Doe_IPHONE.vcf", PR_HOME_FAX_NUMBER, "905-888-1234"},
      {"John_Doe_IPHONE.vcf", PR_BUSINESS_FAX_NUMBER, "905-999-1234"},
      {"John_Doe_EVOLUTION.vcf", PR_COMPANY_NAME, "IBM"},
      {"John_Doe_EVOLUTION.vcf", PR_SURNAME, "Doe"},
      {"John_Doe_MS_OUTLOOK.vcf", PR_GIVEN_NAME, "John"},
      {"gmail-single.vcf", PR_COMMENT,
       "This is GMail's note field.\r\nIt should be added as a NOTE type.\r\nACustomField: CustomField"},
      {"rfc6350-example.vcf", PR_COMPANY_NAME, "Viagenie"},
  };
  for (const Case& c : kCases) {
    CContactBook book;
    const CVCardReadStats stats = ReadVCardContacts(ReadBytes(Sample(c.file)), book);
    ASSERT_EQ(stats.nCards, 1) << c.file;
    EXPECT_EQ(stats.nMalformed, 0) << c.file;
    const std::u16string* text = FindText(book.Entry(0).props, c.tag);
    ASSERT_NE(text, nullptr) << c.file << " " << PropTagName(c.tag);
    EXPECT_EQ(testing::U8(*text), c.text) << c.file;
  }
}

// Every file of the team's shared collection is one the tests read.
TEST(VCardSamplesTest, TheSharedCollectionHoldsNoOtherCards) {
  const std::filesystem::path shared(TRELLIS_SHARED_VCARD);
  if (!std::filesystem::is_directory(shared)) GTEST_SKIP() << "no shared collection beside the checkout";
  std::set<std::string> tested;
  for (const SampleCase& c : kSamples) tested.insert(c.file);
  for (const auto& entry : std::filesystem::directory_iterator(shared)) {
    const std::string name = entry.path().filename().string();
    if (name == "README.md" || name.rfind("LICENSE", 0) == 0) continue;
    EXPECT_TRUE(tested.count(name)) << name << " is read by no test";
    EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(Sample(name))) << name << " differs from the tests' copy";
  }
}

}  // namespace
}  // namespace trellis
