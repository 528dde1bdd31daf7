#include "trellis/protocol/device_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace trellis {
namespace {

TEST(DeviceTextTest, CutKeepsWholeCharactersOnly) {
  EXPECT_EQ(CutUtf8(u"abc", 3), "abc");
  EXPECT_EQ(CutUtf8(u"abc", 2), "ab");
  EXPECT_EQ(CutUtf8(u"a\u20AC", 3), "a");  // euro needs 3 bytes, 2 are left
  EXPECT_EQ(CutUtf8(u"a\u20AC", 4), "a\xE2\x82\xAC");
  EXPECT_EQ(CutUtf8(u"\U0001F600x", 3), "");  // a four-byte character is never split
  EXPECT_EQ(CutUtf8(u"\U0001F600x", 4), "\xF0\x9F\x98\x80");
  EXPECT_EQ(CutUtf8(u"", 0), "");
}

TEST(DeviceTextTest, PutPadsWithNulAndMayFillTheFieldWhenAllowed) {
  uint8_t field[6];
  std::memset(field, 0xEE, sizeof field);
  PutDeviceText(field, 6, 5, u"abcdefgh");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 6), std::string("abcde\0", 6));
  PutDeviceText(field, 6, 6, u"abcdefgh");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 6), "abcdef");
  PutDeviceText(field, 6, 5, u"x");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 6), std::string("x\0\0\0\0\0", 6));
}

struct Field4 {
  unsigned char bytes[8];
  MutableTextField Text() { return MutableTextField{bytes, 4}; }
  std::u16string Units() const {
    std::u16string s(4, u'\0');
    std::memcpy(s.data(), bytes, 8);
    return s;
  }
};

TEST(DeviceTextTest, GetReadsUpToNulOrFieldEndAndFitsTheRecordField) {
  Field4 out;
  GetDeviceText(reinterpret_cast<const uint8_t*>("ab\0zz"), 5, out.Text());
  EXPECT_EQ(out.Units(), std::u16string(u"ab\0\0", 4));
  // No NUL in the device field: the whole field is the text, and it may fill
  // the record's field completely.
  GetDeviceText(reinterpret_cast<const uint8_t*>("wxyz"), 4, out.Text());
  EXPECT_EQ(out.Units(), u"wxyz");
  GetDeviceText(reinterpret_cast<const uint8_t*>("vwxyz"), 5, out.Text());
  EXPECT_EQ(out.Units(), u"vwxy");
  // A surrogate pair that would be split is dropped whole.
  GetDeviceText(reinterpret_cast<const uint8_t*>("abc\xF0\x9F\x98\x80"), 7, out.Text());
  EXPECT_EQ(out.Units(), std::u16string(u"abc\0", 4));
  // Bytes that are not UTF-8 become U+FFFD.
  GetDeviceText(reinterpret_cast<const uint8_t*>("a\xFF"), 2, out.Text());
  EXPECT_EQ(out.Units(), std::u16string(u"a\uFFFD\0\0", 4));
}

}  // namespace
}  // namespace trellis
