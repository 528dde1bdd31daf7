// JSON address books of the trellis command: every field of every record
// survives a round trip, each fault of the input is refused with its place
// named, fingerprints follow the content only, and tables escape what
// would steer the terminal.
#include "book_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/text.h"
#include "record_fields.h"
#include "terminal_text.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

struct CBook {
  void* h = ABIFData_Create();
  CBook() = default;
  CBook(const CBook&) = delete;
  CBook& operator=(const CBook&) = delete;
  ~CBook() { ABIFData_Delete(h); }
};

// Characters of one, two, three and four UTF-8 bytes (the last two UTF-16 units).
const std::u16string kAlphabet[] = {u"a",      u"Z",      u"7",      u" ",      u"@",
                                    u"\u00e9", u"\u00df", u"\u4e2d", u"\u6587", u"\U0001F600"};

// A text that fills the field as far as both its limits allow.
std::u16string FullText(std::mt19937& random, const Field& f) {
  // A line break first where the text may hold one.
  std::u16string text = f.multiline ? u"\n" : u"";
  size_t bytes = text.size();
  for (int tries = 0; tries < 400; ++tries) {
    // Fax numbers and e-mail addresses of device entries hold only what the
    // device dials and sends to.
    const std::u16string key = platform::Utf8ToUtf16(f.key);
    const std::u16string_view only = f.maxDeviceBytes == 0 ? u""
                                     : key == u"phone"     ? u"0123456789*#:=-"
                                     : key == u"address"   ? u"aZ7@.-_"
                                                           : u"";
    const std::u16string c =
        only.empty() ? kAlphabet[random() % std::size(kAlphabet)] : std::u16string(1, only[random() % only.size()]);
    const size_t more = platform::Utf16ToUtf8(c).size();
    if (text.size() + c.size() > f.maxUnits) continue;
    if (f.maxDeviceBytes != 0 && bytes + more > f.maxDeviceBytes) continue;
    text += c;
    bytes += more;
  }
  return text;
}

// A book with every list filled, every field set, numbers unique, members
// naming entries of the book.
void FillRandomly(void* book, unsigned seed) {
  std::mt19937 random(seed);
  for (const Kind& kind : Kinds()) {
    const int count = kind.scalar ? 1 : 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < count; ++i) {
      Record r = NewRecord(kind);
      for (const Field& f : kind.fields) {
        switch (f.type) {
          case FieldType::number: SetUnsigned(r, f, static_cast<uint64_t>(i + 1) * 3); break;
          case FieldType::byte: SetUnsigned(r, f, random() % 256); break;
          case FieldType::word: SetUnsigned(r, f, random() % 65536); break;
          case FieldType::time: SetTime(r, f, static_cast<int64_t>(random()) - 1000000); break;
          case FieldType::text: SetText(r, f, FullText(random, f)); break;
          case FieldType::members: {
            const Kind& entries = *FindKind(kind.memberList);
            const int n = std::min<int>(kind.memberCapacity, static_cast<int>(entries.count(book)));
            std::vector<uint16_t> members;
            for (int m = 0; m < n; ++m) members.push_back(static_cast<uint16_t>((m + 1) * 3));
            SetMembers(r, kind, members);
            break;
          }
        }
      }
      ASSERT_EQ(AddRecord(book, kind, r), 0u) << kind.key;
    }
  }
}

TEST(BookJson, RoundTripKeepsEveryFieldOfEveryRecord) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    CBook book, again;
    FillRandomly(book.h, seed);
    const unsigned lists = kDeviceLists | kPcFaxLists;
    const std::string json = BookToJson(book.h, lists, true);
    Reason error;
    JsonBook info;
    ASSERT_TRUE(BookFromJson(json, lists, again.h, &info, &error)) << error.text;
    EXPECT_TRUE(CheckBook(again.h, lists, nullptr, info.lists, &error)) << error.text;
    EXPECT_EQ(info.lists.size(), Kinds().size());
    EXPECT_EQ(info.base, Fingerprints(book.h));
    for (const Kind& kind : Kinds()) {
      EXPECT_EQ(RecordsOf(again.h, kind), RecordsOf(book.h, kind)) << kind.key;
    }
    EXPECT_EQ(BookToJson(again.h, lists, true), json);
  }
}

// Each set of lists writes all of its lists (empty ones too) and only them.
TEST(BookJson, WritesTheListsOfItsSet) {
  CBook book;
  const std::string device = BookToJson(book.h, kDeviceLists);
  for (const char* key : {"\"fax\": [", "\"fax_groups\"", "\"email\"", "\"email_groups\"", "\"servers\"",
                          "\"subject\": null", "\"body\": null"}) {
    EXPECT_NE(device.find(key), std::string::npos) << key;
  }
  EXPECT_EQ(device.find("pcfax"), std::string::npos);
  EXPECT_EQ(device.find("base"), std::string::npos);
  const std::string pcfax = BookToJson(book.h, kPcFaxLists);
  EXPECT_NE(pcfax.find("\"pcfax\": ["), std::string::npos);
  EXPECT_EQ(pcfax.find("fax_groups\""), pcfax.find("pcfax_groups\"") + 2);
  EXPECT_EQ(pcfax.find("\"servers\""), std::string::npos);
}

TEST(BookJson, RefusesFaultsNamingTheirPlace) {
  const std::string longName(33, 'x');
  const std::string cjk31 = [] {
    std::string s;
    for (int i = 0; i < 31; ++i) s += "\xe4\xb8\xad";
    return s;
  }();
  struct Case {
    unsigned lists;
    std::string json;
    std::string message;
  } cases[] = {
      {kDeviceLists, "{\"fax\": [", "not valid JSON at offset"},
      {kDeviceLists, "[1]", "the address book must be a JSON object"},
      {kDeviceLists, "{\"pcfax\": []}",
       "pcfax: a list of the PC-fax address book; this command takes the device's lists"},
      {kPcFaxLists, "{\"fax\": []}", "fax: part of the device's address book; this command takes the PC-fax lists"},
      {kPcFaxLists, "{\"base\": {}}", "base: part of the device's address book"},
      {kDeviceLists, "{\"faxes\": []}", "faxes: not a list of an address book (expected fax, fax_groups"},
      {kDeviceLists, "{\"fax\": {}}", "fax: must be a list"},
      {kDeviceLists, "{\"fax\": null}", "fax: must be a list"},
      {kDeviceLists, "{\"fax\": [1]}", "fax: every entry must be an object"},
      {kDeviceLists, "{\"fax\": [{\"number\": 1, \"phone_number\": \"1\"}]}", "fax[0]: unknown key \"phone_number\""},
      {kDeviceLists, "{\"fax\": [{\"name\": \"A\"}]}", "fax[0]: \"number\" must be a whole number from 1 to 65535"},
      {kDeviceLists, "{\"fax\": [{\"number\": 0}]}", "fax[0]: \"number\" must be a whole number from 1 to 65535"},
      {kDeviceLists, "{\"fax\": [{\"number\": 1.5}]}", "fax[0]: \"number\" must be a whole number from 1 to 65535"},
      {kDeviceLists, "{\"fax\": [{\"number\": 1, \"name\": 5}]}", "fax[0]: \"name\" must be a text"},
      {kDeviceLists, "{\"fax\": [{\"number\": 1, \"name\": \"" + longName + "\"}]}",
       "fax[0]: \"name\" is longer than 32 characters"},
      {kDeviceLists, "{\"fax\": [{\"number\": 1, \"name\": \"" + cjk31 + "\"}]}",
       "fax[0]: \"name\" takes 93 bytes as UTF-8; the device's field holds 32"},
      {kDeviceLists, "{\"email\": [{\"number\": 1, \"name\": \"a\\u0000b\"}]}",
       "email[0]: \"name\" holds a NUL character"},
      {kDeviceLists, "{\"email\": [{\"number\": 1, \"name\": \"\\u001b[2J\"}]}",
       "email[0]: \"name\" holds the control character U+001B"},
      {kDeviceLists, "{\"email\": [{\"number\": 1, \"name\": \"two\\nlines\"}]}",
       "email[0]: \"name\" holds the control character U+000A"},
      {kDeviceLists, "{\"email\": [{\"number\": 1, \"name\": \"\\u0085\"}]}",
       "email[0]: \"name\" holds the control character U+0085"},
      {kDeviceLists, "{\"email\": [{\"number\": 1, \"name\": \"\\ud800\"}]}",
       "email[0]: \"name\" holds half of a character (a lone surrogate)"},
      {kDeviceLists, "{\"subject\": \"a\\tb\"}", "subject: \"subject\" holds the control character U+0009"},
      {kDeviceLists, "{\"subject\": 1}", "subject: must be a text or null"},
      {kDeviceLists, "{\"body\": \"" + std::string(201, 'b') + "\"}", "body: \"body\" is longer than 200 characters"},
      {kDeviceLists, "{\"fax_groups\": [{\"number\": 1, \"members\": 3}]}",
       "fax_groups[0]: \"members\" must be a list of entry numbers"},
      {kDeviceLists, "{\"fax_groups\": [{\"number\": 1, \"members\": [\"3\"]}]}",
       "fax_groups[0]: \"members\" must be a list of entry numbers"},
      {kDeviceLists, "{\"fax_groups\": [{\"number\": 1, \"members\": [0]}]}",
       "fax_groups[0]: \"members\" must be a list of entry numbers"},
      {kDeviceLists, "{\"fax_groups\": [{\"number\": 1, \"members\": [3, 3]}]}",
       "fax_groups[0]: member 3 is listed twice"},
      {kDeviceLists, "{\"email_groups\": [{\"number\": 1, \"members\": [1,2,3,4,5,6,7,8,9,10,11]}]}",
       "email_groups[0]: more than 10 members"},
      {kDeviceLists, "{\"servers\": [{\"number\": 1, \"port\": 21}]}", "servers[0]: \"type\" must be from 0 to 255"},
      {kDeviceLists, "{\"servers\": [{\"number\": 1, \"type\": 256, \"port\": 21}]}",
       "servers[0]: \"type\" must be from 0 to 255"},
      {kDeviceLists, "{\"servers\": [{\"number\": 1, \"type\": 1, \"port\": 65536}]}",
       "servers[0]: \"port\" must be a whole number from 0 to 65535"},
      {kDeviceLists,
       "{\"servers\": [{\"number\": 1, \"type\": 1, \"port\": 1, \"detail1\": \"" + std::string(99, 'd') + "\"}]}",
       "servers[0]: \"detail1\" is longer than 98 characters"},
      {kDeviceLists, "{\"base\": []}", "base: must be an object of fingerprints"},
      {kDeviceLists, "{\"base\": {\"pcfax\": \"00\"}}", "base: \"pcfax\" is not a category of the device"},
      {kDeviceLists, "{\"base\": {\"fax\": \"00\"}}", "base: \"fax\" must be a fingerprint of 64 hex digits"},
      {kPcFaxLists, "{\"pcfax\": [{\"number\": 1, \"comm_mode\": 300}]}",
       "pcfax[0]: \"comm_mode\" must be from 0 to 255"},
      {kPcFaxLists, "{\"pcfax\": [{\"number\": 1, \"registered\": 1.5}]}",
       "pcfax[0]: \"registered\" must be whole seconds since 1970"},
      {kPcFaxLists, "{\"pcfax\": [{\"number\": 1, \"note\": \"" + std::string(255, 'n') + "\"}]}",
       "pcfax[0]: \"note\" is longer than 254 characters"},
      {kPcFaxLists,
       "{\"pcfax_groups\": [{\"number\": 1, \"members\": [" +
           [] {
             std::string m;
             for (int i = 1; i <= 31; ++i) m += (i > 1 ? "," : "") + std::to_string(i);
             return m;
           }() +
           "]}]}",
       "pcfax_groups[0]: more than 30 members"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    CBook book;
    Reason error;
    EXPECT_FALSE(BookFromJson(c.json, c.lists, book.h, nullptr, &error));
    EXPECT_EQ(error.text.rfind(c.message, 0), 0u) << error.text;
  }
}

// Texts that are fine: a full device field of multi-byte characters, line
// breaks where a text may hold them, a character beyond 16 bits.
TEST(BookJson, TakesTextsThatFit) {
  std::string cjk9;
  for (int i = 0; i < 9; ++i) cjk9 += "\xe4\xb8\xad";  // 27 bytes, and 4 of the emoji
  const std::string json = "{\"fax\": [{\"number\": 1, \"name\": \"" + cjk9 +
                           "\\ud83d\\ude00\"}],"
                           " \"body\": \"Hello,\\r\\n\\tthe scan.\","
                           " \"servers\": [{\"number\": 2, \"type\": 0, \"port\": 0, \"detail1\": \"" +
                           std::string(98, 'd') + "\"}]}";
  CBook book;
  Reason error;
  ASSERT_TRUE(BookFromJson(json, kDeviceLists, book.h, nullptr, &error)) << error.text;
  CBook pc;
  ASSERT_TRUE(
      BookFromJson("{\"pcfax\": [{\"number\": 1, \"note\": \"one\\ntwo\"}]}", kPcFaxLists, pc.h, nullptr, &error))
      << error.text;
}

TEST(BookJson, ChecksNumbersAndMembersAcrossTheBook) {
  struct Case {
    std::string json;
    std::string message;  // empty: accepted
  } cases[] = {
      {"{\"fax\": [{\"number\": 1}, {\"number\": 2}], \"fax_groups\": [{\"number\": 1, \"members\": [2, 1]}]}", ""},
      {"{\"fax\": [{\"number\": 4}, {\"number\": 4}]}", "fax[1]: number 4 is used twice (also by fax[0])"},
      {"{\"email_groups\": [{\"number\": 1}, {\"number\": 1}]}",
       "email_groups[1]: number 1 is used twice (also by email_groups[0])"},
      {"{\"fax\": [{\"number\": 1}], \"fax_groups\": [{\"number\": 1, \"members\": [1, 7]}]}",
       "fax_groups[0]: member 7 is no entry of \"fax\""},
      {"{\"email_groups\": [{\"number\": 2, \"members\": [1]}]}", "email_groups[0]: member 1 is no entry of \"email\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    CBook book;
    Reason error;
    JsonBook info;
    ASSERT_TRUE(BookFromJson(c.json, kDeviceLists, book.h, &info, &error)) << error.text;
    EXPECT_EQ(CheckBook(book.h, kDeviceLists, nullptr, info.lists, &error), c.message.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(error.text, c.message);
    }
  }
  // Lists that came from elsewhere are named as the device's; members may
  // name entries of another book (the file an add goes to).
  CBook groups, entries;
  Reason error;
  ASSERT_TRUE(
      BookFromJson("{\"pcfax_groups\": [{\"number\": 3, \"members\": [5]}]}", kPcFaxLists, groups.h, nullptr, &error));
  EXPECT_TRUE(CheckBook(groups.h, kPcFaxLists, nullptr, {}, &error)) << error.text;  // nothing of it from JSON
  EXPECT_FALSE(CheckBook(groups.h, kPcFaxLists, nullptr, {"pcfax"}, &error));
  EXPECT_EQ(error.text, "the device's pcfax_groups (number 3): member 5 is no entry of \"pcfax\"");
  ASSERT_TRUE(BookFromJson("{\"pcfax\": [{\"number\": 5}]}", kPcFaxLists, entries.h, nullptr, &error));
  EXPECT_TRUE(CheckBook(groups.h, kPcFaxLists, entries.h, {"pcfax_groups"}, &error)) << error.text;
}

// Server texts left out of the JSON keep the device's, so JSON written
// before they were part of it does not erase them.
TEST(BookJson, ServerTextsLeftOutComeFromTheDevice) {
  CBook device, parsed, book;
  Reason error;
  ASSERT_TRUE(
      BookFromJson("{\"servers\": [{\"number\": 2, \"type\": 1, \"port\": 21, \"name\": \"Old\", "
                   "\"detail1\": \"scans/in\", \"detail2\": \"user\", \"detail3\": \"x\", \"detail4\": \"y\"}], "
                   "\"fax\": [{\"number\": 1, \"name\": \"Lab\", \"phone\": \"1\"}]}",
                   kDeviceLists, device.h, nullptr, &error));
  JsonBook info;
  ASSERT_TRUE(
      BookFromJson("{\"servers\": [{\"number\": 2, \"type\": 3, \"name\": \"New\", \"port\": 22, "
                   "\"detail4\": \"\"}, {\"number\": 5, \"type\": 1, \"port\": 1}], "
                   "\"fax\": [{\"number\": 1}]}",
                   kDeviceLists, parsed.h, &info, &error))
      << error.text;
  // Read once: what was left out is known, and empty until filled.
  EXPECT_EQ(info.textsLeftOut.at("servers").at(0), (std::set<std::string>{"server", "detail1", "detail2", "detail3"}));
  EXPECT_EQ(info.textsLeftOut.at("servers").at(1).size(), 6u);  // every text of its entry
  EXPECT_EQ(GetText(RecordsOf(parsed.h, *FindKind("servers"))[0], *FindField(*FindKind("servers"), "detail1")), u"");
  ASSERT_TRUE(TakeLeftOutTexts(parsed.h, info, device.h, book.h));
  // Only server entries take the device's texts.
  EXPECT_EQ(GetText(RecordsOf(book.h, *FindKind("fax"))[0], *FindField(*FindKind("fax"), "name")), u"");
  const Kind& servers = *FindKind("servers");
  const std::vector<Record> records = RecordsOf(book.h, servers);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(GetText(records[0], *FindField(servers, "detail1")), u"scans/in");
  EXPECT_EQ(GetText(records[0], *FindField(servers, "detail2")), u"user");
  EXPECT_EQ(GetText(records[0], *FindField(servers, "detail4")), u"");  // given: empty
  EXPECT_EQ(GetText(records[0], *FindField(servers, "name")), u"New");
  EXPECT_EQ(GetUnsigned(records[0], *FindField(servers, "port")), 22u);
  EXPECT_EQ(GetText(records[1], *FindField(servers, "detail1")), u"");  // the device has no number 5
}

TEST(BookJson, FingerprintsFollowTheContentNotItsOrder) {
  CBook a, b, c;
  Reason error;
  ASSERT_TRUE(
      BookFromJson("{\"fax\": [{\"number\": 1, \"name\": \"A\"}, {\"number\": 2, \"name\": \"B\"}], "
                   "\"fax_groups\": [{\"number\": 1, \"members\": [1, 2]}]}",
                   kDeviceLists, a.h, nullptr, &error));
  ASSERT_TRUE(
      BookFromJson("{\"fax\": [{\"number\": 2, \"name\": \"B\"}, {\"number\": 1, \"name\": \"A\"}], "
                   "\"fax_groups\": [{\"number\": 1, \"members\": [2, 1]}]}",
                   kDeviceLists, b.h, nullptr, &error));
  ASSERT_TRUE(
      BookFromJson("{\"fax\": [{\"number\": 1, \"name\": \"A\"}, {\"number\": 2, \"name\": \"b\"}], "
                   "\"fax_groups\": [{\"number\": 1, \"members\": [1, 2]}]}",
                   kDeviceLists, c.h, nullptr, &error));
  const auto pa = Fingerprints(a.h), pb = Fingerprints(b.h), pc = Fingerprints(c.h);
  EXPECT_EQ(pa, pb);
  EXPECT_NE(pa.at("fax"), pc.at("fax"));
  EXPECT_EQ(pa.at("email"), pc.at("email"));
  EXPECT_EQ(pa.size(), 5u);
}

TEST(TerminalText, ControlCharactersAreShownEscaped) {
  struct Case {
    std::u16string in;
    std::string out;
  } cases[] = {
      {u"Plain \u00e9\u4e2d", "Plain \xc3\xa9\xe4\xb8\xad"},
      {u"\x1b[2JBoss", "\\x1b[2JBoss"},
      {u"two\nlines\r\tx", "two\\nlines\\r\\tx"},
      {u"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
      {u"c1\u009b", "c1\\u009b"},
      {u"\u202eevil", "\\u202eevil"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printable(c.in), c.out);
}

TEST(BookTable, PrintsTextsEscaped) {
  CBook book;
  Reason error;
  ASSERT_TRUE(BookFromJson("{\"pcfax\": [{\"number\": 1, \"name\": \"Lab\", \"note\": \"a\\nb\"}]}", kPcFaxLists,
                           book.h, nullptr, &error));
  // A device can hold what the JSON reader refuses; the table shows it escaped.
  Record r = NewRecord(*FindKind("fax"));
  SetUnsigned(r, *FindField(*FindKind("fax"), "number"), 1);
  SetText(r, *FindField(*FindKind("fax"), "name"), u"\x1b]0;pwned\x07");
  ASSERT_EQ(AddRecord(book.h, *FindKind("fax"), r), 0u);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  PrintBookTable(book.h, out);
  PrintPcFaxTable(book.h, out);
  std::rewind(out);
  std::string text;
  for (int ch; (ch = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(ch));
  std::fclose(out);
  EXPECT_NE(text.find("\\x1b]0;pwned\\x07"), std::string::npos) << text;
  EXPECT_NE(text.find("a\\nb"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace cli
