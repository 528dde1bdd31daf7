// The search for a text's end in the address book file's units, and the
// copy that goes with it: every length around the eight- and thirty-two-
// unit steps, the end at every place or nowhere, and nothing written at or
// beyond the units searched.
#include "trellis/addrfile/unit_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace trellis::gad {
namespace {

constexpr char16_t kEnd = 0x0003;
constexpr unsigned char kGuard = 0xA5;

TEST(UnitScanTest, CopyUpToTheEndFindsAndCopiesWhatTheSearchFinds) {
  for (size_t count = 0; count <= 80; ++count) {
    // `hit` == count: no end among the units.
    for (size_t hit = 0; hit <= count; ++hit) {
      std::vector<char16_t> units(count + 8, kEnd);  // an end just beyond `count` is not looked at
      for (size_t i = 0; i < count; ++i) units[i] = static_cast<char16_t>(u'A' + i % 26);
      if (hit < count) units[hit] = kEnd;
      if (hit + 3 < count) units[hit + 3] = kEnd;  // a later end changes nothing
      std::vector<unsigned char> out(2 * count + 32, kGuard);
      const size_t found = CopyUpToFirstOf<kEnd>(units.data(), count, out.data());
      ASSERT_EQ(found, hit) << "count " << count;
      EXPECT_EQ(FindFirstOf<kEnd>(units.data(), count), hit) << "count " << count;
      EXPECT_EQ(std::memcmp(out.data(), units.data(), 2 * hit), 0) << "count " << count << ", end at " << hit;
      for (size_t b = 2 * count; b < out.size(); ++b) {
        ASSERT_EQ(out[b], kGuard) << "count " << count << ", end at " << hit << ": byte " << b << " written";
      }
    }
  }
}

TEST(UnitScanTest, AnyOfSeveralUnitsEndsTheSearch) {
  std::vector<char16_t> units(40, u'x');
  units[21] = 0x0004;
  units[30] = 0x0000;
  EXPECT_EQ((FindFirstOf<0x0000, kEnd, 0x0004>(units.data(), units.size())), 21u);
  EXPECT_EQ((FindFirstOf<0x0000, kEnd>(units.data(), units.size())), 30u);
  EXPECT_EQ((FindFirstOf<kEnd>(units.data(), units.size())), units.size());
}

}  // namespace
}  // namespace trellis::gad
