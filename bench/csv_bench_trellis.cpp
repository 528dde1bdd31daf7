// One CSV import through libtrellis.so as a caller of the companion
// interface makes it: Trellis_ImportCsv of a PC-fax address list, with a
// report whose callback looks at every row left out. Run by csv_bench as a
// process of its own, so that its peak memory is the import's alone.
//
//   csv_bench_trellis entries|counts|unlimited FILE
//
// "entries" imports into a new book (its PC-fax list takes 500 entries, the
// rest are told as not fitting) with a report whose callback reads every
// row left out; "counts" the same with a report of the counts only (no
// callback); "unlimited" into a book whose PC-fax list has no limit (every
// row a record). Prints the call's wall seconds, its user and system
// seconds, the records imported and the rows left out.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

struct Seen {
  long entries = 0;
  size_t units = 0;  // the texts are read, as a caller listing them would
};

void OnSkipped(void* context, const TrellisSkippedEntry* entry) {
  auto* seen = static_cast<Seen*>(context);
  ++seen->entries;
  for (const char16_t* p = entry->name; *p; ++p) ++seen->units;
  for (const char16_t* p = entry->value; *p; ++p) ++seen->units;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "entries" && mode != "counts" && mode != "unlimited") {
    std::fprintf(stderr, "usage: csv_bench_trellis entries|counts|unlimited FILE\n");
    return 2;
  }
  const std::string file = argv[2];
  const std::u16string path(file.begin(), file.end());  // the benchmark's paths are ASCII

  void* book = ABIFData_Create();
  if (mode == "unlimited") ABIFData_SetLimit_MyFax(book, -1);
  TrellisCsvOptions options{};
  options.cbSize = sizeof options;
  options.columns[TRELLIS_CSV_NAME] = 0;
  options.columns[TRELLIS_CSV_NUMBER] = 1;
  options.columns[TRELLIS_CSV_COMPANY] = 2;
  options.columns[TRELLIS_CSV_NOTE] = 3;
  options.columns[TRELLIS_CSV_COMM_MODE] = -1;
  options.separator = ',';
  options.encoding = TRELLIS_CSV_ENCODING_WIZARD;
  Seen seen;
  TrellisImportReport report{};
  report.cbSize = sizeof report;
  if (mode != "counts") {
    report.onSkipped = &OnSkipped;
    report.context = &seen;
  }

  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  const uint32_t rc = Trellis_ImportCsv(path.c_str(), &options, IMPORT_DEST_PCFAX, book, &report);
  const auto end = std::chrono::steady_clock::now();
  getrusage(RUSAGE_SELF, &after);
  if (rc != 0) {
    std::fprintf(stderr, "Trellis_ImportCsv: 0x%x\n", rc);
    return 1;
  }
  std::printf("%.6f %.6f %.6f %u %ld\n", std::chrono::duration<double>(end - start).count(),
              Seconds(after.ru_utime) - Seconds(before.ru_utime), Seconds(after.ru_stime) - Seconds(before.ru_stime),
              ABIFData_GetCount_MyFax(book), mode == "counts" ? static_cast<long>(report.skipped) : seen.entries);
  ABIFData_Delete(book);
  return 0;
}
