#include "platform/text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(Utf16ToUtf8, ConvertsAndReplacesLoneSurrogates) {
  const struct {
    std::u16string in;
    std::string out;
  } cases[] = {
      // Adjacent literals end a hex escape; the formatter would give each a line.
      // clang-format off
      {u"", ""},
      {u"ASCII text", "ASCII text"},
      {u"M\u00fcller \u20ac", "M\xC3\xBCller \xE2\x82\xAC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},                       // surrogate pair
      {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {std::u16string{0xD83D}, "\xEF\xBF\xBD"},                 // high surrogate at the end
      {std::u16string{0xD83D, u'a'}, "\xEF\xBF\xBD" "a"},       // high without low
      {std::u16string{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // low first
      {std::u16string{u'a', 0, u'b'}, std::string("a\0b", 3)},  // NUL is a character
      // clang-format on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.in), c.out);
  }
}

TEST(Utf8ToUtf16, ConvertsAndReplacesInvalidSequences) {
  const std::u16string r(1, 0xFFFD);
  const struct {
    std::string in;
    std::u16string out;
  } cases[] = {
      // Adjacent literals end a hex escape; the formatter would give each a line.
      // clang-format off
      {"", u""},
      {"plain", u"plain"},
      {"M\xC3\xBCller \xE2\x82\xAC", u"M\u00fcller \u20ac"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"\x80", r},                                // lone continuation byte
      {"\xC3", r},                                // cut off at the end
      {"\xC3" "A", r + u"A"},
      {"\xC0\xAF", r + r},                        // overlong '/'
      {"\xE0\x80\xAF", r + r + r},                // overlong, three bytes
      {"\xED\xA0\x80", r + r + r},                // an encoded surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},        // above U+10FFFF
      {"\xF5\x80", r + r},
      {"\xE2\x82", r},                            // one maximal subpart, one U+FFFD
      {"\xE2\x82" "x\xE2\x82\xAC", r + u"x\u20ac"},
      {"\xF0\x9F\x98", r},
      {"\xFF\xFE", r + r},
      // clang-format on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.in), c.out) << ::testing::PrintToString(c.in);
  }
}

TEST(Utf8ToUtf16, RoundTripsEveryScalarValue) {
  std::u16string all;
  for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (cp < 0x10000) {
      all.push_back(static_cast<char16_t>(cp));
    } else {
      all.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      all.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(all)), all);
}

// A text cut to a field's width: the first units of the whole conversion,
// whatever the bound, also inside a pair, a broken sequence or a run of
// ASCII read eight bytes at a time.
TEST(Utf8ToUtf16Prefix, IsThePrefixOfTheWholeConversion) {
  const std::string text =
      "Jo\xC3\xABl M\xC3\xBCller-L\xC3\xBC"
      "denscheid \xF0\x9F\x98\x80\xE2\x82 and ASCII after it \xF0\x9F";
  const std::u16string whole = Utf8ToUtf16(text);
  for (size_t bound = 0; bound <= whole.size() + 2; ++bound) {
    std::u16string prefix(bound, u'#');
    const size_t n = Utf8ToUtf16Prefix(text, prefix.data(), bound);
    ASSERT_EQ(prefix.substr(0, n), whole.substr(0, std::min(bound, whole.size()))) << bound;
    // Nothing beyond what it wrote.
    ASSERT_EQ(prefix.substr(n), std::u16string(bound - n, u'#')) << bound;
  }
  std::u16string appended = u"before ";
  AppendUtf8ToUtf16(text, appended);
  EXPECT_EQ(appended, u"before " + whole);
}

TEST(Utf16Length, StopsAtNulOrBound) {
  const char16_t text[] = u"abc";
  EXPECT_EQ(Utf16Length(text), 3u);
  EXPECT_EQ(Utf16Length(text, 2), 2u);
  EXPECT_EQ(Utf16Length(text, 10), 3u);
  EXPECT_EQ(Utf16Length(nullptr), 0u);
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* var : kVars) {
      const char* v = getenv(var);
      m_saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(var);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < m_saved.size(); ++i) {
      if (m_saved[i]) {
        setenv(kVars[i], m_saved[i]->c_str(), 1);
      } else {
        unsetenv(kVars[i]);
      }
    }
  }
  static constexpr const char* kVars[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::vector<std::optional<std::string>> m_saved;
};

TEST_F(LocaleEnvTest, CodePageNameComesFromTheLocaleVariables) {
  EXPECT_EQ(AnsiCodePageName(), "UTF-8");  // nothing set
  const struct {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    const char* expected;
  } cases[] = {
      {nullptr, nullptr, "de_DE.ISO-8859-1", "ISO-8859-1"},
      {nullptr, nullptr, "de_DE.ISO-8859-15@euro", "ISO-8859-15"},
      {nullptr, nullptr, "en_US.utf8", "UTF-8"},
      {nullptr, nullptr, "C", "UTF-8"},
      {nullptr, nullptr, "POSIX", "UTF-8"},
      {nullptr, "ru_RU.KOI8-R", "de_DE.ISO-8859-1", "KOI8-R"},         // LC_CTYPE before LANG
      {"ja_JP.EUC-JP", "ru_RU.KOI8-R", "de_DE.ISO-8859-1", "EUC-JP"},  // LC_ALL first
      {"", "", "pl_PL.ISO-8859-2", "ISO-8859-2"},                      // empty means unset
      {nullptr, nullptr, "xx_YY", "UTF-8"},                            // unknown locale, no charset
  };
  for (const auto& c : cases) {
    const char* values[] = {c.lcAll, c.lcCtype, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        setenv(kVars[i], values[i], 1);
      } else {
        unsetenv(kVars[i]);
      }
    }
    EXPECT_EQ(AnsiCodePageName(), c.expected) << c.lang;
  }
}

TEST_F(LocaleEnvTest, Latin1ConvertsBothWays) {
  setenv("LANG", "de_DE.ISO-8859-1", 1);
  EXPECT_EQ(AnsiToUtf16("M\xFCller \xE4\xF6\xDF"), u"M\u00fcller \u00e4\u00f6\u00df");
  EXPECT_EQ(AnsiToUtf16("plain ascii"), u"plain ascii");
  EXPECT_EQ(Utf16ToAnsi(u"M\u00fcller"), "M\xFCller");
  EXPECT_EQ(Utf16ToAnsi(u"plain ascii"), "plain ascii");
  // Characters Latin-1 cannot hold become '?', a surrogate pair only one.
  EXPECT_EQ(Utf16ToAnsi(u"1 \u20ac = \u0444"), "1 ? = ?");
  EXPECT_EQ(Utf16ToAnsi(u"a\U0001F600b"), "a?b");
  EXPECT_EQ(Utf16ToAnsi(std::u16string{u'a', 0xD83D, u'b'}), "a?b");
}

TEST_F(LocaleEnvTest, InvalidBytesBecomeReplacementCharacters) {
  setenv("LC_ALL", "en_US.CP1252", 1);
  // 0x81 has no character in code page 1252. Adjacent literals end a hex
  // escape; the formatter would give each a line.
  // clang-format off
  EXPECT_EQ(AnsiToUtf16("a\x81" "b\x80"), u"a\uFFFDb\u20ac");
  // clang-format on
  setenv("LC_ALL", "ja_JP.EUC-JP", 1);
  EXPECT_EQ(AnsiToUtf16("\xC6\xFC\xCB\xDC"), u"\u65e5\u672c");
  EXPECT_EQ(AnsiToUtf16("x\xC6"), u"x\uFFFD");  // cut off inside a character
  EXPECT_EQ(Utf16ToAnsi(u"\u65e5\u672c"), "\xC6\xFC\xCB\xDC");
}

TEST_F(LocaleEnvTest, Utf8LocaleUsesUtf8) {
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(AnsiToUtf16("M\xC3\xBCller \xFF"), u"M\u00fcller \uFFFD");
  EXPECT_EQ(Utf16ToAnsi(u"M\u00fcller \U0001F600"), "M\xC3\xBCller \xF0\x9F\x98\x80");
}

TEST_F(LocaleEnvTest, StatefulCharsetEndsInItsInitialState) {
  setenv("LANG", "ja_JP.ISO-2022-JP", 1);
  const std::string bytes = Utf16ToAnsi(u"\u65e5\u20ac");  // the euro sign has no place there
  EXPECT_EQ(bytes, "\x1B$BF|\x1B(B?");
  EXPECT_EQ(AnsiToUtf16(bytes), u"\u65e5?");
}

TEST_F(LocaleEnvTest, UnknownCharsetFallsBackToUtf8) {
  setenv("LANG", "xx_XX.NO-SUCH-CHARSET", 1);
  EXPECT_EQ(AnsiCodePageName(), "NO-SUCH-CHARSET");
  EXPECT_EQ(AnsiToUtf16("\xC3\xBC"), u"\u00fc");
  EXPECT_EQ(Utf16ToAnsi(u"\u00fc"), "\xC3\xBC");
}

TEST(CharsetToUtf16, AMarkedTextReadsByItsOwnMarkWhateverWasReadBefore) {
  using namespace std::string_literals;
  // Texts in UTF-16 and UTF-32 marked big-endian, little-endian and not at
  // all, each read after every other: a converter kept from the text before
  // must not lend it that text's byte order.
  const struct {
    const char* charset;
    std::string marked[3];
  } cases[] = {
      {"UTF-16", {"\xFE\xFF\x00\x41\x00\xE9"s, "\xFF\xFE\x41\x00\xE9\x00"s, "\x00\x41\x00\xE9"s}},
      {"UTF-32",
       {"\x00\x00\xFE\xFF\x00\x00\x00\x41\x00\x00\x00\xE9"s, "\xFF\xFE\x00\x00\x41\x00\x00\x00\xE9\x00\x00\x00"s,
        "\x00\x00\x00\x41\x00\x00\x00\xE9"s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charset);
    EXPECT_EQ(CharsetToUtf16(c.marked[0], c.charset), u"A\u00e9");
    EXPECT_EQ(CharsetToUtf16(c.marked[1], c.charset), u"A\u00e9");
    // Unmarked: as a converter of its own reads it, whatever came before.
    const std::u16string unmarked = CharsetToUtf16(c.marked[2], c.charset);
    for (const std::string& before : c.marked) {
      for (const std::string& text : c.marked) {
        (void)CharsetToUtf16(before, c.charset);
        EXPECT_EQ(CharsetToUtf16(text, c.charset), &text == &c.marked[2] ? unmarked : u"A\u00e9");
      }
    }
  }
}

// The decoder of a text that comes in pieces: any cut gives what one call
// over the whole gives, and what is cut inside a character waits.
TEST(CCharsetDecoderTest, PiecesGiveWhatTheWholeGives) {
  const struct {
    const char* charset;
    std::string bytes;
  } cases[] = {
      {"EUC-JP", "\xC6\xFC\xCB\xDC,x\xC6"},
      {"ISO-2022-JP", "a\x1B$BF|\x1B(B,b\x1B$BF"},
      {"GB18030", "\x94\x39\xFC\x36\x81\x30\xFF"},
      {"windows-1252",
       "a\x81"
       "b\x80"},
      // Holds a letter back to join it with a combining mark that may follow.
      {"CP1258",
       "\xFEL~\xA4W,a\xCC"
       "b"},
  };
  for (const auto& c : cases) {
    const std::u16string whole = CharsetToUtf16(c.bytes, c.charset);
    for (size_t cut = 0; cut <= c.bytes.size(); ++cut) {
      CCharsetDecoder decoder(c.charset);
      ASSERT_TRUE(decoder.IsKnown());
      std::u16string out;
      const std::string first = c.bytes.substr(0, cut);
      const size_t used = decoder.Decode(first, false, out);
      ASSERT_LE(used, first.size());
      decoder.Decode(first.substr(used) + c.bytes.substr(cut), true, out);
      ASSERT_EQ(out, whole) << c.charset << " cut at " << cut;
    }
  }
  EXPECT_FALSE(CCharsetDecoder("no-such-charset").IsKnown());
}

TEST_F(LocaleEnvTest, ThreadsConvertAtTheSameTime) {
  setenv("LANG", "de_DE.ISO-8859-1", 1);
  std::string line;
  std::u16string expected;
  for (int i = 0; i < 200; ++i) {
    // Adjacent literals end a hex escape; the formatter would give each a line.
    // clang-format off
    line += "Stra\xDF" "e;";
    // clang-format on
    expected += u"Stra\u00dfe;";
  }
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        if (AnsiToUtf16(line) != expected || Utf16ToAnsi(expected) != line) ++failures[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int f : failures) EXPECT_EQ(f, 0);
}

}  // namespace
}  // namespace platform
