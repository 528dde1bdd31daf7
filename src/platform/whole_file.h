// Files read whole, and the size limits of files read from outside. Each
// kind of file has a size beyond which it is not a file of that kind; its
// reader looks at the size before it reads anything, so that a huge file,
// or a device or pipe given by mistake, costs neither memory nor time, and
// the refusal says why.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file.h"

namespace platform {

// 0 when the open `file` is at most `limit` bytes long. Otherwise
// kErrorFileTooLarge (or the code of a size query that failed): `file` is
// aborted and `error`, when given, filled with the code and the file's path.
uint32_t RefuseLargerThan(CFile& file, uint64_t limit, CFileException* error);

// The bytes of the regular file at `path`, opened for reading and shared
// with everyone (a program writing it is not disturbed), read in pieces
// (read_pieces.h). Returns 0, the Windows code of the open or the read (2
// missing, 5 a folder or access denied, ...), kErrorInvalidData for what is
// no regular file (a pipe or a device: nothing is read), or
// kErrorFileTooLarge for a file larger than `limit`, by its size before the
// first read or by what it gave while it was read (it grew); `bytes` is then
// empty. Fills `error` (with the path) when one is given. Running out of
// memory raises std::bad_alloc, the file closed.
uint32_t ReadWholeFile(const std::string& path, size_t limit, std::string* bytes, CFileException* error = nullptr);

// "larger than 16 MiB" for a limit of 16 << 20: the words a message about
// a refused file uses.
std::string SizeLimitText(uint64_t limit);

}  // namespace platform
