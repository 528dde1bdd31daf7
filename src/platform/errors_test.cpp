#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

TEST(WinErrorFromErrno, MapsErrnoToWindowsCodes) {
  const struct {
    int err;
    uint32_t win;
  } cases[] = {
      {0, 0},       {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4},   {ENFILE, 4},   {EACCES, 5},         {EPERM, 5},
      {EROFS, 5},   {EISDIR, 5}, {EEXIST, 80}, {ENOSPC, 112}, {EDQUOT, 112}, {ENAMETOOLONG, 206}, {EIO, 31},
      {EINVAL, 31}, {EBADF, 31}, {ELOOP, 31},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WinErrorFromErrno(c.err), c.win) << "errno " << c.err;
  }
}

TEST(FileCauseFromWinError, FollowsMfc) {
  const struct {
    uint32_t win;
    FileCause cause;
  } cases[] = {
      {0, FileCause::none},
      {2, FileCause::fileNotFound},
      {3, FileCause::badPath},
      {4, FileCause::tooManyOpenFiles},
      {5, FileCause::accessDenied},
      {6, FileCause::fileNotFound},
      {31, FileCause::generic},
      {32, FileCause::sharingViolation},
      {33, FileCause::lockViolation},
      {38, FileCause::endOfFile},
      {80, FileCause::generic},
      {87, FileCause::generic},
      {112, FileCause::diskFull},
      {131, FileCause::badSeek},
      {145, FileCause::removeCurrentDir},
      {158, FileCause::generic},
      {206, FileCause::badPath},
      {0x20000008, FileCause::generic},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileCauseFromWinError(c.win), c.cause) << "code " << c.win;
  }
}

}  // namespace
}  // namespace platform
