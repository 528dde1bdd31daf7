// What a user waits for when importing a big CSV file, side by side with
// the peers reading the same file in the same run.
//
// BM_CsvImportSideBySide/<rows> makes an address list of <rows> rows (names,
// fax numbers, companies, notes; some fields quoted, some across two lines)
// and runs, once per round and in an order that turns from round to round:
//   - Trellis_ImportCsv through libtrellis.so into a new book, whose PC-fax
//     list takes its 500 entries (the rest told as left out: a full list),
//     with a report callback that reads every row left out;
//   - the same with a report of the counts only;
//   - the same into a book whose PC-fax list has no limit (every row a
//     record of 949 bytes);
//   - libcsv reading the file into rows of strings;
//   - Python's csv module reading it into a list of lists.
// Each is a process of its own (csv_bench_trellis, csv_bench_libcsv,
// python3), which times its reading itself, so start-up and library loading
// are not counted; its peak memory is the kernel's account of that process
// (ru_maxrss of the child), printed beside the same program's peak on a
// file of one row, which is what it holds before it reads anything.
//
// Printed per contender: the median seconds with the slowest and fastest
// round, the 90th percentile and its ratio to the median, user and system
// seconds, MB/s, the median peak memory; and each peer's time over ours,
// paired round by round. After all sizes, the time per row of each size
// beside the smallest one's (linearity).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_process.h"
#include "bench/run_summary.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path;
  Folder() {
    char tmpl[] = "/tmp/trellis-csv-bench-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) std::abort();
    path = tmpl;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

Folder& TempFolder() {
  static Folder folder;
  return folder;
}

// Names, fax numbers, companies and notes as address exports hold them:
// mostly ASCII, some accented names, every fifth company quoted because of
// a comma, every seventh note quoted across two lines with quotes inside.
std::string MakeSample(int rows) {
  const fs::path path = TempFolder().path / ("addresses-" + std::to_string(rows) + ".csv");
  if (fs::exists(path)) return path;
  static const char* const kFirst[] = {"Anna", "Bernd", "Chloé", "David", "Eva",  "François", "Greta",
                                       "Hiro", "Ines",  "Jörg",  "Karin", "Lars", "Marta",    "Nils"};
  static const char* const kLast[] = {"Schmidt", "Müller", "Dubois", "Tanaka",   "Rossi", "Nowak",
                                      "García",  "Olsen",  "Smith",  "Kowalski", "Petit", "Weber"};
  static const char* const kWords[] = {"call",   "before",   "noon",   "weekdays", "only",      "invoice", "copy",
                                       "urgent", "contract", "office", "branch",   "reception", "fax",     "line"};
  std::mt19937 rng(2950);
  std::ofstream out(path, std::ios::binary);
  std::string row;
  for (int i = 0; i < rows; ++i) {
    row.clear();
    row += kFirst[rng() % std::size(kFirst)];
    row += ' ';
    row += kLast[rng() % std::size(kLast)];
    row += ',';
    row += "0" + std::to_string(30 + rng() % 70) + "-" + std::to_string(1000000 + rng() % 9000000);
    row += ',';
    if (i % 5 == 0) {
      row +=
          "\"" + std::string(kLast[rng() % std::size(kLast)]) + ", " + kLast[rng() % std::size(kLast)] + " & Partner\"";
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
  return path;
}

std::string ProgramFolder() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

// One run of a contender as its process reports it.
struct Run {
  bool ok = false;
  double seconds = 0, user = 0, system = 0;
  double peakMB = 0;
  long records = 0, skipped = 0;
};

// Starts `args` without a shell; the program prints its own timing of the
// reading, the kernel tells its peak memory.
Run Spawn(const std::vector<std::string>& args) {
  Run run;
  const bench::CProcessRun process = bench::RunProcess({args});
  if (!process.exitedCleanly) return run;
  run.peakMB = process.peakMiB * 1024.0 * 1024.0 / 1e6;  // in MB of 10^6 bytes, as the file's size
  run.ok = std::sscanf(process.output.c_str(), "%lf %lf %lf %ld %ld", &run.seconds, &run.user, &run.system,
                       &run.records, &run.skipped) == 5;
  return run;
}

constexpr char kPythonScript[] =
    "import csv, resource, sys, time\n"
    "r0 = resource.getrusage(resource.RUSAGE_SELF)\n"
    "t = time.perf_counter()\n"
    "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
    "    rows = list(csv.reader(f))\n"
    "elapsed = time.perf_counter() - t\n"
    "r1 = resource.getrusage(resource.RUSAGE_SELF)\n"
    "print(elapsed, r1.ru_utime - r0.ru_utime, r1.ru_stime - r0.ru_stime, len(rows), 0)\n";

struct Contender {
  std::string name;
  std::vector<std::string> args;  // the file's path follows
  double idleMB = 0;
  std::vector<Run> runs;
};

// The median with the fastest and slowest run, and the 90th percentile.
struct Spread {
  double median = 0, min = 0, max = 0, p90 = 0;
};

Spread Summarise(std::vector<double> v) {
  const bench::CRunSummary s = bench::Summarize(v);
  std::sort(v.begin(), v.end());
  return {s.median, s.min, s.max, bench::Quantile(v, 0.9)};
}

template <typename F>
std::vector<double> Each(const std::vector<Run>& runs, F f) {
  std::vector<double> v;
  for (const Run& r : runs) v.push_back(f(r));
  return v;
}

// Median seconds per row of each contender, per size, for the linearity.
std::map<std::string, std::map<int, double>> g_perRow;

void BM_CsvImportSideBySide(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string file = MakeSample(rows);
  const std::string tiny = MakeSample(1);
  const double mb = static_cast<double>(fs::file_size(file)) / 1e6;
  const std::string here = ProgramFolder();
  std::vector<Contender> all = {
      {"Trellis_ImportCsv, 500 kept", {here + "/csv_bench_trellis", "entries"}},
      {"Trellis_ImportCsv, 500 kept, counts", {here + "/csv_bench_trellis", "counts"}},
      {"Trellis_ImportCsv, every row kept", {here + "/csv_bench_trellis", "unlimited"}},
      {"libcsv", {here + "/csv_bench_libcsv"}},
      {"Python csv", {"python3", "-c", kPythonScript}},
  };
  auto runOn = [](const Contender& c, const std::string& path) {
    std::vector<std::string> args = c.args;
    args.push_back(path);
    return Spawn(args);
  };
  for (Contender& c : all) {
    const Run idle = runOn(c, tiny);
    const Run warm = runOn(c, file);  // page cache, lazy binding, Python's byte code
    if (!idle.ok || !warm.ok) {
      state.SkipWithError((c.name + " could not be run").c_str());
      return;
    }
    c.idleMB = idle.peakMB;
  }
  size_t round = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < all.size(); ++k) {
      Contender& c = all[(round + k) % all.size()];
      const Run r = runOn(c, file);
      if (!r.ok) {
        state.SkipWithError((c.name + " failed").c_str());
        return;
      }
      c.runs.push_back(r);
    }
    ++round;
  }

  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  std::printf("\nCSV import, %d rows, %.1f MB, %zu interleaved rounds; load average %.2f %.2f %.2f\n", rows, mb, round,
              load[0], load[1], load[2]);
  std::printf("%-36s %8s %19s %7s %6s %7s %7s %7s %9s %9s %9s\n", "", "seconds", "[fastest .. slowest]", "p90",
              "p90/md", "user", "system", "MB/s", "peak MB", "idle MB", "records");
  for (const Contender& c : all) {
    const Spread t = Summarise(Each(c.runs, [](const Run& r) { return r.seconds; }));
    std::printf("%-36s %8.3f [%7.3f .. %7.3f] %7.3f %6.2f %7.3f %7.3f %7.1f %9.1f %9.1f %9ld\n", c.name.c_str(),
                t.median, t.min, t.max, t.p90, t.p90 / t.median,
                Summarise(Each(c.runs, [](const Run& r) { return r.user; })).median,
                Summarise(Each(c.runs, [](const Run& r) { return r.system; })).median, mb / t.median,
                Summarise(Each(c.runs, [](const Run& r) { return r.peakMB; })).median, c.idleMB, c.runs.back().records);
    g_perRow[c.name][rows] = t.median / rows;
  }
  std::printf("Time of each beside ours, paired round by round (median [lowest .. highest]):\n");
  constexpr size_t kOurs = 3;  // the first three are ours, the rest peers
  for (size_t ours = 0; ours < kOurs; ++ours) {
    for (size_t peer = kOurs; peer < all.size(); ++peer) {
      const auto seconds = [](const Run& r) { return r.seconds; };
      const Spread s = Summarise(bench::Ratios(Each(all[peer].runs, seconds), Each(all[ours].runs, seconds)));
      std::printf("  %-12s / %-36s %6.2f [%5.2f .. %5.2f]\n", all[peer].name.c_str(), all[ours].name.c_str(), s.median,
                  s.min, s.max);
    }
  }
  std::printf("Peak memory beside the file: 2 x %.1f MB + 50 MB = %.1f MB\n", mb, 2 * mb + 50);
  std::fflush(stdout);

  state.counters["ours_s"] = Summarise(Each(all[0].runs, [](const Run& r) { return r.seconds; })).median;
  state.counters["python_s"] = Summarise(Each(all.back().runs, [](const Run& r) { return r.seconds; })).median;
}
BENCHMARK(BM_CsvImportSideBySide)->Arg(200000)->Iterations(21)->Unit(benchmark::kSecond);
BENCHMARK(BM_CsvImportSideBySide)->Arg(800000)->Iterations(7)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  // The file is UTF-8 without a mark; the import reads it as the wizard
  // does, in the locale's charset, here UTF-8 as on most desktops.
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  setenv("LANG", "C.UTF-8", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!g_perRow.empty()) {
    std::printf("\nTime per row beside the smallest size's (1.00 = linear):\n");
    for (const auto& [name, sizes] : g_perRow) {
      if (sizes.size() < 2) continue;
      const double base = sizes.begin()->second;
      std::printf("  %-36s", name.c_str());
      for (const auto& [rows, perRow] : sizes) std::printf("  %d rows: %.2f", rows, perRow / base);
      std::printf("\n");
    }
  }
  return 0;
}
