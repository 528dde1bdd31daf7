/*
 * Reads a regular file whole under a size limit. ReadWholeFile opens the file, checks its kind and
 * size on the open handle, then reads pieces until one comes back empty. Every failure after the
 * open goes through Fail, which aborts the file and reports the error.
 */
#include "platform/whole_file.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/errors.h"
#include "platform/file_internal.h"
#include "platform/read_pieces.h"

namespace platform {

namespace {

constexpr size_t kUsualPiece = size_t{64} * 1024;

// A zero code becomes kErrorGenFailure, because callers take 0 for success.
uint32_t Fail(CFile& file, const CFileException& e, CFileException* error) {
  file.Abort();
  if (error != nullptr) *error = e;
  return e.m_lOsError != 0 ? e.m_lOsError : kErrorGenFailure;
}

}  // namespace

uint32_t RefuseLargerThan(CFile& file, uint64_t limit, CFileException* error) {
  try {
    if (file.GetLength() <= limit) return 0;
  } catch (const CFileException& e) {
    return Fail(file, e, error);
  }
  return Fail(file, detail::MakeException(kErrorFileTooLarge, file.GetFilePath()), error);
}

uint32_t ReadWholeFile(const std::string& path, size_t limit, std::string* bytes, CFileException* error) {
  bytes->clear();
  CFile file;
  if (const uint32_t rc = file.Open(path, Access::read, Share::denyNone, Disposition::openExisting, error)) return rc;
  struct stat st {};
  if (::fstat(file.Descriptor(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return Fail(file, detail::MakeException(kErrorInvalidData, path), error);
  }
  if (const uint32_t rc = RefuseLargerThan(file, limit, error)) return rc;
  try {
    // Room for what the size says; a file that grows meanwhile is read on
    // up to the limit, and a byte beyond it tells that it went past.
    bytes->reserve(static_cast<size_t>(st.st_size));
    const size_t piece = ReadPieceBytes(kUsualPiece);
    for (;;) {
      const size_t have = bytes->size();
      const size_t room = limit - have;
      // The extra byte exposes a file that grew: with limit 12 and nothing read yet, 13 bytes are
      // requested. The loop leaves once the size passes the limit, so limit - have cannot wrap.
      const size_t want = room >= piece ? piece : room + 1;
      bytes->resize(have + want);
      const size_t got = file.Read(bytes->data() + have, want);
      bytes->resize(have + got);
      if (bytes->size() > limit) {
        bytes->clear();
        bytes->shrink_to_fit();
        return Fail(file, detail::MakeException(kErrorFileTooLarge, path), error);
      }
      if (got == 0) break;
    }
    file.Close();
  } catch (const CFileException& e) {
    bytes->clear();
    return Fail(file, e, error);
  }
  return 0;
}

std::string SizeLimitText(uint64_t limit) {
  // Only exact multiples move up a unit, so nothing is rounded: 1572864 bytes gives 1536 KiB, not
  // 1 MiB.
  if (limit >= (uint64_t{1} << 20) && limit % (uint64_t{1} << 20) == 0) {
    return "larger than " + std::to_string(limit >> 20) + " MiB";
  }
  if (limit >= 1024 && limit % 1024 == 0) return "larger than " + std::to_string(limit >> 10) + " KiB";
  return "larger than " + std::to_string(limit) + " bytes";
}

}  // namespace platform
