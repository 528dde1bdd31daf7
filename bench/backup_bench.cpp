// What the editor waits for when it backs up the device's address book and
// restores it: a full book (every list at the device's capacity, groups
// with all members, texts at their longest) to a file and back, and the
// payload alone in memory.
#include <benchmark/benchmark.h>

#include "spread.h"
#include "trellis/backup/backup_file.h"
#include "trellis/backup/backup_test_support.h"
#include "trellis/backup/cpab_util.h"

namespace {

using namespace trellis;
using namespace trellis::backup_testing;

constexpr std::time_t kWhen = 1781499960;

void BM_BackupFullBookToFile(benchmark::State& state) {
  const CTempDir dir;
  const std::string path = dir.File("device.pab");
  const CAbifData book = FullDeviceBook();  // unsorted: each backup sorts a copy
  for (auto _ : state) {
    if (CPabUtil::DoBackup(path, book, CBackupKeys{}, kWhen) != 0) state.SkipWithError("backup failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_BackupFullBookToFile)->Unit(benchmark::kMillisecond)->Apply(bench::WithSpread);

void BM_RestoreFullBookFromFile(benchmark::State& state) {
  const CTempDir dir;
  const std::string path = dir.File("device.pab");
  if (CPabUtil::DoBackup(path, FullDeviceBook(), CBackupKeys{}, kWhen) != 0) state.SkipWithError("backup failed");
  for (auto _ : state) {
    CAbifData book;
    if (CPabUtil::DoRestore(path, book, kDefaultBackupKey) != 0) state.SkipWithError("restore failed");
    benchmark::DoNotOptimize(book);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_RestoreFullBookFromFile)->Unit(benchmark::kMillisecond)->Apply(bench::WithSpread);

// Without the file system: building, enciphering, deciphering, parsing.
void BM_FullBookRoundTripInMemory(benchmark::State& state) {
  CAbifData book = FullDeviceBook();
  book.Sort();
  for (auto _ : state) {
    CPabFile out;
    out.OpenForWritingToMemory();
    if (WriteBackupFile(out, book, CBackupKeys{}, kWhen) != 0) state.SkipWithError("write failed");
    CPabFile in;
    in.OpenForReadingMemory(out.Memory());
    CAbifData restored;
    if (ReadBackupFile(in, restored, kDefaultBackupKey) != 0) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(restored);
  }
}
BENCHMARK(BM_FullBookRoundTripInMemory)->Unit(benchmark::kMillisecond)->Apply(bench::WithSpread);

}  // namespace
