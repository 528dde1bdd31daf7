// The record selection dialog on its own: what each list starts with, Add
// and Delete within the limit, sorting by the headers, OK in display order,
// and dragging rows between the lists with real mouse events.
#include "trellis/import/cimport_sel_line_dlg.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <ostream>

#include "testing/modal_driver.h"
#include "testing/real_input.h"
#include "testing/test_records.h"
#include "trellis/import/wizard_test_support.h"
#include "trellis/l10n/clang_id.h"

namespace trellis {
namespace {

using namespace trellis::testing;

// The tests compare English captions and messages, so the language is set before each one. It is
// process-wide state, and TearDown puts it back so that no other test inherits it.
class SelLineDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { CLangId::Set(1033); }
  void TearDown() override { CLangId::Set(0); }
};

TEST_F(SelLineDlgTest, TheListsStartFromTheSelectionSortedByName) {
  const CAbifData book = FaxBook({u"delta", u"Alpha", u"charlie", u"Bravo"});
  struct Case {
    std::vector<int32_t> selection;
    uint32_t options;
    QStringList left, right;
    int leftSelected;
    bool add, del;
  } const kCases[] = {
      {{}, 0, {"Alpha", "Bravo", "charlie", "delta"}, {}, 0, false, false},
      {{1, 0, 0, 1}, 0, {"Alpha", "charlie"}, {"Bravo", "delta"}, 0, false, false},
      {{0, 0, 1, 0}, IMPORT_OPT_PRESELECT, {"Alpha", "Bravo", "delta"}, {"charlie"}, 3, true, false},
      {{1, 1}, 0, {"Alpha", "Bravo", "charlie", "delta"}, {}, 0, false, false},  // another reading's choice
  };
  for (const Case& c : kCases) {
    CImportSelLineDlg dlg(IMPORT_DEST_FAX, &book, c.options, 200, c.selection);
    CModalScript script;
    script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
      EXPECT_EQ(Names(List(d, IDC_AVAILABLE_LIST)), c.left);
      EXPECT_EQ(Names(List(d, IDC_CHOSEN_LIST)), c.right);
      EXPECT_EQ(SelectedCount(List(d, IDC_AVAILABLE_LIST)), c.leftSelected);
      EXPECT_EQ(FindControl(d, IDC_ADD_RECORDS)->isEnabled(), c.add);
      EXPECT_EQ(FindControl(d, IDC_DELETE_RECORDS)->isEnabled(), c.del);
      EXPECT_EQ(HeaderTitle(List(d, IDC_AVAILABLE_LIST), 1), "Phone Number");
      PressButton(d, IDCANCEL);
    });
    EXPECT_EQ(script.Run([&] { return dlg.DoModal(); }), IDCANCEL);
    EXPECT_TRUE(script.Finished());
  }
}

// A screen reader meets the lists by their labels, and their rows and
// cells through the accessibility interface of a table.
TEST_F(SelLineDlgTest, ScreenReadersReachTheListsByNameAndTheirCells) {
  const CAbifData book = FaxBook({u"Ann", u"Ben", u"Cleo"});
  CImportSelLineDlg dlg(IMPORT_DEST_FAX, &book, 0, 200, {0, 1, 0});
  struct Seen {
    QString name;
    int rows = -1, columns = -1;
    QString firstCell, header;
  };
  Seen left, right;
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
    for (auto [id, seen] : {std::pair{IDC_AVAILABLE_LIST, &left}, std::pair{IDC_CHOSEN_LIST, &right}}) {
      QAccessibleInterface* list = QAccessible::queryAccessibleInterface(FindControl(d, id));
      ASSERT_NE(list, nullptr);
      seen->name = list->text(QAccessible::Name);
      QAccessibleTableInterface* table = list->tableInterface();
      ASSERT_NE(table, nullptr);
      seen->rows = table->rowCount();
      seen->columns = table->columnCount();
      seen->firstCell = table->cellAt(0, 0)->text(QAccessible::Name);
      seen->header = table->columnDescription(1);
    }
    PressButton(d, IDCANCEL);
  });
  script.Run([&] { return dlg.DoModal(); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(left.name, "Select the Data to Import:");
  EXPECT_EQ(right.name, "Data to Import:");
  EXPECT_EQ(left.rows, 2);
  EXPECT_EQ(right.rows, 1);
  EXPECT_EQ(left.columns, 2);
  EXPECT_EQ(left.firstCell, "Ann");
  EXPECT_EQ(right.firstCell, "Ben");
  EXPECT_EQ(left.header, "Phone Number");
}

TEST_F(SelLineDlgTest, AddStopsAtTheLimitAndOkKeepsTheDisplayOrder) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 201; ++i) names.push_back(u"N" + QString::number(1000 + i).toStdU16String());
  const CAbifData book = FaxBook(names);
  std::vector<int32_t> selection(201, 1);
  selection[0] = selection[1] = 0;  // 199 chosen, two not
  CImportSelLineDlg dlg(IMPORT_DEST_FAX, &book, 0, 200, selection);
  int rightAfterRefusal = 0;
  QStringList leftAfterAdd, rightTail;
  CModalScript script;
  script
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* d) {
              QTreeView* left = List(d, IDC_AVAILABLE_LIST);
              left->selectAll();
              PressButton(d, IDC_ADD_RECORDS);  // 201 > 200: the box answers
              rightAfterRefusal = RowCount(List(d, IDC_CHOSEN_LIST));
              SelectNames(left, {"N1001"});
              PressButton(d, IDC_ADD_RECORDS);
              leftAfterAdd = Names(left);
              const QStringList right = Names(List(d, IDC_CHOSEN_LIST));
              rightTail = right.mid(right.size() - 2);
              // The added row went to the end of the right list.
              PressButton(d, IDOK);
            })
      .ThenAnswerMessageBox(IDOK);
  EXPECT_EQ(script.Run([&] { return dlg.DoModal(); }), IDOK);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.MessageTexts(), QStringList{"The maximum number of items you can import is 200."});
  EXPECT_EQ(rightAfterRefusal, 199);
  EXPECT_EQ(leftAfterAdd, QStringList{"N1000"});
  EXPECT_EQ(rightTail, (QStringList{"N1200", "N1001"}));
  EXPECT_EQ(dlg.ChosenCount(), 200);
  ASSERT_EQ(dlg.ChosenBook().m_Fax.GetCount(), 200);
  EXPECT_EQ(GetText(TRELLIS_TEXT(dlg.ChosenBook().m_Fax.GetAt(199), szName)), u"N1001");
  EXPECT_EQ(GetNumber(dlg.ChosenBook().m_Fax.GetAt(199)), 2);  // the number it was read with
  EXPECT_EQ(dlg.Selection()[0], 0);
  EXPECT_EQ(dlg.Selection()[1], 1);
}

// Both lists sort on a person's clicks on their headers: the name column,
// sorted ascending on filling, goes the other way on its first click and
// back on the next; another column starts ascending.
TEST_F(SelLineDlgTest, HeaderClicksSortWithoutRegardToAsciiCaseAndFlipEachTime) {
  CAbifData book;
  book.m_EMail.m_nLimit = kNoLimit;
  const std::pair<std::u16string, std::u16string> rows[] = {
      {u"bob", u"z@x.org"}, {u"Alice", u"b@x.org"}, {u"alan", u"C@x.org"}, {u"Carl", u"a@x.org"}};
  uint16_t n = 1;
  for (const auto& [name, address] : rows) book.m_EMail.Add(EMail(n++, name, address));
  const QStringList byNameUp{"alan", "Alice", "bob", "Carl"};
  const std::vector<QStringList> expected{
      {"Carl", "bob", "Alice", "alan"},  // Name: descending
      byNameUp,                          // Name again: ascending
      {"Carl", "Alice", "alan", "bob"},  // E-Mail Address: ascending (a@, b@, C@, z@)
      {"bob", "alan", "Alice", "Carl"},  // and descending
  };
  // All records start on one side: the left list, then the right list.
  for (const std::vector<int32_t>& selection : {std::vector<int32_t>{}, std::vector<int32_t>{1, 1, 1, 1}}) {
    const int listId = selection.empty() ? IDC_AVAILABLE_LIST : IDC_CHOSEN_LIST;
    SCOPED_TRACE(listId);
    CImportSelLineDlg dlg(IMPORT_DEST_EMAIL, &book, 0, 100, selection);
    QStringList onOpen;
    std::vector<QStringList> sorted;
    int markColumn = -2, markImage = -2;
    CModalScript script;
    script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
      onOpen = Names(List(d, listId));
      sorted = NamesAfterHeaderClicks(d, listId, {0, 0, 1, 1});
      CRecordListView* view = selection.empty() ? dlg.LeftList() : dlg.RightList();
      markColumn = view->Header()->MarkColumn();
      markImage = view->Header()->MarkImage();
      PressButton(d, IDCANCEL);
    });
    script.Run([&] { return dlg.DoModal(); });
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(onOpen, byNameUp);
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(markColumn, 1);
    EXPECT_EQ(markImage, 1);
  }
}

TEST(CompareNoCaseAsciiTest, OnlyAsciiLettersFold) {
  // The comparison takes text fields of records, so each string is first put into a fax record.
  // The results are exactly -1, 0 or 1. "B" against "a" shows the folding: by raw code 66 is below
  // 97, but as lower case b follows a, which gives 1. A string that is the beginning of another
  // sorts before it.
  auto cmp = [](std::u16string_view a, std::u16string_view b) {
    CAbifFaxData x = Fax(1, a, u"1"), y = Fax(2, b, u"1");
    return CompareNoCaseAscii(TRELLIS_TEXT(x, szName), TRELLIS_TEXT(y, szName));
  };
  const struct {
    const char16_t* a;
    const char16_t* b;
    int expected;
  } kCases[] = {
      // Laid out by hand: the formatter would move the comments to other cases.
      // clang-format off
      {u"abc", u"ABC", 0}, {u"abc", u"abd", -1}, {u"B", u"a", 1}, {u"ab", u"abc", -1},
      {u"\u00e9", u"\u00c9", 1},  // é and É are not ASCII: compared as they are
      {u"_", u"a", -1},           // '_' (95) sorts before 'a' (97), as lower case is compared
      {u"", u"", 0},
      // clang-format on
  };
  for (const auto& c : kCases) EXPECT_EQ(cmp(c.a, c.b), c.expected) << QString::fromStdU16String(c.a).toStdString();
}

// ---- dragging, with the mouse events a person makes -----------------------------------

// The centre of row `row` of `list`, in the dialog window's coordinates.
QPoint RowPoint(QWidget* dialog, QTreeView* list, int row) {
  const QRect r = list->visualRect(list->model()->index(row, 0));
  return list->viewport()->mapTo(dialog, r.center());
}
QPoint ListPoint(QWidget* dialog, QTreeView* list) {
  return list->viewport()->mapTo(dialog, list->viewport()->rect().center() + QPoint(0, 40));
}

// Holds copies of what was seen, because the dialog and its lists are gone once Drag returns.
struct DragOutcome {
  QStringList left, right;
  bool imageShown = false;
  bool stillOpen = false;
  QImage cursorOverList, cursorElsewhere;
  bool overrideLeft = true;  // the cursor was given back at the end
};

enum class DropOn { right, left, outside, escape };

DragOutcome Drag(const CAbifData& book, DropOn where, const QStringList& selected) {
  CImportSelLineDlg dlg(IMPORT_DEST_FAX, &book, 0, 200, {});
  DragOutcome out;
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
    QWindow* window = d->windowHandle();
    QTreeView* left = List(d, IDC_AVAILABLE_LIST);
    QTreeView* right = List(d, IDC_CHOSEN_LIST);
    SelectNames(left, selected);
    // Press on a selected row, move beyond the drag distance, then on.
    const QPoint start = RowPoint(d, left, 1);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(3, 0));
    QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() + 8, 2));
    out.imageShown = dlg.DragImage() && dlg.DragImage()->isVisible();
    QTest::mouseMove(window, ListPoint(d, right));
    if (QGuiApplication::overrideCursor()) out.cursorOverList = QGuiApplication::overrideCursor()->pixmap().toImage();
    const QPoint outside = FindControl(d, IDOK)->geometry().center() + QPoint(0, -20);
    QTest::mouseMove(window, outside);
    if (QGuiApplication::overrideCursor()) out.cursorElsewhere = QGuiApplication::overrideCursor()->pixmap().toImage();
    switch (where) {
      case DropOn::right:
        QTest::mouseMove(window, ListPoint(d, right));
        QTest::mouseRelease(window, Qt::LeftButton, {}, ListPoint(d, right));
        break;
      case DropOn::left:
        QTest::mouseMove(window, ListPoint(d, left));
        QTest::mouseRelease(window, Qt::LeftButton, {}, ListPoint(d, left));
        break;
      case DropOn::outside: QTest::mouseRelease(window, Qt::LeftButton, {}, outside); break;
      case DropOn::escape:
        QTest::mouseMove(window, ListPoint(d, right));
        QTest::keyClick(window, Qt::Key_Escape);
        // The button comes up over the right list after the drag ended.
        QTest::mouseRelease(window, Qt::LeftButton, {}, ListPoint(d, right));
        break;
    }
    out.left = Names(left);
    out.right = Names(right);
    out.stillOpen = d->isVisible();
    out.overrideLeft = QGuiApplication::overrideCursor() == nullptr && dlg.DragImage() == nullptr;
    PressButton(d, IDCANCEL);
  });
  script.Run([&] { return dlg.DoModal(); });
  EXPECT_TRUE(script.Finished());
  return out;
}

// Ben and Cleo are selected and the drag starts on Ben, so a drop on the right list has to take
// both. The other three endings leave the lists as they were, but the cursors, the picture and the
// clean-up are checked for all four.
TEST_F(SelLineDlgTest, DraggingMovesEverySelectedRowOnlyWhenDroppedOnTheOtherList) {
  const CAbifData book = FaxBook({u"Ann", u"Ben", u"Cleo", u"Dan"});
  const QImage overList = DragCursor(IDCUR_DRAG_OVER_LIST).pixmap().toImage();
  const QImage elsewhere = DragCursor(IDCUR_DRAG_NO_TARGET).pixmap().toImage();
  // Two null pictures would compare equal, and two equal cursors could not show which place was
  // recognised. Both are ruled out before the cases run.
  ASSERT_FALSE(overList.isNull());
  ASSERT_NE(overList, elsewhere);
  const struct {
    const char* what;
    DropOn where;
    QStringList left, right;
  } kCases[] = {
      {"dropped on the right list", DropOn::right, {"Ann", "Dan"}, {"Ben", "Cleo"}},
      {"dropped on its own list", DropOn::left, {"Ann", "Ben", "Cleo", "Dan"}, {}},
      {"dropped outside both", DropOn::outside, {"Ann", "Ben", "Cleo", "Dan"}, {}},
      {"Escape during the drag", DropOn::escape, {"Ann", "Ben", "Cleo", "Dan"}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const DragOutcome out = Drag(book, c.where, {"Ben", "Cleo"});
    EXPECT_EQ(out.left, c.left);
    EXPECT_EQ(out.right, c.right);
    EXPECT_TRUE(out.imageShown);
    EXPECT_TRUE(out.stillOpen);
    EXPECT_EQ(out.cursorOverList, overList);
    EXPECT_EQ(out.cursorElsewhere, elsewhere);
    EXPECT_TRUE(out.overrideLeft);
  }
}

TEST_F(SelLineDlgTest, DraggingBackDeletesAndDoubleClicksMoveTheRowUnderTheCursor) {
  const CAbifData book = FaxBook({u"Ann", u"Ben", u"Cleo"});
  CImportSelLineDlg dlg(IMPORT_DEST_FAX, &book, 0, 200, {0, 1, 1});
  QStringList afterDoubleClick, afterDragBack;
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
    QWindow* window = d->windowHandle();
    QTreeView* left = List(d, IDC_AVAILABLE_LIST);
    QTreeView* right = List(d, IDC_CHOSEN_LIST);
    QTest::mouseDClick(window, Qt::LeftButton, {}, RowPoint(d, left, 0));
    QCoreApplication::processEvents();
    afterDoubleClick = Names(right);
    SelectNames(right, {"Cleo"});
    const QPoint start = RowPoint(d, right, RowOf(right, "Cleo"));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(-3, 0));
    QTest::mouseMove(window, start + QPoint(-QApplication::startDragDistance() - 8, 0));
    QTest::mouseMove(window, ListPoint(d, left));
    QTest::mouseRelease(window, Qt::LeftButton, {}, ListPoint(d, left));
    afterDragBack = Names(left);
    PressButton(d, IDCANCEL);
  });
  script.Run([&] { return dlg.DoModal(); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(afterDoubleClick, (QStringList{"Ben", "Cleo", "Ann"}));
  EXPECT_EQ(afterDragBack, QStringList{"Cleo"});
}

// ---- selecting and moving with the mouse and the keys ---------------------------------

QStringList SelectedNamesOf(QTreeView* list) {
  QStringList out;
  for (int r = 0; r < RowCount(list); ++r) {
    if (list->selectionModel()->isRowSelected(r)) out << Cell(list, r);
  }
  return out;
}
QString CurrentName(QTreeView* list) { return list->currentIndex().siblingAtColumn(0).data().toString(); }

// What the dialog shows after each step of a person's work.
struct Shown {
  QStringList left, right, leftSelected, rightSelected;
  QString leftCurrent, rightCurrent;
  bool add = false, del = false;
  bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* os) {
  *os << "left " << s.left.join(",").toStdString() << " [" << s.leftSelected.join(",").toStdString() << "] at "
      << s.leftCurrent.toStdString() << "; right " << s.right.join(",").toStdString() << " ["
      << s.rightSelected.join(",").toStdString() << "] at " << s.rightCurrent.toStdString() << "; add " << s.add
      << " delete " << s.del;
}
Shown ShownIn(QWidget* d) {
  QTreeView* left = List(d, IDC_AVAILABLE_LIST);
  QTreeView* right = List(d, IDC_CHOSEN_LIST);
  return {Names(left),
          Names(right),
          SelectedNamesOf(left),
          SelectedNamesOf(right),
          CurrentName(left),
          CurrentName(right),
          FindControl(d, IDC_ADD_RECORDS)->isEnabled(),
          FindControl(d, IDC_DELETE_RECORDS)->isEnabled()};
}

// Clicks, Ctrl+clicks, the buttons by mouse and by Tab and Space, Shift with
// the arrow keys, End and Ctrl+A: the rows move in the order they were shown, land at
// the end of the other list selected (the last one focused), and the row
// that took the place of the first one moved is the next to go.
TEST_F(SelLineDlgTest, PeopleSelectAndMoveRowsWithTheMouseAndTheKeys) {
  const CAbifData book = FaxBook({u"Hal", u"Gus", u"Fay", u"Eve", u"Dan", u"Cy", u"Bo", u"Al"});
  CImportSelLineDlg dlg(IMPORT_DEST_FAX, &book, 0, 200, {});
  std::vector<Shown> steps;
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
    QTreeView* left = List(d, IDC_AVAILABLE_LIST);
    QTreeView* right = List(d, IDC_CHOSEN_LIST);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    steps.push_back(ShownIn(d));  // 0: nothing selected, the first row focused
    ASSERT_TRUE(ClickRow(left, 1));
    ASSERT_TRUE(ClickRow(left, 3, Qt::ControlModifier));
    ASSERT_TRUE(ClickRow(left, 5, Qt::ControlModifier));
    ASSERT_TRUE(ClickRow(left, 6, Qt::ControlModifier));
    steps.push_back(ShownIn(d));  // 1: four rows apart
    ASSERT_TRUE(Click(FindControl(d, IDC_ADD_RECORDS)));
    steps.push_back(ShownIn(d));  // 2: moved
    ASSERT_TRUE(ClickRow(left, 0));
    PressKey(d, Qt::Key_Down, Qt::ShiftModifier);
    PressKey(d, Qt::Key_Tab);  // to "&Add >>"
    PressKey(d, Qt::Key_Space);
    steps.push_back(ShownIn(d));  // 3: two more by the keys
    ASSERT_TRUE(ClickRow(right, 0));
    PressKey(d, Qt::Key_A, Qt::ControlModifier);
    PressKey(d, Qt::Key_Tab, Qt::ShiftModifier);  // back to "<< &Delete"
    PressKey(d, Qt::Key_Space);
    steps.push_back(ShownIn(d));  // 4: all back
    ASSERT_TRUE(ClickRow(left, 0));
    PressKey(d, Qt::Key_End);
    ASSERT_TRUE(Click(FindControl(d, IDC_ADD_RECORDS)));
    steps.push_back(ShownIn(d));  // 5: the last row alone
    PressKey(d, Qt::Key_Return);  // OK
  });
  EXPECT_EQ(script.Run([&] { return dlg.DoModal(); }), IDOK);
  EXPECT_TRUE(script.Finished());
  const std::vector<Shown> expected{
      {{"Al", "Bo", "Cy", "Dan", "Eve", "Fay", "Gus", "Hal"}, {}, {}, {}, "Al", "", false, false},
      {{"Al", "Bo", "Cy", "Dan", "Eve", "Fay", "Gus", "Hal"},
       {},
       {"Bo", "Dan", "Fay", "Gus"},
       {},
       "Gus",
       "",
       true,
       false},
      {{"Al", "Cy", "Eve", "Hal"},
       {"Bo", "Dan", "Fay", "Gus"},
       {"Cy"},
       {"Bo", "Dan", "Fay", "Gus"},
       "Cy",
       "Gus",
       true,
       true},
      {{"Eve", "Hal"}, {"Bo", "Dan", "Fay", "Gus", "Al", "Cy"}, {"Eve"}, {"Al", "Cy"}, "Eve", "Cy", true, true},
      {{"Eve", "Hal", "Bo", "Dan", "Fay", "Gus", "Al", "Cy"},
       {},
       {"Bo", "Dan", "Fay", "Gus", "Al", "Cy"},
       {},
       "Cy",
       "",
       true,
       false},
      {{"Eve", "Hal", "Bo", "Dan", "Fay", "Gus", "Al"}, {"Cy"}, {"Al"}, {"Cy"}, "Al", "Cy", true, true},
  };
  ASSERT_EQ(steps.size(), expected.size());
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], expected[i]) << "step " << i;
  EXPECT_EQ(dlg.ChosenRows(), (std::vector<int32_t>{5}));  // Cy
}

// Moved rows wait at the end of the list until a person sorts it; a sort
// keeps the selected rows selected.
TEST_F(SelLineDlgTest, HeaderClicksSortMovedRowsAndKeepTheirSelection) {
  const CAbifData book = FaxBook({u"Dan", u"Al", u"Cy", u"Bo"});  // numbers 19, 18, 17, 16
  CImportSelLineDlg dlg(IMPORT_DEST_FAX, &book, 0, 200, {0, 0, 1, 0});
  QStringList afterMove, selectedAfterMove;
  std::vector<QStringList> sorted;
  QStringList selectedAfterSort;
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
    QTreeView* left = List(d, IDC_AVAILABLE_LIST);
    QTreeView* right = List(d, IDC_CHOSEN_LIST);
    ASSERT_TRUE(ClickRow(left, 0));                                                                    // Al
    ASSERT_TRUE(ClickRow(left, 2, Qt::ControlModifier));                                               // Dan
    QTest::mouseDClick(d->windowHandle(), Qt::LeftButton, Qt::ControlModifier, RowPoint(d, left, 1));  // Bo too
    QCoreApplication::processEvents();
    afterMove = Names(right);
    selectedAfterMove = SelectedNamesOf(right);
    sorted = NamesAfterHeaderClicks(d, IDC_CHOSEN_LIST, {0, 0, 1});
    selectedAfterSort = SelectedNamesOf(right);
    PressButton(d, IDCANCEL);
  });
  script.Run([&] { return dlg.DoModal(); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(afterMove, (QStringList{"Cy", "Al", "Bo", "Dan"}));
  EXPECT_EQ(selectedAfterMove, (QStringList{"Al", "Bo", "Dan"}));
  EXPECT_EQ(sorted, (std::vector<QStringList>{{"Dan", "Cy", "Bo", "Al"},     // Name: descending first
                                              {"Al", "Bo", "Cy", "Dan"},     // then ascending
                                              {"Bo", "Cy", "Al", "Dan"}}));  // Phone Number: 16, 17, 18, 19
  EXPECT_EQ(selectedAfterSort, (QStringList{"Bo", "Al", "Dan"}));
}

// A long list: every row but two selected with Ctrl+A and Ctrl+clicks, then
// dragged by one of them; the rows between the two gaps all move, in order.
TEST_F(SelLineDlgTest, DraggingALongScatteredSelectionMovesItInOrder) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 3000; ++i) names.push_back(u"N" + QString::number(10000 + i).toStdU16String());
  const CAbifData book = FaxBook(names);
  CImportSelLineDlg dlg(IMPORT_DEST_FAX, &book, 0, kNoLimit, {});
  QStringList left, rightHead, rightTail;
  int rightCount = 0;
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
    QWindow* window = d->windowHandle();
    QTreeView* leftList = List(d, IDC_AVAILABLE_LIST);
    QTreeView* rightList = List(d, IDC_CHOSEN_LIST);
    ASSERT_TRUE(ClickRow(leftList, 0));
    PressKey(d, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(ClickRow(leftList, 2, Qt::ControlModifier));  // N10002 out
    ASSERT_TRUE(ClickRow(leftList, 5, Qt::ControlModifier));  // N10005 out
    const QPoint start = RowPoint(d, leftList, 3);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(3, 0));
    QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() + 8, 2));
    QTest::mouseMove(window, ListPoint(d, rightList));
    QTest::mouseRelease(window, Qt::LeftButton, {}, ListPoint(d, rightList));
    left = Names(leftList);
    const QStringList right = Names(rightList);
    rightCount = static_cast<int>(right.size());
    rightHead = right.mid(0, 4);
    rightTail = right.mid(right.size() - 2);
    PressButton(d, IDCANCEL);
  });
  script.Run([&] { return dlg.DoModal(); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(left, (QStringList{"N10002", "N10005"}));
  EXPECT_EQ(rightCount, 2998);
  EXPECT_EQ(rightHead, (QStringList{"N10000", "N10001", "N10003", "N10004"}));
  EXPECT_EQ(rightTail, (QStringList{"N12998", "N12999"}));
}

}  // namespace
}  // namespace trellis
