// The form of the chosen entry: one editor per field, each with its label
// (and access key) and, beside it, why what it holds cannot be written.
// Every change goes to the working copy as it is typed, one undo step per
// field visited.
#pragma once
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "working_copy.h"

class QFormLayout;
class QListWidget;
class QListWidgetItem;

namespace editor {

class CEntryForm : public QWidget {
  Q_OBJECT
 public:
  explicit CEntryForm(QWidget* parent = nullptr);

  // Shows record `row` of `list` in `copy` (row -1: none).
  void Show(CWorkingCopy* copy, ListId list, int row);
  int Row() const { return m_nRow; }
  // The first field's editor, where Enter in the table leads.
  QWidget* FirstEditor() const;
  // The editor of field `key` (tests, and the window's focus after a fault).
  QWidget* Editor(const char* key) const;
  QString FaultText(const char* key) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct CFieldRow {
    const FieldSpec* field;
    QWidget* editor;
    QLabel* fault;
  };

  void Build();
  void Refresh();
  void OnListChanged(ListId id);
  void Commit(const CFieldRow& row, const Record& changed);
  void OnTextEdited(const CFieldRow& row, const QString& text);
  void OnNumberEdited(const CFieldRow& row, int value);
  void OnMemberToggled(const CFieldRow& row, QListWidgetItem* item);
  void ShowFaults();
  void FillMembers(QListWidget* picker);
  quint64 MergeKey(const FieldSpec& field) const;

  QPointer<CWorkingCopy> m_copy;
  ListId m_list = ListId::Fax;
  int m_nRow = -1;
  bool m_bBuiltFor = false;
  ListId m_builtList = ListId::Fax;
  QLabel* m_pTitle;
  QWidget* m_pFields;
  QFormLayout* m_pLayout;
  QList<CFieldRow> m_rows;
  quint64 m_nVisit = 1;  // a new undo step for each visit of a field
  bool m_bRefreshing = false;
};

}  // namespace editor
