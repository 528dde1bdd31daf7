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
//   gad_peer lock-during-write <path>
//                               take a lock handle while book B is written
//                               over the file between the lock's open and
//                               its hold (as another writer's replacement
//                               lands there); then as "lock"
//   gad_peer add <path> <n>     add entry "Peer <n>", trying again while the
//                               file is held by others; prints "add <result>"
//   gad_peer update <path> <n>  read the file and update it with entry
//                               "Peer <n>" added, refusing to overwrite a
//                               file changed since the read, and trying again
//                               (read and update) while the file is held or
//                               changed; prints "update <result>"
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "gad_books.h"
#include "platform/file.h"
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

// Another writer replaces the file right after the lock's open reached it,
// once, and from inside the open (the platform layer's test hook).
std::u16string g_lockPath;
bool g_replaced = false;

void WriteBookBUnderTheOpen(const std::string&) {
  if (g_replaced) return;
  g_replaced = true;  // before the write: its own opens pass through here too
  void* b = gadbooks::MakeBook(gadbooks::kBookB);
  if (AbifGADFile_Write(g_lockPath.c_str(), b, 0) != 0) Say("write failed");
  ABIFData_Delete(b);
}

int LockDuringWrite(const std::u16string& path) {
  g_lockPath = path;
  platform::SetAfterOpenHookForTesting(&WriteBookBUnderTheOpen);
  return HoldLock(path);
}

// The one-entry book of peer `n`; its number collides with the file's.
void* PeerBook(const char* n) {
  void* book = ABIFData_Create();
  CAbifMyFaxData e = gadbooks::EntryOf(7, 0);
  gadbooks::PutText(e.szName, 33, std::string("Peer ") + n);
  gadbooks::PutText(e.szPhoneNumber, 51, n);
  ABIFData_Add_MyFax(book, 1, &e);
  return book;
}

// Whether to try again: the file is held by another writer, or changed
// since it was read. Others finish within moments; a minute is a failure.
bool TryAgain(uint32_t rc, std::chrono::steady_clock::time_point start) {
  return (rc == 32 || rc == ABIF_E_CANCELED) && std::chrono::steady_clock::now() - start < std::chrono::minutes(1);
}

int Add(const std::u16string& path, const char* n) {
  void* book = PeerBook(n);
  const auto start = std::chrono::steady_clock::now();
  uint32_t rc;
  do {
    rc = AbifGADFile_Add(path.c_str(), book, 0);
  } while (TryAgain(rc, start));
  std::printf("add %u\n", rc);
  ABIFData_Delete(book);
  return 0;
}

int Update(const std::u16string& path, const char* n) {
  void* adding = PeerBook(n);
  const auto start = std::chrono::steady_clock::now();
  uint32_t rc;
  do {
    void* base = ABIFData_Create();
    void* next = ABIFData_Create();
    void* result = ABIFData_Create();
    rc = AbifGADFile_Read(path.c_str(), base, 0);
    if (rc == 0) {
      // The new book: what was read, and this peer's entry under a number
      // above every number in it.
      uint16_t highest = 0;
      for (uint32_t i = 0; i < ABIFData_GetCount_MyFax(base); ++i) {
        CAbifMyFaxData e;
        ABIFData_GetAt_MyFax(base, static_cast<int32_t>(i), &e);
        uint16_t number;
        std::memcpy(&number, &e.wNumber, 2);
        ABIFData_Add_MyFax(next, 1, &e);
        if (number > highest) highest = number;
      }
      CAbifMyFaxData mine;
      ABIFData_GetAt_MyFax(adding, 0, &mine);
      const uint16_t number = static_cast<uint16_t>(highest + 1);
      std::memcpy(&mine.wNumber, &number, 2);
      ABIFData_Add_MyFax(next, 1, &mine);
      rc = AbifGADFile_Update(path.c_str(), base, next, result, 0x40);
    }
    ABIFData_Delete(base);
    ABIFData_Delete(next);
    ABIFData_Delete(result);
  } while (TryAgain(rc, start));
  std::printf("update %u\n", rc);
  ABIFData_Delete(adding);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  const std::u16string path = Wide(argv[2]);
  if (argc == 4) {
    if (std::strcmp(argv[1], "add") == 0) return Add(path, argv[3]);
    if (std::strcmp(argv[1], "update") == 0) return Update(path, argv[3]);
    return 2;
  }
  if (std::strcmp(argv[1], "lock") == 0) return HoldLock(path);
  if (std::strcmp(argv[1], "write-loop") == 0) return WriteLoop(path);
  if (std::strcmp(argv[1], "lock-during-write") == 0) return LockDuringWrite(path);
  if (std::strcmp(argv[1], "disk-full") == 0) return DiskFull(argv[2]);
  return 2;
}
