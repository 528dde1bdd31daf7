// The rows of the record lists: cells read from the book as shown, sorting
// that keeps equal rows in their order and the selection on its rows, and
// taking rows out (together or scattered) with the rest kept as they were.
#include "trellis/import/record_list_model.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QItemSelectionModel>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "testing/test_records.h"
#include "trellis/import/record_list.h"
#include "trellis/import/wizard_test_support.h"
#include "trellis/l10n/clang_id.h"

namespace trellis {
namespace {

using namespace trellis::testing;

QStringList ColumnTexts(const CRecordListModel& model, int column = 0) {
  QStringList out;
  for (int r = 0; r < model.rowCount(); ++r) out << model.index(r, column).data().toString();
  return out;
}

QStringList SelectedNames(const CRecordListModel& model, const QItemSelectionModel& selection) {
  QStringList out;
  for (int r = 0; r < model.rowCount(); ++r) {
    if (selection.isRowSelected(r)) out << model.index(r, 0).data().toString();
  }
  return out;
}

void SelectModelRows(CRecordListModel& model, QItemSelectionModel& selection, std::initializer_list<int> rows) {
  for (const int r : rows) selection.select(model.index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

class RecordListModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    CLangId::Set(1033);
  }
  void TearDown() override { CLangId::Set(0); }
};

TEST_F(RecordListModelTest, CellsAreTheRecordsFieldsAsShown) {
  CAbifData book;
  book.m_MyFax.m_nLimit = kNoLimit;
  CAbifMyFaxData r = MyFax(7, u"Ann\r\nLee", u"555");
  SetText(TRELLIS_MUTABLE_TEXT(r, szCompanyName), u"Acme");
  SetText(TRELLIS_MUTABLE_TEXT(r, szNote), u"first\r\nsecond\r\n");
  book.m_MyFax.Add(r);
  book.m_MyFax.Add(MyFax(8, u"Bob", u"666"));
  const CRecordSource source(IMPORT_DEST_PCFAX, &book);
  CRecordListModel model;
  model.Reset(&source, {1, 0});

  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);  // a flat list
  QStringList titles;
  for (int c = 0; c < 4; ++c) titles << model.headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(titles, (QStringList{"Name", "Phone Number", "Company Name", "Note"}));
  EXPECT_EQ(ColumnTexts(model, 0), (QStringList{"Bob", "Ann Lee"}));
  EXPECT_EQ(model.index(1, 3).data().toString(), "first second ");
  EXPECT_EQ(model.index(1, 2).data().toString(), "Acme");
  EXPECT_EQ(model.index(0, 0).data(Qt::UserRole).toInt(), 1);
  EXPECT_EQ(model.RecordAt(1), 0);
  EXPECT_EQ(model.RecordAt(2), -1);
  EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_FALSE(model.index(0, 1).data(Qt::DecorationRole).isValid());
  const Qt::ItemFlags flags = model.flags(model.index(0, 1));
  EXPECT_TRUE(flags.testFlag(Qt::ItemIsSelectable));
  EXPECT_TRUE(flags.testFlag(Qt::ItemIsDragEnabled));
  EXPECT_FALSE(flags.testFlag(Qt::ItemIsEditable));

  // The fax-only destination has no row image.
  const CAbifData fax = FaxBook({u"Cy"});
  const CRecordSource faxOnly(IMPORT_DEST_FAX_ONLY, &fax);
  model.Reset(&faxOnly, {0});
  EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).isValid());
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Phone Number");
}

TEST_F(RecordListModelTest, SortingKeepsEqualRowsInOrderAndTheSelectionOnItsRows) {
  // Names equal without regard to ASCII case: "b"/"B" and "A"/"a".
  const CAbifData book = FaxBook({u"b", u"A", u"c", u"B", u"a"});
  const CRecordSource source(IMPORT_DEST_FAX, &book);
  const struct {
    const char* what;
    std::vector<int32_t> start;
    int column;
    Qt::SortOrder order;
    QStringList names;
  } kCases[] = {
      {"by name, ascending", {0, 1, 2, 3, 4}, 0, Qt::AscendingOrder, {"A", "a", "b", "B", "c"}},
      {"by name, descending", {0, 1, 2, 3, 4}, 0, Qt::DescendingOrder, {"c", "b", "B", "A", "a"}},
      {"equal rows keep the order they had", {4, 3, 2, 1, 0}, 0, Qt::AscendingOrder, {"a", "A", "B", "b", "c"}},
      // The numbers are 19, 18, 17, 16, 15 in record order.
      {"by number", {2, 0, 4, 1, 3}, 1, Qt::AscendingOrder, {"a", "B", "c", "A", "b"}},
      {"by number, descending", {2, 0, 4, 1, 3}, 1, Qt::DescendingOrder, {"b", "A", "c", "B", "a"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CRecordListModel model;
    model.Reset(&source, c.start);
    QItemSelectionModel selection(&model);
    // "c" and the first row selected, "c" current.
    const int rowOfC = static_cast<int>(std::find(c.start.begin(), c.start.end(), 2) - c.start.begin());
    const QString first = model.index(0, 0).data().toString();
    SelectModelRows(model, selection, {0, rowOfC});
    selection.setCurrentIndex(model.index(rowOfC, 0), QItemSelectionModel::NoUpdate);
    model.sort(c.column, c.order);
    EXPECT_EQ(ColumnTexts(model), c.names);
    QStringList expectedSelected;
    for (const QString& name : c.names) {
      if (name == "c" || name == first) expectedSelected << name;
    }
    EXPECT_EQ(SelectedNames(model, selection), expectedSelected);
    EXPECT_EQ(selection.currentIndex().data().toString(), "c");
  }
}

// Enough equal rows that an unstable sort would show: within each run of
// equal names the records stay in the order they had.
TEST_F(RecordListModelTest, ManyEqualRowsKeepTheirOrderBothWays) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 300; ++i) names.push_back((i % 3 == 0) ? u"Same" : (i % 3 == 1) ? u"sAME" : u"other");
  CAbifData book;
  book.m_Fax.m_nLimit = kNoLimit;
  for (size_t i = 0; i < names.size(); ++i) book.m_Fax.Add(Fax(static_cast<uint16_t>(i + 1), names[i], u"1"));
  const CRecordSource source(IMPORT_DEST_FAX, &book);
  std::vector<int32_t> start(names.size());
  for (size_t i = 0; i < start.size(); ++i) start[i] = static_cast<int32_t>((i * 7) % start.size());  // shuffled
  for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
    CRecordListModel model;
    model.Reset(&source, start);
    model.sort(0, order);
    // Where each record stood before the sort.
    std::vector<size_t> before(start.size());
    for (size_t i = 0; i < start.size(); ++i) before[static_cast<size_t>(start[i])] = i;
    for (int r = 1; r < model.rowCount(); ++r) {
      const int32_t a = model.RecordAt(r - 1), b = model.RecordAt(r);
      const int c = CompareNoCaseAscii(source.Cell(a, 0), source.Cell(b, 0));
      EXPECT_TRUE(order == Qt::AscendingOrder ? c <= 0 : c >= 0) << r;
      if (c == 0) {
        EXPECT_LT(before[static_cast<size_t>(a)], before[static_cast<size_t>(b)]) << r;
      }
    }
  }
}

TEST_F(RecordListModelTest, TakingRowsReturnsThemInOrderAndKeepsTheRest) {
  const CAbifData book = FaxBook({u"r0", u"r1", u"r2", u"r3", u"r4", u"r5"});
  const CRecordSource source(IMPORT_DEST_FAX, &book);
  const struct {
    const char* what;
    std::vector<bool> marked;
    std::vector<int32_t> taken;
    QStringList left;
  } kCases[] = {
      {"one stretch", {false, true, true, false, false, false}, {4, 3}, {"r5", "r2", "r1", "r0"}},
      {"scattered", {true, false, true, false, true, false}, {5, 3, 1}, {"r4", "r2", "r0"}},
      {"every row", {true, true, true, true, true, true}, {5, 4, 3, 2, 1, 0}, {}},
      {"none", {false, false, false, false, false, false}, {}, {"r5", "r4", "r3", "r2", "r1", "r0"}},
      {"fewer flags than rows", {true}, {5}, {"r4", "r3", "r2", "r1", "r0"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CRecordListModel model;
    model.Reset(&source, {5, 4, 3, 2, 1, 0});
    QItemSelectionModel selection(&model);
    // A kept row stays selected and current where it went.
    int kept = -1;
    for (int r = 0; r < 6 && kept < 0; ++r) {
      if (static_cast<size_t>(r) >= c.marked.size() || !c.marked[static_cast<size_t>(r)]) kept = r;
    }
    QString keptName;
    if (kept >= 0) {
      keptName = model.index(kept, 0).data().toString();
      SelectModelRows(model, selection, {kept});
      selection.setCurrentIndex(model.index(kept, 1), QItemSelectionModel::NoUpdate);
    }
    EXPECT_EQ(model.Take(c.marked), c.taken);
    EXPECT_EQ(ColumnTexts(model), c.left);
    if (kept >= 0) {
      EXPECT_EQ(SelectedNames(model, selection), QStringList{keptName});
      EXPECT_EQ(selection.currentIndex().column(), 1);
      EXPECT_EQ(model.index(selection.currentIndex().row(), 0).data().toString(), keptName);
    } else {
      EXPECT_FALSE(selection.hasSelection());
    }
  }
}

}  // namespace
}  // namespace trellis
