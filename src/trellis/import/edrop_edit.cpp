#include "trellis/import/edrop_edit.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "dialogkit/dialog_builder.h"

namespace trellis {
namespace {

bool CarriesFiles(const QMimeData* data) {
  if (!data || !data->hasUrls()) return false;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return true;
  }
  return false;
}

}  // namespace

bool EDropEdit::SubclassDlgItem(QLineEdit* edit) {
  if (!edit) return false;
  m_pEdit = edit;
  edit->setAcceptDrops(edit->property(kAcceptFilesProperty).toBool());
  edit->installEventFilter(this);
  return true;
}

bool EDropEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_pEdit) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      // Files only; text dragged from elsewhere keeps the edit's own handling.
      if (!CarriesFiles(drag->mimeData())) return false;
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!CarriesFiles(drop->mimeData())) return false;
      OnDropFiles(drop->mimeData()->urls());
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      return true;
    }
    default: return false;
  }
}

void EDropEdit::OnDropFiles(const QList<QUrl>& urls) {
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    // The whole path: a cut path would name another file or none.
    m_pEdit->setText(url.toLocalFile());
    return;
  }
}

}  // namespace trellis
