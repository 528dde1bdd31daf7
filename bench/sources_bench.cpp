// What a user waits for when importing from an address book:
//  - a vCard file of 20,000 cards (about 10 MB, each with a photo) read into
//    the address book file source (CWabCtrl::Open: the file read, every card
//    parsed and made into a contact), and the whole import of it; beside
//    Python's vobject reading the same file in the same run (a separate
//    python3 process that times its own reading);
//  - Thunderbird's abook.sqlite with 20,000 cards (each with its _vCard, as
//    current Thunderbird stores them) read into the mail profile source.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_process.h"
#include "platform/text.h"
#include "trellis/sources/cwab_ctrl.h"
#include "trellis/sources/thunderbird_book.h"

namespace {

using namespace trellis;

constexpr int kCards = 20000;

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
    WriteVCards();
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
    c += "TEL;TYPE=WORK,FAX:0" + std::to_string(30 + rng() % 70) + "-" + std::to_string(1000000 + rng() % 9000000) + "\r\n";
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

  void WriteVCards() const {
    std::mt19937 rng(2950);
    std::ofstream out(vcf, std::ios::binary);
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

double g_openBest = 0, g_runBest = 0, g_pythonBest = 0, g_abookBest = 0;

void BM_VCardFileIntoTheSource(benchmark::State& state) {
  const std::u16string path = platform::Utf8ToUtf16(Samples().vcf);
  double best = 1e30;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CWabCtrl source(VCardWabLoader(PickEveryListedEntry()));
    if (source.Open(path) != 0) {
      state.SkipWithError("the file could not be read");
      return;
    }
    source.Close();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Samples().vcfBytes));
  g_openBest = best;
}

void BM_VCardFileImportEveryContactAsEMail(benchmark::State& state) {
  const std::u16string path = platform::Utf8ToUtf16(Samples().vcf);
  double best = 1e30;
  uint32_t imported = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CWabCtrl source(VCardWabLoader(PickEveryListedEntry()));
    CAbifData book;
    book.m_EMail.m_nLimit = 0x7FFFFFFF;
    if (source.Run(nullptr, path, IMPORT_DEST_EMAIL, book, nullptr, nullptr, &imported) != 0) {
      state.SkipWithError("the import failed");
      return;
    }
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["records"] = imported;
  g_runBest = best;
}

// python3 with vobject: Debian's interpreter, which has the package.
bool RunVobject(const std::string& path, double& seconds, long& cards) {
  static const char* const kScript =
      "import sys, time, vobject\n"
      "t = time.perf_counter()\n"
      "with open(sys.argv[1], encoding='utf-8') as f:\n"
      "    text = f.read()\n"
      "cards = list(vobject.readComponents(text))\n"
      "names = sum(1 for c in cards if hasattr(c, 'fn'))\n"
      "print(time.perf_counter() - t, len(cards))\n";
  const char* python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
  std::string output;
  if (!bench::RunToEnd({python, "-c", kScript, path}, &output)) return false;
  return std::sscanf(output.c_str(), "%lf %ld", &seconds, &cards) == 2;
}

void BM_PythonVobjectSameFile(benchmark::State& state) {
  double best = 1e30;
  long cards = 0;
  for (auto _ : state) {
    double seconds = 0;
    if (!RunVobject(Samples().vcf, seconds, cards)) {
      state.SkipWithError("python3 with vobject could not be run (Debian package python3-vobject)");
      return;
    }
    state.SetIterationTime(seconds);
    best = std::min(best, seconds);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Samples().vcfBytes));
  state.counters["cards"] = static_cast<double>(cards);
  g_pythonBest = best;
}

void BM_ThunderbirdBook20000Cards(benchmark::State& state) {
  double best = 1e30;
  int cards = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CContactBook book;
    const CThunderbirdReadResult r = ReadThunderbirdBook(Samples().abook, book);
    if (!r.bOk) {
      state.SkipWithError(r.strError.c_str());
      return;
    }
    cards = r.nCards;
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["cards"] = cards;
  g_abookBest = best;
}

BENCHMARK(BM_VCardFileIntoTheSource)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_VCardFileImportEveryContactAsEMail)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PythonVobjectSameFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ThunderbirdBook20000Cards)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // Qt's SQLite driver is a plugin
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Samples();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double mb = static_cast<double>(Samples().vcfBytes) / (1024.0 * 1024.0);
  if (g_openBest > 0) {
    std::printf("\nvCard file: %d cards, %.1f MB\n", kCards, mb);
    std::printf("Read into the source (CWabCtrl::Open): %7.1f MB/s (best: %.3f s)\n", mb / g_openBest, g_openBest);
  }
  if (g_runBest > 0) std::printf("Whole import, every contact as e-mail: best %.3f s\n", g_runBest);
  if (g_pythonBest > 0 && g_openBest > 0) {
    std::printf("Python vobject, same file:              %7.1f MB/s (best: %.3f s)\n", mb / g_pythonBest, g_pythonBest);
    std::printf("Ratio: %.1f times vobject's speed (aim: at least 20)\n", g_pythonBest / g_openBest);
  }
  if (g_abookBest > 0) std::printf("abook.sqlite, %d cards: best %.3f s (aim: under 1 s)\n", kCards, g_abookBest);
  return 0;
}
