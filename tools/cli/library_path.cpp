/*
 * Asks the library for a path twice, first without a buffer to learn the length and then with one
 * to fill, and returns an empty string when either call answers otherwise than expected.
 */
#include "library_path.h"

#include <vector>

#include "file_io.h"
#include "trellis/companion.h"

namespace cli {

std::string LibraryPath(uint32_t which) {
  int32_t length = 0;
  if (Trellis_GetPath(which, nullptr, 0, &length) != TRELLIS_E_BUFFER || length <= 0) return {};
  std::vector<char16_t> buffer(static_cast<size_t>(length) + 1);
  if (Trellis_GetPath(which, buffer.data(), static_cast<int32_t>(buffer.size()), &length) != 0) return {};
  return ToUtf8(std::u16string(buffer.data(), static_cast<size_t>(length)));
}

}  // namespace cli
