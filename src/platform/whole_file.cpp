#include "platform/whole_file.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/errors.h"
#include "platform/file.h"

namespace platform {

uint32_t ReadWholeFile(const std::string& path, size_t maxBytes, std::string* bytes) {
  bytes->clear();
  CFile file;
  if (const uint32_t rc = file.Open(path, Access::read, Share::denyNone, Disposition::openExisting)) return rc;
  struct stat st {};
  if (::fstat(file.Descriptor(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maxBytes) {
    return kErrorInvalidData;
  }
  try {
    // One byte more than allowed tells a file that grew past the limit.
    bytes->resize(static_cast<size_t>(st.st_size) < maxBytes ? static_cast<size_t>(st.st_size) + 1 : maxBytes + 1);
    size_t got = 0;
    for (;;) {
      if (got == bytes->size()) {
        if (got > maxBytes) break;
        bytes->resize(std::min(maxBytes + 1, got * 2 + 1));
      }
      const size_t n = file.Read(bytes->data() + got, bytes->size() - got);
      if (n == 0) break;
      got += n;
    }
    if (got > maxBytes) {
      bytes->clear();
      return kErrorInvalidData;
    }
    bytes->resize(got);
  } catch (const CFileException& e) {
    bytes->clear();
    return e.m_lOsError != 0 ? e.m_lOsError : kErrorGenFailure;
  }
  return 0;
}

}  // namespace platform
