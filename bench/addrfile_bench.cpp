// What the editor waits for when it opens and saves the PC-fax address book:
// a full book (500 entries and 500 groups, every text at its longest, every
// group with 30 members) read and written through libtrellis.so as shipped,
// each beside the floor the system sets for the same bytes in the same run:
//
//   read:  open, read the whole file, close;
//   write: write a new file beside the book, fsync, rename it over the book;
//          and the same with the fsync of the folder that makes the rename
//          itself survive a power loss, as the library's write does.
//
// Counters are in milliseconds (ours_*, the peer's) and ratios ours / peer:
// medians and 10th / 90th percentiles of interleaved runs.
//
// Both sides need as much fresh memory as the file is large (the peer its
// buffer, the library the book's records), and whether the allocator has it
// at hand or must take new pages from the kernel changes either by more
// than the work itself. Left to itself, the allocator switches between the
// two from call to call, so every figure is taken in both states, fixed:
//   warm_heap: the allocator keeps freed memory (a program that has run a while);
//   cold_heap: freed memory goes back to the kernel before every call (a
//              program's first read), which costs both sides page faults.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "paired_runs.h"
#include "trellis/trellis.h"

namespace {

namespace fs = std::filesystem;

void Fill(char16_t* field, size_t units, char16_t c) {
  for (size_t i = 0; i + 1 < units; ++i) field[i] = c;
  field[units - 1] = 0;
}

// A book the way the editor holds one it filled: in number order, but not
// marked sorted, so the write sorts a copy as it would for the user.
void* FullBook() {
  void* book = ABIFData_Create();
  for (int i = 1; i <= 500; ++i) {
    CAbifMyFaxData e;
    std::memset(&e, 0, sizeof e);
    e.wNumber = static_cast<uint16_t>(i);
    Fill(e.szName, 33, u'N');
    Fill(e.szPhoneNumber, 51, u'0');
    Fill(e.szCompanyName, 65, u'C');
    Fill(e.szNote, 255, u'n');
    Fill(e.szOptional, 65, u'o');
    e.byCommMode = 1;
    e.tRegistered = 1781499960 + i;
    ABIFData_Add_MyFax(book, 1, &e);
    CAbifMyFaxGroupData g;
    std::memset(&g, 0, sizeof g);
    g.wNumber = static_cast<uint16_t>(i);
    Fill(g.szName, 33, u'G');
    g.tRegistered = 1781499960 + i;
    g.wMemberCount = 30;
    for (int m = 0; m < 30; ++m) g.awMember[m] = static_cast<uint16_t>(m * 16 + 1);
    ABIFData_Add_MyFaxGroup(book, 1, &g);
  }
  return book;
}

class CScratchFolder {
 public:
  CScratchFolder() {
    std::string folder = (fs::temp_directory_path() / "gad_bench_XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    m_folder = folder;
  }
  ~CScratchFolder() { fs::remove_all(m_folder); }
  std::string File(const char* name) const { return (m_folder / name).string(); }
  std::string Folder() const { return m_folder.string(); }

 private:
  fs::path m_folder;
};

enum HeapState { kWarmHeap = 0, kColdHeap = 1 };

// Each benchmark runs once per heap state (its argument), timed by hand.
void InBothHeapStates(benchmark::internal::Benchmark* b) {
  b->ArgName("cold_heap")->Arg(kWarmHeap)->Arg(kColdHeap)->UseManualTime()->Unit(benchmark::kMillisecond);
}

std::function<void()> Preparation(const benchmark::State& state) {
  if (state.range(0) == kColdHeap) return [] { ::malloc_trim(0); };
  return [] {};
}

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Which library the figures are of: the one the run loaded.
std::string LibraryFile() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&AbifGADFile_Read), &info) == 0 || info.dli_fname == nullptr) return "?";
  return info.dli_fname;
}

std::vector<char> Bytes(const std::string& path) {
  std::vector<char> bytes(fs::file_size(path));
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
  return bytes;
}

// The least any reader of the file does: open, read it whole, close.
bool PlainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return false;
  }
  // A buffer as it comes from the allocator: clearing it is no part of
  // reading.
  const size_t size = static_cast<size_t>(st.st_size);
  const std::unique_ptr<char[]> buffer(new char[size]);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer.get() + done, size - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  benchmark::DoNotOptimize(buffer.get());
  ::close(fd);
  return done == size;
}

// The least a writer does that never leaves a half-written file: a new file
// beside the target, its bytes on the disk, renamed over the target; and,
// with `syncFolder`, the folder's entry on the disk too.
bool PlainReplace(const std::string& folder, const std::string& path, const std::vector<char>& bytes, bool syncFolder) {
  const std::string temp = path + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) return false;
  if (syncFolder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void BM_ReadFullBook(benchmark::State& state) {
  const CScratchFolder folder;
  const std::string path = folder.File("book.gad");
  const std::u16string widePath = Wide(path);
  void* written = FullBook();
  if (AbifGADFile_Write(widePath.c_str(), written, 0) != 0) state.SkipWithError("write failed");
  ABIFData_Delete(written);
  void* book = ABIFData_Create();
  bench::CPairedRuns::Run(
      state, "plain_read",
      [&] {
        if (AbifGADFile_Read(widePath.c_str(), book, 0) != 0 || ABIFData_GetCount_MyFax(book) != 500 ||
            ABIFData_GetCount_MyFaxGroup(book) != 500) {
          state.SkipWithError("read failed");
        }
      },
      [&] {
        if (!PlainRead(path)) state.SkipWithError("plain read failed");
      },
      Preparation(state));
  ABIFData_Delete(book);
  state.counters["bytes"] = static_cast<double>(fs::file_size(path));
  state.SetLabel(LibraryFile());
}
BENCHMARK(BM_ReadFullBook)->Apply(InBothHeapStates)->Iterations(1000);

void WriteBeside(benchmark::State& state, bool syncFolder) {
  const CScratchFolder folder;
  const std::string path = folder.File("book.gad");
  const std::string peerPath = folder.File("peer.gad");
  const std::u16string widePath = Wide(path);
  void* book = FullBook();
  if (AbifGADFile_Write(widePath.c_str(), book, 0) != 0) state.SkipWithError("write failed");
  const std::vector<char> bytes = Bytes(path);
  bench::CPairedRuns::Run(
      state, syncFolder ? "durable_replace" : "plain_replace",
      [&] {
        if (AbifGADFile_Write(widePath.c_str(), book, 0) != 0) state.SkipWithError("write failed");
      },
      [&] {
        if (!PlainReplace(folder.Folder(), peerPath, bytes, syncFolder)) state.SkipWithError("plain write failed");
      },
      Preparation(state));
  ABIFData_Delete(book);
  if (Bytes(path) != bytes) state.SkipWithError("the file changed between writes");
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetLabel(LibraryFile());
}

void BM_WriteFullBook(benchmark::State& state) { WriteBeside(state, false); }
BENCHMARK(BM_WriteFullBook)->Apply(InBothHeapStates)->Iterations(400);

void BM_WriteFullBookDurable(benchmark::State& state) { WriteBeside(state, true); }
BENCHMARK(BM_WriteFullBookDurable)->Apply(InBothHeapStates)->Iterations(400);

}  // namespace

// The allocator's policy is fixed for the whole run: memory goes from and
// back to the kernel only where a benchmark says so.
int main(int argc, char** argv) {
  ::mallopt(M_MMAP_THRESHOLD, 256 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
