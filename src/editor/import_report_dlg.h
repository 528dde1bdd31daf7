// "Import Report": what an import added to a list (with the numbers the
// entries got) and every row or contact it left out, with the reason, so
// that nothing disappears unseen between the source and the device.
#pragma once
#include <QDialog>

#include "import_run.h"

class QTreeWidget;
class QLabel;

namespace editor {

class CImportReportDlg : public QDialog {
  Q_OBJECT
 public:
  // `added`: the records as they now stand in `list`;
  // `renumbered`: (index in `added`, number the source gave) of those that
  // got another number.
  CImportReportDlg(ListId list, const RecordList& added, const QList<QPair<int, uint16_t>>& renumbered,
                   const CImportResult& result, QWidget* parent = nullptr);
  QTreeWidget* Added() const { return m_pAdded; }
  QTreeWidget* LeftOut() const { return m_pLeftOut; }
  QString Summary() const;

 private:
  QLabel* m_pSummary;
  QTreeWidget* m_pAdded;
  QTreeWidget* m_pLeftOut;
};

}  // namespace editor
