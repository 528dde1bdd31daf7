// What a user waits for when importing a big CSV file: ReadCsvAll of a
// 200,000-row address list into the PC-fax book with every limit lifted,
// measured beside Python's csv module reading the same file into lists (run
// as a separate python3 process, which times its own reading).
//
// Reports MB/s of both, the ratio, and the peak memory of the import beside
// the size of the records it made.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdlib.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "bench/bench_process.h"
#include "trellis/csv/ccsv_file.h"
#include "trellis/import/csv_import.h"

namespace {

constexpr int kRows = 200000;

// The sample file, made once per run in a folder of its own.
struct SampleFile {
  std::string folder;
  std::string path;
  uint64_t bytes = 0;

  SampleFile() {
    char tmpl[] = "/tmp/trellis-csv-bench-XXXXXX";
    folder = mkdtemp(tmpl) ? tmpl : "/tmp";
    path = folder + "/addresses.csv";
    Generate();
    bytes = std::filesystem::file_size(path);
  }
  ~SampleFile() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // Names, fax numbers, companies and notes as address exports hold them:
  // mostly ASCII, some accented names, every fifth company quoted because of
  // a comma, every seventh note quoted across two lines with quotes inside.
  void Generate() const {
    static const char* const kFirst[] = {"Anna", "Bernd", "Chloé", "David", "Eva", "François", "Greta",
                                         "Hiro", "Ines", "Jörg", "Karin", "Lars", "Marta", "Nils"};
    static const char* const kLast[] = {"Schmidt", "Müller", "Dubois", "Tanaka", "Rossi", "Nowak",
                                        "García", "Olsen", "Smith", "Kowalski", "Petit", "Weber"};
    static const char* const kWords[] = {"call", "before", "noon", "weekdays", "only", "invoice", "copy",
                                         "urgent", "contract", "office", "branch", "reception", "fax", "line"};
    std::mt19937 rng(2950);
    std::ofstream out(path, std::ios::binary);
    std::string row;
    for (int i = 0; i < kRows; ++i) {
      row.clear();
      row += kFirst[rng() % std::size(kFirst)];
      row += ' ';
      row += kLast[rng() % std::size(kLast)];
      row += ',';
      row += "0" + std::to_string(30 + rng() % 70) + "-" + std::to_string(1000000 + rng() % 9000000);
      row += ',';
      if (i % 5 == 0) {
        row += "\"" + std::string(kLast[rng() % std::size(kLast)]) + ", " + kLast[rng() % std::size(kLast)] +
               " & Partner\"";
      } else {
        row += std::string(kLast[rng() % std::size(kLast)]) + " GmbH";
      }
      row += ',';
      const int words = 3 + static_cast<int>(rng() % 15);
      std::string note;
      for (int w = 0; w < words; ++w) {
        if (w) note += ' ';
        note += kWords[rng() % std::size(kWords)];
      }
      if (i % 7 == 0) {
        row += "\"" + note + ", \"\"see\"\" below\n" + note + "\"";
      } else {
        row += note;
      }
      row += "\r\n";
      out << row;
    }
  }
};

const SampleFile& Sample() {
  static const SampleFile sample;
  return sample;
}

double PeakRssMB(int who) {
  rusage ru{};
  getrusage(who, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double g_ourSecondsBest = 0;
double g_pythonSecondsBest = 0;
double g_readerSecondsBest = 0;
double g_peakMB = 0;
double g_recordsMB = 0;

void BM_ReadCsvAll_PcFax(benchmark::State& state) {
  using namespace trellis;
  const SampleFile& sample = Sample();
  const std::u16string path(sample.path.begin(), sample.path.end());
  CColumnAssignment columns;
  columns.anColumn = {0, 1, 2, 3, -1};
  int32_t records = 0;
  double best = 1e30;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CAbifData book;
    book.ForEachList([](auto& list) { list.m_nLimit = kNoLimit; });
    const uint32_t rc = ReadCsvAll(path, IMPORT_DEST_PCFAX, book, columns, false);
    if (rc != 0) {
      state.SkipWithError("ReadCsvAll failed");
      return;
    }
    records = book.m_MyFax.GetCount();
    benchmark::DoNotOptimize(book.m_MyFax.GetData());
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes));
  g_ourSecondsBest = best;
  g_peakMB = PeakRssMB(RUSAGE_SELF);
  g_recordsMB = static_cast<double>(records) * sizeof(CAbifMyFaxData) / (1024.0 * 1024.0);
  state.counters["records"] = records;
  state.counters["records_MB"] = g_recordsMB;
  state.counters["peak_RSS_MB"] = g_peakMB;
  state.counters["RSS_budget_MB"] = 1.5 * g_recordsMB + 50;
}

// The record reader alone, field lists and nothing else: the same product
// as Python's csv.reader, without the address records.
void BM_CsvRecordReaderOnly(benchmark::State& state) {
  using namespace trellis;
  const SampleFile& sample = Sample();
  int64_t records = 0;
  double best = 1e30;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CCSVFile file;
    if (file.OpenForReading(sample.path) != 0) {
      state.SkipWithError("open failed");
      return;
    }
    CStringArray fields;
    records = 0;
    while (file.ReadRecord(fields) >= 0) ++records;
    benchmark::DoNotOptimize(records);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes));
  state.counters["records"] = static_cast<double>(records);
  g_readerSecondsBest = best;
}

// Runs python3 (found on PATH, started without a shell) reading the file with
// the csv module into a list of lists; the child reports its own reading time
// and row count on stdout.
bool RunPython(const std::string& path, double& seconds, long& rows, long& peakKB) {
  static const char* const kScript =
      "import csv, sys, time\n"
      "t = time.perf_counter()\n"
      "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
      "    rows = list(csv.reader(f))\n"
      "elapsed = time.perf_counter() - t\n"
      "peak = [l.split()[1] for l in open('/proc/self/status') if l.startswith('VmHWM:')][0]\n"
      "print(elapsed, len(rows), peak)\n";
  const bench::CProcessRun run = bench::RunProcess({{"python3", "-c", kScript, path}});
  if (!run.exitedCleanly) return false;
  return std::sscanf(run.output.c_str(), "%lf %ld %ld", &seconds, &rows, &peakKB) == 3;
}

void BM_PythonCsvReader(benchmark::State& state) {
  const SampleFile& sample = Sample();
  double best = 1e30;
  long rows = 0;
  long peakKB = 0;
  for (auto _ : state) {
    double seconds = 0;
    if (!RunPython(sample.path, seconds, rows, peakKB)) {
      state.SkipWithError("python3 with the csv module could not be run");
      return;
    }
    state.SetIterationTime(seconds);
    best = std::min(best, seconds);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes));
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["peak_RSS_MB"] = static_cast<double>(peakKB) / 1024.0;
  g_pythonSecondsBest = best;
}

BENCHMARK(BM_ReadCsvAll_PcFax)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CsvRecordReaderOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PythonCsvReader)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  // The file is UTF-8; the import reads it in the ANSI code page, which is
  // UTF-8 in the C locale, so both sides decode the same text.
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  setenv("LANG", "C", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_ourSecondsBest > 0 && g_pythonSecondsBest > 0) {
    const double mb = static_cast<double>(Sample().bytes) / (1024.0 * 1024.0);
    std::printf("\nCSV file: %d rows, %.1f MB\n", kRows, mb);
    std::printf("ReadCsvAll (PC fax, no limits): %8.1f MB/s (best of 5: %.3f s)\n", mb / g_ourSecondsBest,
                g_ourSecondsBest);
    std::printf("Python csv.reader into lists:   %8.1f MB/s (best of 5: %.3f s)\n", mb / g_pythonSecondsBest,
                g_pythonSecondsBest);
    std::printf("Ratio: %.1f times Python's speed (aim: at least 5)\n", g_pythonSecondsBest / g_ourSecondsBest);
    if (g_readerSecondsBest > 0) {
      std::printf("Record reader alone (fields only): %8.1f MB/s, %.1f times Python's speed\n",
                  mb / g_readerSecondsBest, g_pythonSecondsBest / g_readerSecondsBest);
    }
    std::printf("Peak memory: %.1f MB for %.1f MB of records (budget 1.5 x records + 50 MB = %.1f MB)\n", g_peakMB,
                g_recordsMB, 1.5 * g_recordsMB + 50);
  }
  return 0;
}
