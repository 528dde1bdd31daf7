#include "entry_keys.h"

#include <QString>
#include <algorithm>

#include "platform/qt_text.h"

namespace cli {

namespace {

std::u16string Folded(std::u16string_view text) {
  return platform::ToQString(text).trimmed().toCaseFolded().toStdU16String();
}

}  // namespace

std::u16string ComparableName(std::u16string_view name) { return Folded(name); }

std::u16string ComparableAddress(std::u16string_view address) { return Folded(address); }

std::u16string ComparableNumber(std::u16string_view number) {
  std::u16string digits;
  for (char16_t c : number) {
    if (std::u16string_view(u" \t.-()[]").find(c) == std::u16string_view::npos) digits.push_back(c);
  }
  return digits;
}

std::vector<size_t> RepeatedEntries(const std::vector<EntryKey>& present, const std::vector<EntryKey>& added) {
  std::set<EntryKey> seen(present.begin(), present.end());
  std::vector<size_t> repeated;
  for (size_t i = 0; i < added.size(); ++i) {
    if (!seen.insert(added[i]).second) repeated.push_back(i);
  }
  return repeated;
}

std::vector<uint16_t> FreeNumbers(const std::set<uint16_t>& used, uint32_t highest, size_t count) {
  std::vector<uint16_t> free;
  const uint32_t top = std::min<uint32_t>(highest, 65535);
  for (uint32_t n = 1; n <= top && free.size() < count; ++n) {
    if (used.count(static_cast<uint16_t>(n)) == 0) free.push_back(static_cast<uint16_t>(n));
  }
  return free;
}

}  // namespace cli
