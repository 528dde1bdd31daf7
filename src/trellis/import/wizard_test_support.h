// Shared by the wizard's tests: a CSV file of a few contacts, the wizard's
// pages and controls as a person reaches them, and the books it fills.
#pragma once
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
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

inline QTreeWidget* List(QWidget* dialog, int id) { return qobject_cast<QTreeWidget*>(FindControl(dialog, id)); }

// The first cells of a list's rows, top to bottom.
inline QStringList Names(QTreeWidget* list, int column = 0) {
  QStringList names;
  for (int i = 0; i < list->topLevelItemCount(); ++i) names << list->topLevelItem(i)->text(column);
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
inline void SelectNames(QTreeWidget* list, const QStringList& names) {
  list->clearSelection();
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    if (names.contains(list->topLevelItem(i)->text(0))) list->topLevelItem(i)->setSelected(true);
  }
}

// The names of a book's list of a destination, in the list's order.
inline std::vector<std::u16string> BookNames(const CAbifData& book, uint32_t destination) {
  std::vector<std::u16string> out;
  if (destination == IMPORT_DEST_PCFAX) {
    for (int32_t i = 0; i < book.m_MyFax.GetCount(); ++i) out.push_back(GetText(TRELLIS_TEXT(book.m_MyFax.GetAt(i), szName)));
  } else if (destination == IMPORT_DEST_EMAIL) {
    for (int32_t i = 0; i < book.m_EMail.GetCount(); ++i) out.push_back(GetText(TRELLIS_TEXT(book.m_EMail.GetAt(i), szName)));
  } else {
    for (int32_t i = 0; i < book.m_Fax.GetCount(); ++i) out.push_back(GetText(TRELLIS_TEXT(book.m_Fax.GetAt(i), szName)));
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
    std::vector<std::string> all = {"PRAGMA user_version = 4",
                                    "CREATE TABLE properties (card TEXT, name TEXT, value TEXT)",
                                    "CREATE TABLE lists (uid TEXT PRIMARY KEY, name TEXT, nickName TEXT, description TEXT)",
                                    "CREATE TABLE list_cards (list TEXT, card TEXT, PRIMARY KEY(list, card))"};
    all.insert(all.end(), rows.begin(), rows.end());
    for (const std::string& sql : all) ASSERT_TRUE(q.exec(QString::fromStdString(sql))) << sql;
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
}

}  // namespace trellis::testing
