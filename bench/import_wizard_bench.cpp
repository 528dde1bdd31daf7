// What a user waits for in the import wizard with a large CSV file of
// 65,535 PC-fax rows, driven as a person drives it (offscreen): the record
// selection dialog opening with every row ("Reselect records..." to the
// first painted frame of its list), a click on the Name header of its left
// list, Ctrl+A and Add of every row, OK to the confirmation page's painted
// list, a click on its Phone Number header, and Finish until the caller's
// book holds the records. Each phase ends when the list it changed has
// painted its frame. Reports the median and spread of the runs.
//
// Memory: the resident size at the confirmation page against the size
// before the wizard started, beside the size of the records read; the first
// run is the one to read (a fresh process: later runs reuse what the earlier
// ones gave back to the heap).
//
//   import_wizard_bench [runs]    (default 7)
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTest>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/paint_watch.h"
#include "bench/run_summary.h"
#include "testing/modal_driver.h"
#include "trellis/import/cimport_wizard.h"
#include "trellis/l10n/clang_id.h"

namespace {

using namespace trellis;
using namespace trellis::testing;

constexpr int kRows = 65535;
int g_runs = 7;

struct SampleFile {
  std::string folder, path;
  SampleFile() {
    char tmpl[] = "/tmp/trellis-wizard-bench-XXXXXX";
    folder = mkdtemp(tmpl) ? tmpl : "/tmp";
    path = folder + "/contacts.csv";
    static const char* const kFirst[] = {"Anna", "bernd", "Chloe", "david", "Eva", "Greta", "Hiro", "ines"};
    static const char* const kLast[] = {"Schmidt", "Mueller", "Dubois", "Tanaka", "Rossi", "Nowak", "Olsen"};
    std::ofstream out(path, std::ios::binary);
    out << "Name,Fax,Company,Note\r\n";
    for (int64_t i = 0; i < kRows; ++i) {
      out << kFirst[(i * 7) % 8] << ' ' << kLast[(i * 13) % 7] << ' ' << (i * 7919) % 100000 << ',' << "0"
          << (30 + i % 70) << "-" << (1000000 + (i * 104729) % 9000000) << ',' << kLast[i % 7] << " GmbH,"
          << "call before noon " << i % 97 << "\r\n";
    }
  }
  ~SampleFile() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

double RssMB() {
  // The current resident size, from /proc.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakRssMB() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// A left click in the middle of a widget, through its window.
void Click(QWidget* w) {
  QWidget* top = w->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, w->rect().center()));
}

QAbstractItemView* ListOf(QWidget* dialog, int id) { return qobject_cast<QAbstractItemView*>(FindControl(dialog, id)); }

struct Phases {
  double dialogFill = -1, dialogSort = -1, moveAll = -1, confirmationFill = -1, confirmationSort = -1, finish = -1;
  double afterReadMB = 0, dialogMB = 0, confirmationMB = 0, peakMB = 0;
  int32_t imported = 0;
};

Phases RunOnce(const SampleFile& sample) {
  Phases p;
  CAbifData book;
  book.m_MyFax.m_nLimit = kNoLimit;
  const double before = RssMB();
  bench::CPaintWatch watch;
  QElapsedTimer finishClock;
  CModalScript script;
  script.SetTimeoutMs(120000);
  script
      .Then("L10nPropSheet",
            [&](QWidget* sheet) {
              auto* s = static_cast<CL10NPropSheet*>(sheet);
              PressButton(sheet, ID_WIZNEXT);  // file type page -> destination
              PressButton(sheet, ID_WIZNEXT);  // destination (PC fax) -> fields
              QWidget* page = s->GetActivePage();
              SetChecked(page, IDC_FIRST_ROW_TITLE, true);
              for (int r = 0; r < 4; ++r) {
                SelectRow(page, IDC_COLUMN_LIST, r);
                PressButton(page, IDC_ASSIGN_FIRST + r);
              }
              PressButton(sheet, ID_WIZNEXT);
              p.afterReadMB = RssMB() - before;
              // The confirmation page opens the dialog by itself a moment
              // later; the timed opening is the one "Reselect records..."
              // starts.
            })
      .Then(IDD_SELECT_RECORDS, [](QWidget* dialog) { PressButton(dialog, IDCANCEL); })
      .Then("L10nPropSheet",
            [&](QWidget* sheet) {
              QWidget* reselect = FindControl(static_cast<CL10NPropSheet*>(sheet)->GetActivePage(), IDC_RESELECT);
              watch.Arm(IDC_AVAILABLE_LIST, kRows);
              Click(reselect);  // runs the dialog, and the next step inside it
            })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              p.dialogFill = watch.Wait();
              p.dialogMB = RssMB() - before;
              QAbstractItemView* left = ListOf(dialog, IDC_AVAILABLE_LIST);
              watch.Arm(IDC_AVAILABLE_LIST, kRows);
              ClickHeader(dialog, IDC_AVAILABLE_LIST, 0);
              p.dialogSort = watch.Wait();
              // Into the list, then every row with the keyboard.
              const QRect first = left->visualRect(left->model()->index(0, 0));
              QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                left->viewport()->mapTo(dialog, first.center()));
              QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
              QCoreApplication::processEvents();
              watch.Arm(IDC_CHOSEN_LIST, kRows);
              Click(FindControl(dialog, IDC_ADD_RECORDS));
              p.moveAll = watch.Wait();
              watch.Arm(IDC_RECORD_LIST, kRows);
              Click(FindControl(dialog, IDOK));
            })
      .Then("L10nPropSheet", [&](QWidget* sheet) {
        p.confirmationFill = watch.Wait();
        p.confirmationMB = RssMB() - before;
        QWidget* page = static_cast<CL10NPropSheet*>(sheet)->GetActivePage();
        watch.Arm(IDC_RECORD_LIST, kRows);
        ClickHeader(page, IDC_RECORD_LIST, 1);
        p.confirmationSort = watch.Wait();
        finishClock.start();
        Click(FindControl(sheet, ID_WIZFINISH));
      });
  const std::u16string path = QString::fromStdString(sample.path).toStdU16String();
  const uint32_t rc = script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, path, IMPORT_DEST_PCFAX, book, 0); });
  if (finishClock.isValid()) p.finish = finishClock.nsecsElapsed() / 1e9;
  if (!script.Finished() || rc != 0) {
    std::fprintf(stderr, "the wizard did not run through (0x%x): %s\n", rc, qPrintable(script.Unexpected().join(",")));
  }
  p.imported = book.m_MyFax.GetCount();
  p.peakMB = PeakRssMB();
  return p;
}

void BM_WizardWith65535Rows(benchmark::State& state) {
  static const SampleFile sample;
  const double baseline = RssMB();
  std::vector<double> fill, sort, move, confirmFill, confirmSort, finish;
  std::vector<Phases> runs;
  for (auto _ : state) {
    const Phases p = RunOnce(sample);
    if (p.imported != kRows || p.dialogFill < 0 || p.dialogSort < 0 || p.moveAll < 0 || p.confirmationFill < 0 ||
        p.confirmationSort < 0) {
      std::fprintf(stderr,
                   "phases: fill %.3f sort %.3f add %.3f confirmation %.3f sort %.3f finish %.3f, %d imported\n",
                   p.dialogFill, p.dialogSort, p.moveAll, p.confirmationFill, p.confirmationSort, p.finish, p.imported);
      state.SkipWithError("a phase did not end, or not every row reached the caller's book");
      return;
    }
    runs.push_back(p);
    fill.push_back(p.dialogFill);
    sort.push_back(p.dialogSort);
    move.push_back(p.moveAll);
    confirmFill.push_back(p.confirmationFill);
    confirmSort.push_back(p.confirmationSort);
    finish.push_back(p.finish);
  }
  const double recordsMB = kRows * sizeof(CAbifMyFaxData) / (1024.0 * 1024.0);
  std::printf("\nimport wizard, %d PC-fax rows, %zu runs: median [quartiles] (min .. max)\n", kRows, runs.size());
  bench::PrintMs("dialog opens, left list filled", bench::Summarize(fill));
  bench::PrintMs("Name header click, left list", bench::Summarize(sort));
  bench::PrintMs("Add of every row", bench::Summarize(move));
  bench::PrintMs("OK to the confirmation list", bench::Summarize(confirmFill));
  bench::PrintMs("Phone header click, confirmation", bench::Summarize(confirmSort));
  bench::PrintMs("Finish to the caller's book", bench::Summarize(finish));
  std::printf(
      "memory, first run (MB; records read %.1f): after the read %.1f, dialog open %.1f, "
      "confirmation page %.1f, peak of the run %.1f\n",
      recordsMB, runs.front().afterReadMB, runs.front().dialogMB, runs.front().confirmationMB,
      runs.front().peakMB - baseline);
  std::vector<double> confirmationMB;
  for (const Phases& p : runs) confirmationMB.push_back(p.confirmationMB);
  const bench::CRunSummary c = bench::Summarize(confirmationMB);
  std::printf("confirmation page growth over all runs (MB): median %.1f (%.1f .. %.1f)\n\n", c.median, c.min, c.max);
  std::fflush(stdout);
  state.counters["records_MB"] = recordsMB;
  state.counters["confirmation_growth_MB"] = runs.front().confirmationMB;
  state.counters["fill_median_s"] = bench::Summarize(fill).median;
  state.counters["sort_median_s"] = bench::Summarize(sort).median;
  state.counters["add_all_median_s"] = bench::Summarize(move).median;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication();
  CLangId::Set(1033);
  benchmark::Initialize(&argc, argv);
  if (argc > 1) g_runs = std::max(1, std::atoi(argv[1]));
  benchmark::RegisterBenchmark("BM_WizardWith65535Rows", BM_WizardWith65535Rows)
      ->Iterations(g_runs)
      ->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
