// EDropEdit: the file field of the import wizard takes a file dropped on it
// from a file manager. It attaches to the edit control built from the page
// template (whose template marks it as accepting dropped files), the way a
// control class takes over a dialog's control.
#pragma once
#include <QObject>

class QLineEdit;

namespace trellis {

class EDropEdit : public QObject {
  Q_OBJECT

 public:
  EDropEdit() = default;
  // Starts taking drops on `edit`; false when it is null.
  bool SubclassDlgItem(QLineEdit* edit);
  QLineEdit* Edit() const { return m_pEdit; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The full path of the first dropped file replaces the field's text;
  // further files are ignored.
  void OnDropFiles(const QList<QUrl>& urls);

  QLineEdit* m_pEdit = nullptr;
};

}  // namespace trellis
