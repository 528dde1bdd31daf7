// The peer of the CSV import benchmark: libcsv (Debian's libcsv-dev)
// reading the same file into rows of field strings in memory, as Python's
// csv.reader makes a list of lists. Run by csv_bench as a process of its
// own; prints the reading's wall, user and system seconds and the rows.
//
//   csv_bench_libcsv FILE
#include <csv.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

struct Rows {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> current;
};

void OnField(void* text, size_t length, void* data) {
  static_cast<Rows*>(data)->current.emplace_back(static_cast<const char*>(text), length);
}

void OnRow(int, void* data) {
  auto* rows = static_cast<Rows*>(data);
  rows->rows.push_back(std::move(rows->current));
  rows->current.clear();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: csv_bench_libcsv FILE\n");
    return 2;
  }
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  csv_parser parser;
  if (csv_init(&parser, 0) != 0) return 1;
  Rows rows;
  std::vector<char> chunk(256 * 1024);
  for (;;) {
    const ssize_t got = read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      std::perror(argv[1]);
      return 1;
    }
    if (got == 0) break;
    if (csv_parse(&parser, chunk.data(), static_cast<size_t>(got), OnField, OnRow, &rows) != static_cast<size_t>(got)) {
      std::fprintf(stderr, "libcsv: %s\n", csv_strerror(csv_error(&parser)));
      return 1;
    }
  }
  csv_fini(&parser, OnField, OnRow, &rows);
  close(fd);
  const auto end = std::chrono::steady_clock::now();
  getrusage(RUSAGE_SELF, &after);
  csv_free(&parser);
  std::printf("%.6f %.6f %.6f %zu 0\n", std::chrono::duration<double>(end - start).count(),
              Seconds(after.ru_utime) - Seconds(before.ru_utime), Seconds(after.ru_stime) - Seconds(before.ru_stime),
              rows.rows.size());
  return 0;
}
