// The folded sort keys order texts exactly as CompareNoCaseAscii does,
// including texts that end at a NUL, fill their whole field, hold code
// units with a zero byte, or differ only in ASCII case.
#include "trellis/import/folded_sort_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "trellis/import/record_list.h"

namespace trellis {
namespace {

TEST(FoldedSortKeysTest, OrderAsTheCaseBlindComparison) {
  // Units chosen to meet every edge: ASCII letters of both cases and the
  // characters around them, units with a zero high or low byte, the highest
  // unit, and NUL, which ends a text.
  const char16_t kUnits[] = {u'a', u'A', u'b',   u'B',   u'z',   u'Z',   u'@',   u'[',   u'_', u'`',
                             u'{', u'0', 0x0001, 0x0100, 0x00E9, 0x00C9, 0xFFFF, 0xD800, 0};
  std::mt19937 rng(27);
  std::vector<std::vector<char16_t>> fields;
  for (int i = 0; i < 600; ++i) {
    const size_t width = 1 + rng() % 12;  // the field's size in units
    std::vector<char16_t> field(width, 0);
    const size_t used = rng() % (width + 1);
    // Mostly short alphabets, so that many texts share long beginnings.
    const size_t alphabet = (i % 3 == 0) ? std::size(kUnits) : 4;
    for (size_t k = 0; k < used; ++k) field[k] = kUnits[rng() % alphabet];
    fields.push_back(field);
  }
  fields.push_back({u'a', u'b', 0, u'z'});  // what follows a NUL does not count
  fields.push_back({u'A', u'B'});
  fields.push_back({});
  const auto text = [&](size_t i) {
    return TextField{reinterpret_cast<const unsigned char*>(fields[i].data()), fields[i].size()};
  };
  CFoldedSortKeys keys;
  keys.Reserve(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) keys.Add(text(i));
  ASSERT_EQ(keys.Count(), fields.size());
  int mismatches = 0;
  for (size_t a = 0; a < fields.size(); ++a) {
    for (size_t b = 0; b < fields.size(); ++b) {
      const int expected = CompareNoCaseAscii(text(a), text(b));
      if (keys.Compare(a, b) != expected && ++mismatches <= 5) {
        ADD_FAILURE() << "texts " << a << " and " << b << ": " << keys.Compare(a, b) << " instead of " << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  const size_t n = fields.size();
  EXPECT_EQ(keys.Compare(n - 3, n - 2), 0);
  EXPECT_EQ(keys.Compare(n - 1, n - 2), -1);
}

}  // namespace
}  // namespace trellis
