// What a user waits for when importing from an address book:
//  - a vCard file of 20,000 cards (about 10 MB, each with a photo) read by
//    libtrellis.so's import (the file read, every card parsed and made into
//    a PC-fax record), beside the native vCard readers of the desktops,
//    Evolution's EVCard and KDE's KContacts, and Python's vobject, all on
//    the same file in the same run, in turns. Each reader is a small program
//    of its own (KContacts is built on Qt 5, which cannot share a process
//    with Qt 6) that times its own file read and parse and counts the cards
//    it parsed; the benchmark times each process as a whole too;
//  - Thunderbird's abook.sqlite with 20,000 cards (each with its _vCard, as
//    current Thunderbird stores them) imported through libtrellis.so.
//
//   sources_bench [rounds]             (default 7)
//   sources_bench --write-vcards FILE  (only writes the vCard file)
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_process.h"
#include "bench/run_summary.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace {

constexpr int kCards = 20000;
int g_rounds = 7;

std::string Base64(const std::string& bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

// A property line folded at 75 octets, as writers fold them.
void Folded(std::string& out, const std::string& line) {
  size_t at = 0;
  while (line.size() - at > 75) {
    out.append(line, at, at == 0 ? 75 : 74);
    out += "\r\n ";
    at += at == 0 ? 75 : 74;
  }
  out.append(line, at, std::string::npos);
  out += "\r\n";
}

struct CSamples {
  std::string folder;
  std::string vcf;
  std::string abook;
  uint64_t vcfBytes = 0;

  CSamples() {
    char tmpl[] = "/tmp/trellis-sources-bench-XXXXXX";
    folder = mkdtemp(tmpl) ? tmpl : "/tmp";
    vcf = folder + "/contacts.vcf";
    abook = folder + "/abook.sqlite";
    WriteVCards(vcf);
    vcfBytes = std::filesystem::file_size(vcf);
    WriteAbook();
  }
  ~CSamples() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  static std::string Card(int i, std::mt19937& rng, bool photo) {
    static const char* const kFirst[] = {"Anna", "Bernd", "Chloé", "David", "Eva", "François", "Greta", "Hiro"};
    static const char* const kLast[] = {"Schmidt", "Müller", "Dubois", "Tanaka", "Rossi", "Nowak", "García"};
    const std::string first = kFirst[rng() % std::size(kFirst)];
    const std::string last = kLast[rng() % std::size(kLast)];
    std::string c = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    c += "UID:card-" + std::to_string(i) + "\r\n";
    c += "N:" + last + ";" + first + ";;;\r\nFN:" + first + " " + last + "\r\n";
    c += "ORG:" + last + " GmbH;Sales\r\n";
    c += "EMAIL;TYPE=INTERNET;TYPE=pref:" + std::to_string(i) + ".mail@example.com\r\n";
    if (i % 3 == 0) c += "EMAIL;TYPE=INTERNET,HOME:home" + std::to_string(i) + "@example.org\r\n";
    c += "TEL;TYPE=WORK,FAX:0" + std::to_string(30 + rng() % 70) + "-" + std::to_string(1000000 + rng() % 9000000) +
         "\r\n";
    c += "TEL;TYPE=CELL:+49 170 " + std::to_string(1000000 + rng() % 9000000) + "\r\n";
    Folded(c, "NOTE:Call before noon\\, weekdays only. Contract " + std::to_string(rng()) + "\\nBranch office");
    if (photo) {
      std::string jpeg(170, '\0');
      for (char& b : jpeg) b = static_cast<char>(rng());
      Folded(c, "PHOTO;ENCODING=b;TYPE=JPEG:" + Base64(jpeg));
    }
    c += "END:VCARD\r\n";
    return c;
  }

  static void WriteVCards(const std::string& path) {
    std::mt19937 rng(2950);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < kCards; ++i) out << Card(i, rng, true);
  }

  // The current layout, each card its _vCard and the columns Thunderbird
  // keeps beside it.
  void WriteAbook() const {
    std::mt19937 rng(1950);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-writer"));
      db.setDatabaseName(QString::fromStdString(abook));
      db.open();
      QSqlQuery q(db);
      q.exec(QStringLiteral("PRAGMA user_version = 4"));
      q.exec(QStringLiteral("CREATE TABLE properties (card TEXT, name TEXT, value TEXT)"));
      q.exec(QStringLiteral("CREATE TABLE lists (uid TEXT PRIMARY KEY, name TEXT, nickName TEXT, description TEXT)"));
      q.exec(QStringLiteral("CREATE TABLE list_cards (list TEXT, card TEXT, PRIMARY KEY(list, card))"));
      q.exec(QStringLiteral("CREATE INDEX properties_card ON properties(card)"));
      db.transaction();
      QSqlQuery insert(db);
      insert.prepare(QStringLiteral("INSERT INTO properties (card, name, value) VALUES (?, ?, ?)"));
      auto add = [&](const QString& card, const char* name, const QString& value) {
        insert.addBindValue(card);
        insert.addBindValue(QString::fromLatin1(name));
        insert.addBindValue(value);
        insert.exec();
      };
      for (int i = 0; i < kCards; ++i) {
        const QString uid = QStringLiteral("card-%1").arg(i);
        add(uid, "_vCard", QString::fromStdString(Card(i, rng, false)));
        add(uid, "DisplayName", QStringLiteral("Name %1").arg(i));
        add(uid, "PrimaryEmail", QStringLiteral("%1.mail@example.com").arg(i));
        add(uid, "PopularityIndex", QStringLiteral("0"));
        add(uid, "LastModifiedDate", QStringLiteral("1700000000"));
      }
      q.exec(QStringLiteral("INSERT INTO lists (uid, name) VALUES ('l1', 'Everybody')"));
      QSqlQuery member(db);
      member.prepare(QStringLiteral("INSERT INTO list_cards (list, card) VALUES ('l1', ?)"));
      for (int i = 0; i < kCards; i += 10) {
        member.addBindValue(QStringLiteral("card-%1").arg(i));
        member.exec();
      }
      db.commit();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-writer"));
  }
};

const CSamples& Samples() {
  static const CSamples samples;
  return samples;
}

// Debian's interpreter, which has python3-vobject, before any other on PATH.
std::string Python() { return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }

// A reader of the vCard file: a program that prints "<seconds> <cards>
// <named>", the seconds of its own file read and parse.
struct CReader {
  const char* name;
  std::vector<std::string> argv;  // the file's path is added
  std::vector<double> parse, whole, peakMiB;
};

// Runs `reader` on the file once; false, with the reason on standard
// error, when it failed or did not parse every card.
bool RunOnce(CReader& reader, const std::string& file) {
  bench::CProcessOptions options;
  options.argv = reader.argv;
  options.argv.push_back(file);
  options.timeoutSeconds = 300;
  const bench::CProcessRun run = bench::RunProcess(options);
  double seconds = 0;
  long cards = 0, named = 0;
  if (!run.exitedCleanly || std::sscanf(run.output.c_str(), "%lf %ld %ld", &seconds, &cards, &named) != 3) {
    std::fprintf(stderr, "%s: did not run (started %d, output \"%s\")\n", reader.name, run.started, run.output.c_str());
    return false;
  }
  if (cards != kCards || named != kCards) {
    std::fprintf(stderr, "%s: parsed %ld cards, %ld with a name, of %d\n", reader.name, cards, named, kCards);
    return false;
  }
  reader.parse.push_back(seconds);
  reader.whole.push_back(run.seconds);
  reader.peakMiB.push_back(run.peakMiB);
  return true;
}

void BM_VCardReadersSideBySide(benchmark::State& state) {
  std::vector<CReader> readers = {
      {"libtrellis (whole import)", {TRELLIS_BENCH_VCARD_TRELLIS}, {}, {}, {}},
      {"Evolution EVCard", {TRELLIS_BENCH_VCARD_EVCARD}, {}, {}, {}},
      {"KDE KContacts", {TRELLIS_BENCH_VCARD_KCONTACTS}, {}, {}, {}},
      {"Python vobject", {Python(), TRELLIS_BENCH_VCARD_VOBJECT}, {}, {}, {}},
  };
  const std::string& file = Samples().vcf;
  // A first round not counted: the file in the page cache, every program's
  // libraries loaded once.
  for (CReader& r : readers) {
    if (!RunOnce(r, file)) {
      state.SkipWithError("a reader did not run, or did not parse every card (its package missing?)");
      return;
    }
    r.parse.clear();
    r.whole.clear();
    r.peakMiB.clear();
  }
  size_t round = 0;
  for (auto _ : state) {
    // Each round starts with another reader, so that none always runs
    // after the same one.
    for (size_t k = 0; k < readers.size(); ++k) {
      if (!RunOnce(readers[(round + k) % readers.size()], file)) {
        state.SkipWithError("a reader failed in a round");
        return;
      }
    }
    state.SetIterationTime(readers[0].parse.back());
    ++round;
  }

  const CReader& ours = readers[0];
  std::printf("\nvCard file: %d cards, %.1f MB; %zu rounds, the readers in turns: median [quartiles] (min .. max)\n",
              kCards, static_cast<double>(Samples().vcfBytes) / (1024.0 * 1024.0), round);
  std::printf("file read and parse, timed inside each reader's process:\n");
  for (const CReader& r : readers) bench::PrintMs(r.name, bench::Summarize(r.parse));
  std::printf("the whole process, start to end:\n");
  for (const CReader& r : readers) bench::PrintMs(r.name, bench::Summarize(r.whole));
  std::printf("peak resident memory (MiB):\n");
  for (const CReader& r : readers) bench::PrintValue(r.name, bench::Summarize(r.peakMiB), "MiB");
  std::printf("each reader's time / libtrellis's, round by round:\n");
  for (size_t i = 1; i < readers.size(); ++i) {
    bench::PrintValue((std::string(readers[i].name) + ", parse").c_str(),
                      bench::Summarize(bench::Ratios(readers[i].parse, ours.parse)), "x");
    bench::PrintValue((std::string(readers[i].name) + ", whole process").c_str(),
                      bench::Summarize(bench::Ratios(readers[i].whole, ours.whole)), "x");
  }
  std::fflush(stdout);
  state.counters["ours_parse_ms"] = bench::Summarize(ours.parse).median * 1e3;
  state.counters["evcard_per_ours"] = bench::Summarize(bench::Ratios(readers[1].parse, ours.parse)).median;
  state.counters["kcontacts_per_ours"] = bench::Summarize(bench::Ratios(readers[2].parse, ours.parse)).median;
  state.counters["vobject_per_ours"] = bench::Summarize(bench::Ratios(readers[3].parse, ours.parse)).median;
}

// Thunderbird's book through libtrellis.so, every contact made a PC-fax
// record. No peer: the figure is the wait alone.
void BM_ThunderbirdBook20000Cards(benchmark::State& state) {
  const std::u16string path(Samples().abook.begin(), Samples().abook.end());
  std::vector<double> runs;
  int32_t cards = 0;
  for (auto _ : state) {
    void* book = ABIFData_Create();
    ABIFData_SetLimit_MyFax(book, -1);
    TrellisImportReport report = {sizeof report, nullptr, nullptr, 0, 0, 0};
    const auto start = std::chrono::steady_clock::now();
    const uint32_t rc =
        Trellis_ImportContacts(TRELLIS_SOURCE_THUNDERBIRD, path.c_str(), nullptr, IMPORT_DEST_PCFAX, book, &report);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ABIFData_Delete(book);
    if (rc != 0 || report.entries != kCards) {
      std::fprintf(stderr, "abook.sqlite: 0x%x, %d cards\n", rc, report.entries);
      state.SkipWithError("the Thunderbird book was not read whole");
      return;
    }
    cards = report.entries;
    runs.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  std::printf("\nabook.sqlite, %d cards, %zu runs: median [quartiles] (min .. max)\n", cards, runs.size());
  bench::PrintMs("import through libtrellis", bench::Summarize(runs));
  std::fflush(stdout);
  state.counters["cards"] = cards;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-vcards") == 0) {
    CSamples::WriteVCards(argv[2]);
    return 0;
  }
  QCoreApplication app(argc, argv);  // Qt's SQLite driver is a plugin
  benchmark::Initialize(&argc, argv);
  if (argc > 1) g_rounds = std::max(1, std::atoi(argv[1]));
  Samples();
  benchmark::RegisterBenchmark("BM_VCardReadersSideBySide", BM_VCardReadersSideBySide)
      ->Iterations(g_rounds)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_ThunderbirdBook20000Cards", BM_ThunderbirdBook20000Cards)
      ->Iterations(g_rounds)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
