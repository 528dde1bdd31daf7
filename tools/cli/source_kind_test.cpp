// Telling a vCard source from a CSV one, by name or by its first line.
#include "source_kind.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(SourceKind, ByName) {
  for (const char* name : {"a.vcf", "A.VCF", "dir.x/contacts.Vcf"}) EXPECT_TRUE(EndsWithVcf(name)) << name;
  for (const char* name : {"a.csv", "vcf", "a.vcf.csv", "a.vcard", "/dev/stdin", "-"}) {
    EXPECT_FALSE(EndsWithVcf(name)) << name;
  }
}

TEST(SourceKind, ByFirstLine) {
  auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  for (const char* text : {"BEGIN:VCARD\r\nVERSION:3.0\r\n", "begin:vcard\n",
                           "\xEF\xBB\xBF"
                           "BEGIN:VCARD\r\n",
                           "\r\n\r\n  BEGIN:VCARD\r\n"}) {
    EXPECT_TRUE(LooksLikeVcard(bytes(text))) << text;
  }
  // A control character one bit away from ':' is no ':'.
  for (const char* text :
       {"", "BEGIN:VCAR", "Name,Fax\r\nAnn,1\r\n", "\"BEGIN:VCARD\",x\r\n", "BEGIN;VCARD\r\n", "BEGIN\x1aVCARD\r\n"}) {
    EXPECT_FALSE(LooksLikeVcard(bytes(text))) << text;
  }
}

}  // namespace
}  // namespace cli
