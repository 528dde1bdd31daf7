// When two entries are the same for an import that adds to a list: the
// same name and the same number or address, however they are written. And
// the entry numbers new entries take in a list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A name without case and the blanks around it.
std::u16string ComparableName(std::u16string_view name);
// A fax number without the spaces, dots, dashes and brackets people write
// between its digits: "(030) 123-45" and "030.12345" are one number.
std::u16string ComparableNumber(std::u16string_view number);
// An e-mail address without case and the blanks around it.
std::u16string ComparableAddress(std::u16string_view address);

struct EntryKey {
  std::u16string name;   // comparable
  std::u16string value;  // comparable number or address
  bool operator<(const EntryKey& o) const { return name != o.name ? name < o.name : value < o.value; }
};

// Of `added`, in its order, the indexes of the entries whose key stands in
// `present` or earlier in `added`.
std::vector<size_t> RepeatedEntries(const std::vector<EntryKey>& present, const std::vector<EntryKey>& added);

// The smallest numbers from 1 to `highest` that `used` does not hold, in
// ascending order, at most `count` of them.
std::vector<uint16_t> FreeNumbers(const std::set<uint16_t>& used, uint32_t highest, size_t count);

}  // namespace cli
