// "Write to Device": what a write will change on the device, list by list
// (added, changed, removed), before anything is sent.
#pragma once
#include <QDialog>

#include "book_diff.h"

class QTreeWidget;

namespace editor {

class CWritePreviewDlg : public QDialog {
  Q_OBJECT
 public:
  CWritePreviewDlg(const CAddressBook& base, const CAddressBook& mine, const QList<CListDiff>& diffs,
                   const QString& backupFolder, QWidget* parent = nullptr);
  QTreeWidget* Changes() const { return m_pTree; }

 private:
  QTreeWidget* m_pTree;
};

}  // namespace editor
