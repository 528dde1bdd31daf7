// What a user waits for in the import wizard with a large CSV file: 65,535
// PC-fax rows read by the field assignment page's Next, the record selection
// dialog opening with all of them, a click on its Name header, Add of every
// row, and the confirmation page's list filled and sorted. The whole wizard
// runs as a person drives it (offscreen); each phase is timed where the user
// waits for it. Reports the best of the runs and the memory the run took
// beside the size of the records it read.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "testing/modal_driver.h"
#include "trellis/import/cimport_wizard.h"
#include "trellis/l10n/clang_id.h"

namespace {

using namespace trellis;
using namespace trellis::testing;

constexpr int kRows = 65535;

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
      out << kFirst[(i * 7) % 8] << ' ' << kLast[(i * 13) % 7] << ' ' << (i * 7919) % 100000 << ','
          << "0" << (30 + i % 70) << "-" << (1000000 + (i * 104729) % 9000000) << ','
          << kLast[i % 7] << " GmbH," << "call before noon " << i % 97 << "\r\n";
    }
  }
  ~SampleFile() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

double RssMB() {
  // The current resident size, from /proc (the peak is kept by the kernel
  // across the whole process, which the runs before would inflate).
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The highest resident size the process reached so far.
double PeakRssMB() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

struct Phases {
  double fieldPageNext = 0, dialogOpen = 0, dialogSort = 0, addAll = 0, confirmationFill = 0, confirmationSort = 0;
  double peakMB = 0, afterRead = 0, dialogOpenMB = 0, afterAdd = 0, atConfirmation = 0;
  int chosen = 0;
};

// processEvents until the posted work of a click (layout, paint) is done.
void Settle() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

Phases RunOnce(const SampleFile& sample) {
  Phases p;
  CAbifData book;
  book.m_MyFax.m_nLimit = kNoLimit;
  const double before = RssMB();
  QElapsedTimer clock;
  CModalScript script;
  script.SetTimeoutMs(60000);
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
              clock.start();
              PressButton(sheet, ID_WIZNEXT);
              Settle();
              p.fieldPageNext = clock.nsecsElapsed() / 1e9;
              p.afterRead = RssMB() - before;
              // The confirmation page opens the dialog by itself a moment
              // later; its opening is timed from "Reselect records...".
            })
      .Then(IDD_SELECT_RECORDS, [](QWidget* dialog) { PressButton(dialog, IDCANCEL); })
      .Then("L10nPropSheet",
            [&](QWidget* sheet) {
              clock.start();
              PressButton(static_cast<CL10NPropSheet*>(sheet)->GetActivePage(), IDC_RESELECT);
            })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              p.dialogOpen = clock.nsecsElapsed() / 1e9;
              p.dialogOpenMB = RssMB() - before;
              auto* left = qobject_cast<QTreeWidget*>(FindControl(dialog, IDC_AVAILABLE_LIST));
              clock.start();
              left->header()->sectionClicked(0);
              Settle();
              p.dialogSort = clock.nsecsElapsed() / 1e9;
              left->selectAll();
              clock.start();
              PressButton(dialog, IDC_ADD_RECORDS);
              Settle();
              p.addAll = clock.nsecsElapsed() / 1e9;
              p.afterAdd = RssMB() - before;
              p.peakMB = std::max(p.peakMB, p.afterAdd);
              clock.start();
              PressButton(dialog, IDOK);
            })
      .Then("L10nPropSheet", [&](QWidget* sheet) {
        p.confirmationFill = clock.nsecsElapsed() / 1e9;
        auto* list = qobject_cast<QTreeWidget*>(
            FindControl(static_cast<CL10NPropSheet*>(sheet)->GetActivePage(), IDC_RECORD_LIST));
        p.chosen = list->topLevelItemCount();
        clock.start();
        list->header()->sectionClicked(1);
        Settle();
        p.confirmationSort = clock.nsecsElapsed() / 1e9;
        p.atConfirmation = RssMB() - before;
        p.peakMB = std::max(p.peakMB, p.atConfirmation);
        PressButton(sheet, IDCANCEL);
      });
  const std::u16string path = QString::fromStdString(sample.path).toStdU16String();
  script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, path, IMPORT_DEST_PCFAX, book, 0); });
  if (!script.Finished()) std::fprintf(stderr, "the wizard did not run through: %s\n", qPrintable(script.Unexpected().join(",")));
  return p;
}

void BM_WizardWith65535Rows(benchmark::State& state) {
  static const SampleFile sample;
  // Everything the runs add to the process: its peak against what it held
  // before the first run (the application, fonts and the sample's name).
  const double baseline = RssMB();
  Phases best;
  best.fieldPageNext = best.dialogOpen = best.dialogSort = best.addAll = best.confirmationFill =
      best.confirmationSort = 1e30;
  for (auto _ : state) {
    const Phases p = RunOnce(sample);
    if (p.chosen != kRows) {
      state.SkipWithError("not every row reached the confirmation page");
      return;
    }
    best.fieldPageNext = std::min(best.fieldPageNext, p.fieldPageNext);
    best.dialogOpen = std::min(best.dialogOpen, p.dialogOpen);
    best.dialogSort = std::min(best.dialogSort, p.dialogSort);
    best.addAll = std::min(best.addAll, p.addAll);
    best.confirmationFill = std::min(best.confirmationFill, p.confirmationFill);
    best.confirmationSort = std::min(best.confirmationSort, p.confirmationSort);
    best.peakMB = std::max(best.peakMB, p.peakMB);
    std::fprintf(stderr, "memory (MB): after read %.1f, dialog open %.1f, after add %.1f, confirmation %.1f\n", p.afterRead, p.dialogOpenMB, p.afterAdd, p.atConfirmation);
  }
  state.counters["field_page_next_s"] = best.fieldPageNext;
  state.counters["dialog_open_fill_s"] = best.dialogOpen;
  state.counters["dialog_sort_click_s"] = best.dialogSort;
  state.counters["add_all_s"] = best.addAll;
  state.counters["confirmation_fill_s"] = best.confirmationFill;
  state.counters["confirmation_sort_click_s"] = best.confirmationSort;
  state.counters["records_MB"] = kRows * sizeof(CAbifMyFaxData) / (1024.0 * 1024.0);
  state.counters["sampled_memory_MB"] = best.peakMB;
  state.counters["peak_memory_MB"] = PeakRssMB() - baseline;
}
BENCHMARK(BM_WizardWith65535Rows)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication();
  CLangId::Set(1033);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
