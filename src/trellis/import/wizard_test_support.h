// Shared by the wizard's tests: a CSV file of a few contacts, the wizard's
// pages and controls as a person reaches them, and the books it fills.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeView>
#include <initializer_list>
#include <string>
#include <vector>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "testing/test_records.h"
#include "trellis/core/cabif_data.h"
#include "trellis/import/cimport_sel_line_dlg.h"
#include "trellis/import/cimport_wizard.h"
#include "trellis/l10n/string_table.h"

namespace trellis::testing {

// Four contacts under a title row; "Zoe" has a note across two lines and
// Bob a number no device fax accepts.
inline constexpr char kContactsCsv[] =
    "Name,Fax,Company,Note,Mail\r\n"
    "Zoe Alpha,111,Acme,\"first\r\nsecond\",zoe@example.com\r\n"
    "bob beta,+49 222,,,bob@example.com\r\n"
    "Ann Gamma,333,Corp,n3,ann@example.com\r\n"
    "carl Delta,444,,,carl@example.com\r\n";

// Fax entries named as given, numbered 1, 2, 3 ... with the phone numbers
// 19, 18, 17 ... (sorting by number turns the book's order round).
inline CAbifData FaxBook(const std::vector<std::u16string>& names) {
  CAbifData book;
  book.m_Fax.m_nLimit = kNoLimit;
  for (size_t i = 0; i < names.size(); ++i) {
    book.m_Fax.Add(Fax(static_cast<uint16_t>(i + 1), names[i],
                       u"1" + std::u16string(1, static_cast<char16_t>(u'0' + (9 - i % 10)))));
  }
  return book;
}

inline CL10NPropSheet* Sheet(QWidget* w) { return static_cast<CL10NPropSheet*>(w); }
inline int ActiveTemplate(QWidget* sheet) {
  CL10NPropPage* page = Sheet(sheet)->GetActivePage();
  return page ? page->TemplateId() : 0;
}
inline QWidget* ActivePage(QWidget* sheet) { return Sheet(sheet)->GetActivePage(); }

// Presses Next (or Back) and says on which page the wizard is then.
inline int Next(QWidget* sheet) {
  PressButton(sheet, ID_WIZNEXT);
  return ActiveTemplate(sheet);
}
inline int Back(QWidget* sheet) {
  PressButton(sheet, ID_WIZBACK);
  return ActiveTemplate(sheet);
}

// On the field assignment page: assigns column `column` to row `row`.
inline void Assign(QWidget* sheet, int row, int column) {
  QWidget* page = ActivePage(sheet);
  SelectRow(page, IDC_COLUMN_LIST, column);
  PressButton(page, IDC_ASSIGN_FIRST + row);
}

// A report list of a dialog or page (a list view on a model, or one with
// items).
inline QTreeView* List(QWidget* dialog, int id) { return qobject_cast<QTreeView*>(FindControl(dialog, id)); }

inline int RowCount(QTreeView* list) { return list->model()->rowCount(); }
inline QString Cell(QTreeView* list, int row, int column = 0) {
  return list->model()->index(row, column).data().toString();
}
inline QString HeaderTitle(QTreeView* list, int column) {
  return list->model()->headerData(column, Qt::Horizontal).toString();
}
inline int SelectedCount(QTreeView* list) { return static_cast<int>(list->selectionModel()->selectedRows().size()); }
// The row whose first cell is `name`, -1 for none.
inline int RowOf(QTreeView* list, const QString& name) {
  for (int i = 0; i < RowCount(list); ++i) {
    if (Cell(list, i) == name) return i;
  }
  return -1;
}

// The cells of a list's rows in one column, top to bottom.
inline QStringList Names(QTreeView* list, int column = 0) {
  QStringList names;
  for (int i = 0; i < RowCount(list); ++i) names << Cell(list, i, column);
  return names;
}

// Clicks the headers of `columns` of list `id` in turn, as a person does,
// and gives the rows' first cells after each click (an empty list where a
// header could not be clicked).
inline std::vector<QStringList> NamesAfterHeaderClicks(QWidget* dialog, int id, std::initializer_list<int> columns) {
  std::vector<QStringList> out;
  for (const int column : columns) {
    out.push_back(ClickHeader(dialog, id, column) ? Names(List(dialog, id)) : QStringList());
  }
  return out;
}

// Selects rows of a report list by their first cell (only those).
inline void SelectNames(QTreeView* list, const QStringList& names) {
  list->clearSelection();
  for (int i = 0; i < RowCount(list); ++i) {
    if (names.contains(Cell(list, i))) {
      list->selectionModel()->select(list->model()->index(i, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
}

// The names of a book's list of a destination, in the list's order.
inline std::vector<std::u16string> BookNames(const CAbifData& book, uint32_t destination) {
  std::vector<std::u16string> out;
  if (destination == IMPORT_DEST_PCFAX) {
    for (int32_t i = 0; i < book.m_MyFax.GetCount(); ++i)
      out.push_back(GetText(TRELLIS_TEXT(book.m_MyFax.GetAt(i), szName)));
  } else if (destination == IMPORT_DEST_EMAIL) {
    for (int32_t i = 0; i < book.m_EMail.GetCount(); ++i)
      out.push_back(GetText(TRELLIS_TEXT(book.m_EMail.GetAt(i), szName)));
  } else {
    for (int32_t i = 0; i < book.m_Fax.GetCount(); ++i)
      out.push_back(GetText(TRELLIS_TEXT(book.m_Fax.GetAt(i), szName)));
  }
  return out;
}

// An address book of Thunderbird's current layout at `path`: the tables,
// then `rows` (SQL statements) filling them.
inline void WriteAbook(const std::string& path, const std::vector<std::string>& rows) {
  const QString connection = QStringLiteral("write-abook");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(QString::fromStdString(path));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    std::vector<std::string> all = {
        "PRAGMA user_version = 4", "CREATE TABLE properties (card TEXT, name TEXT, value TEXT)",
        "CREATE TABLE lists (uid TEXT PRIMARY KEY, name TEXT, nickName TEXT, description TEXT)",
        "CREATE TABLE list_cards (list TEXT, card TEXT, PRIMARY KEY(list, card))"};
    all.insert(all.end(), rows.begin(), rows.end());
    for (const std::string& sql : all) ASSERT_TRUE(q.exec(QString::fromStdString(sql))) << sql;
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
}

}  // namespace trellis::testing
