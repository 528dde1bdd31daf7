// The record selection dialog's lists with 65,535 PC-fax records, the way
// they are built now (a QTreeView on a model of record indexes) beside the
// way they were built before (a QTreeWidget with an item per row, kept in
// legacy_record_list.cpp), in the same run and in turns:
//
//   fill      the left list filled with every record and sorted by name, as
//             the dialog opens, until its frame is painted;
//   sort      a click on the left list's Name header, until painted;
//   move all  every row of the left list selected and moved to the right
//             list (Add), until the right list is painted.
//
// Each way has its own window with two lists of the dialog's size. Reports
// the median and spread of each, the ratio of the medians, and the heap
// each way takes to fill the list.
//
//   record_list_bench [runs]    (default 15)
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/legacy_record_list.h"
#include "bench/paint_watch.h"
#include "bench/run_summary.h"
#include "testing/modal_driver.h"
#include "testing/test_records.h"
#include "trellis/import/record_list.h"
#include "trellis/import/record_list_model.h"
#include "trellis/l10n/clang_id.h"

namespace {

using namespace trellis;

constexpr int kRows = 65535;
constexpr int kColumnWidth = 100;
int g_runs = 15;

CAbifData Records() {
  static const char16_t* const kFirst[] = {u"Anna", u"bernd", u"Chloe", u"david", u"Eva", u"Greta", u"Hiro", u"ines"};
  static const char16_t* const kLast[] = {u"Schmidt", u"Mueller", u"Dubois", u"Tanaka", u"Rossi", u"Nowak", u"Olsen"};
  CAbifData book;
  book.m_MyFax.m_nLimit = kNoLimit;
  book.m_MyFax.Reserve(kRows);
  for (int64_t i = 0; i < kRows; ++i) {
    const std::u16string name = std::u16string(kFirst[(i * 7) % 8]) + u" " + kLast[(i * 13) % 7] + u" " +
                                QString::number((i * 7919) % 100000).toStdU16String();
    const std::u16string phone = u"0" + QString::number(30 + i % 70).toStdU16String() + u"-" +
                                 QString::number(1000000 + (i * 104729) % 9000000).toStdU16String();
    CAbifMyFaxData r = testing::MyFax(static_cast<uint16_t>(i % 65535 + 1), name, phone);
    SetText(TRELLIS_MUTABLE_TEXT(r, szCompanyName), std::u16string(kLast[i % 7]) + u" GmbH");
    book.m_MyFax.Add(r);
  }
  return book;
}

size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// A window with two lists side by side, as large as the dialog's.
template <typename View>
struct CTwoLists {
  QWidget window;
  View* left;
  View* right;
  CTwoLists(int leftId, int rightId) {
    auto* layout = new QHBoxLayout(&window);
    left = new View(&window);
    right = new View(&window);
    for (auto [view, id] : {std::pair{left, leftId}, std::pair{right, rightId}}) {
      view->setObjectName(QString::number(id));
      view->setRootIsDecorated(false);
      view->setAllColumnsShowFocus(true);
      view->setSelectionMode(QAbstractItemView::ExtendedSelection);
      view->setFixedSize(220, 290);
      layout->addWidget(view);
    }
  }
};

struct CTimes {
  std::vector<double> fill, sort, move;
  std::vector<double> heapMB;
};

// One way of building the lists: the view class, the class that drives it,
// and the identifiers the paint watch knows its lists by.
template <typename View, typename List, int LeftId, int RightId>
class CWay {
 public:
  static constexpr int kLeft = LeftId, kRight = RightId;
  explicit CWay(const CRecordSource* source)
      : m_source(source),
        m_lists(kLeft, kRight),
        m_left(m_lists.left, kColumnWidth),
        m_right(m_lists.right, kColumnWidth) {
    if constexpr (std::is_same_v<List, CRecordListView>) {
      // As the dialog does: a header click sorts its list.
      for (CRecordListView* list : {&m_left, &m_right}) {
        QObject::connect(list, &CRecordListView::HeaderClicked, list, &CRecordListView::SortBy);
      }
    }
    m_lists.window.show();
  }
  QWidget* Window() { return &m_lists.window; }
  // As the dialog opens: both lists reset, every record on the left, both
  // sorted by name.
  void Fill() {
    std::vector<int32_t> all(kRows);
    std::iota(all.begin(), all.end(), 0);
    m_left.Reset(m_source);
    m_right.Reset(m_source);
    m_left.AddRows(all);
    m_left.SortBy(0);
    m_right.SortBy(0);
  }
  void SelectAll() { m_lists.left->selectAll(); }
  void MoveAll() { m_left.MoveSelectedTo(m_right); }
  QString LeftTop() const { return m_lists.left->model()->index(0, 0).data().toString(); }
  void Clear() {
    m_left.Reset(m_source);
    m_right.Reset(m_source);
  }

 private:
  const CRecordSource* m_source;
  CTwoLists<View> m_lists;
  List m_left, m_right;
};

// The lists as they are built now, and as they were built before.
using CModelWay = CWay<QTreeView, CRecordListView, 1026, 1025>;
using CItemWay = CWay<QTreeWidget, bench::CLegacyRecordList, 2026, 2025>;

// The name a descending sort puts first.
QString LargestName(const CRecordSource& source) {
  int32_t best = 0;
  for (int32_t i = 1; i < source.RecordCount(); ++i) {
    if (CompareNoCaseAscii(source.Cell(i, 0), source.Cell(best, 0)) > 0) best = i;
  }
  return source.CellText(best, 0);
}

template <typename Way>
bool RunOnce(Way& way, bench::CPaintWatch& watch, const QString& largest, CTimes& times) {
  const size_t heapBefore = HeapInUse();
  watch.Arm(Way::kLeft, kRows);
  way.Fill();
  const double fill = watch.Wait();
  const size_t heapAfter = HeapInUse();

  watch.Arm(Way::kLeft, kRows);
  const bool clicked = testing::ClickHeader(way.Window(), Way::kLeft, 0);
  const double sort = watch.Wait();
  // The click sorted the list the other way (it was sorted ascending).
  const bool sorted = way.LeftTop() == largest;

  way.SelectAll();
  watch.Arm(Way::kRight, kRows);
  way.MoveAll();
  const double move = watch.Wait();

  way.Clear();
  QCoreApplication::processEvents();
  if (!clicked || !sorted || fill < 0 || sort < 0 || move < 0) {
    std::fprintf(stderr, "list %d: header clicked %d, sorted %d, fill %.3f s, sort %.3f s, move %.3f s\n", Way::kLeft,
                 clicked, sorted, fill, sort, move);
    return false;
  }
  times.fill.push_back(fill);
  times.sort.push_back(sort);
  times.move.push_back(move);
  times.heapMB.push_back((static_cast<double>(heapAfter) - static_cast<double>(heapBefore)) / (1024.0 * 1024.0));
  return true;
}

void Report(const char* what, const CTimes& t) {
  std::printf("%s\n", what);
  bench::PrintMs("fill and sort by name", bench::Summarize(t.fill));
  bench::PrintMs("Name header click", bench::Summarize(t.sort));
  bench::PrintMs("move all to the other list", bench::Summarize(t.move));
  // The first run's figure is the one to read: later runs reuse storage
  // that earlier ones gave back.
  const bench::CRunSummary heap = bench::Summarize(t.heapMB);
  std::printf("  %-34s %9.1f MB  first run; median %.1f (%.1f .. %.1f)\n", "heap taken by filling the list",
              t.heapMB.front(), heap.median, heap.min, heap.max);
}

void BM_RecordLists65535(benchmark::State& state) {
  static const CAbifData book = Records();
  const CRecordSource source(IMPORT_DEST_PCFAX, &book);
  CModelWay model(&source);
  CItemWay items(&source);
  bench::CPaintWatch watch;
  const QString largest = LargestName(source);
  CTimes modelTimes, itemTimes;
  int run = 0;
  for (auto _ : state) {
    // In turns, each way first every other run.
    const bool ok = (run++ % 2 == 0)
                        ? RunOnce(items, watch, largest, itemTimes) && RunOnce(model, watch, largest, modelTimes)
                        : RunOnce(model, watch, largest, modelTimes) && RunOnce(items, watch, largest, itemTimes);
    if (!ok) {
      state.SkipWithError("a list did not paint its rows, or a header click did not sort it");
      return;
    }
  }
  std::printf("\nrecord selection lists, %d PC-fax rows, %zu runs each: median [quartiles] (min .. max)\n", kRows,
              modelTimes.fill.size());
  Report("items (QTreeWidget, before):", itemTimes);
  Report("model (QTreeView on a model, now):", modelTimes);
  const auto ratio = [](const std::vector<double>& now, const std::vector<double>& before) {
    return bench::Summarize(now).median / bench::Summarize(before).median;
  };
  std::printf("now / before, medians: fill %.3f, sort %.3f, move all %.3f; heap of the first fill %.3f\n\n",
              ratio(modelTimes.fill, itemTimes.fill), ratio(modelTimes.sort, itemTimes.sort),
              ratio(modelTimes.move, itemTimes.move), modelTimes.heapMB.front() / itemTimes.heapMB.front());
  std::fflush(stdout);
  state.counters["fill_ratio"] = ratio(modelTimes.fill, itemTimes.fill);
  state.counters["sort_ratio"] = ratio(modelTimes.sort, itemTimes.sort);
  state.counters["move_all_ratio"] = ratio(modelTimes.move, itemTimes.move);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::TestApplication();
  CLangId::Set(1033);
  benchmark::Initialize(&argc, argv);
  if (argc > 1) g_runs = std::max(1, std::atoi(argv[1]));
  benchmark::RegisterBenchmark("BM_RecordLists65535", BM_RecordLists65535)
      ->Iterations(g_runs)
      ->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
