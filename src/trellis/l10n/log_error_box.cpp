#include "trellis/l10n/log_error_box.h"

#include <QCoreApplication>
#include <QThread>

#include "trellis/l10n/message_box.h"

namespace trellis {

namespace {
void ShowNow() { PlainMessageBox(u"ERROR", u"TRELLIS", MB_OK); }
}  // namespace

void ShowLogErrorBox() {
  // The log is written from device workers too. Windows belong to the UI
  // thread: the box is posted there and the worker goes on without waiting
  // (the box only informs, and the UI thread may be waiting for the worker).
  QCoreApplication* app = QCoreApplication::instance();
  if (app != nullptr && app->thread() != QThread::currentThread()) {
    QMetaObject::invokeMethod(app, &ShowNow, Qt::QueuedConnection);
    return;
  }
  ShowNow();
}

}  // namespace trellis
