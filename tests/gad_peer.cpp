// The other process of the address book file tests. It speaks in lines on
// standard output so the test knows when it holds a lock or has written:
//
//   gad_peer lock <path>        take a lock handle, print "locked" (or
//                               "failed"), release it when a line arrives on
//                               standard input, print "unlocked"
//   gad_peer write-loop <path>  write books A and B in turn until killed,
//                               printing "writing" after the first
//   gad_peer disk-full <dir>    (in a mount namespace of its own) put a tiny
//                               file system on <dir>, write a small book, then
//                               one too big for it, and report what the file
//                               holds: "no-mount" when mounting is not allowed
#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <cstring>
#include <string>

#include "gad_books.h"
#include "trellis/trellis.h"

namespace {

std::u16string Wide(const char* path) {
  std::u16string out;
  for (const char* p = path; *p; ++p) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
  return out;
}

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

int HoldLock(const std::u16string& path) {
  void* lock = AbifGADFile_Lock(path.c_str());
  Say(lock ? "locked" : "failed");
  if (!lock) return 1;
  char line[64];
  if (std::fgets(line, sizeof line, stdin) == nullptr) return 0;  // killed with the lock held
  AbifGADFile_Unlock(lock);
  Say("unlocked");
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
  }
  return 0;
}

int WriteLoop(const std::u16string& path) {
  void* books[] = {gadbooks::MakeBook(gadbooks::kBookA), gadbooks::MakeBook(gadbooks::kBookB)};
  for (unsigned long n = 0;; ++n) {
    const uint32_t rc = AbifGADFile_Write(path.c_str(), books[n % 2], 0);
    if (rc != 0) {
      std::printf("error %u\n", rc);
      std::fflush(stdout);
      return 1;
    }
    if (n == 0) Say("writing");
  }
}

int DiskFull(const char* folder) {
  if (::mount("tmpfs", folder, "tmpfs", 0, "size=96k") != 0) {
    Say("no-mount");
    return 0;
  }
  const std::u16string path = Wide((std::string(folder) + "/book.gad").c_str());
  void* small = gadbooks::MakeBook(gadbooks::kBookSmall);
  void* big = gadbooks::MakeBook(gadbooks::kBookA);
  void* read = ABIFData_Create();
  std::printf("small %u\n", AbifGADFile_Write(path.c_str(), small, 0));
  std::printf("big %u\n", AbifGADFile_Write(path.c_str(), big, 0));
  const uint32_t rc = AbifGADFile_Read(path.c_str(), read, 0);
  std::printf("read %u %s\n", rc, gadbooks::Holds(read, gadbooks::kBookSmall) ? "small" : "other");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  std::printf("files %d\n", files);
  std::fflush(stdout);
  ABIFData_Delete(small);
  ABIFData_Delete(big);
  ABIFData_Delete(read);
  ::umount(folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::u16string path = Wide(argv[2]);
  if (std::strcmp(argv[1], "lock") == 0) return HoldLock(path);
  if (std::strcmp(argv[1], "write-loop") == 0) return WriteLoop(path);
  if (std::strcmp(argv[1], "disk-full") == 0) return DiskFull(argv[2]);
  return 2;
}
