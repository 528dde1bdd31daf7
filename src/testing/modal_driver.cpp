#include "testing/modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <cstdlib>

#include "trellis/l10n/message_box.h"

namespace trellis::testing {

QApplication& TestApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(platform && *platform) && !(display && *display) && !(wayland && *wayland)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  static int argc = 1;
  static char arg0[] = "trellis-test";
  static char* argv[] = {arg0, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

QWidget* ActiveModalDialog() { return QApplication::activeModalWidget(); }

QWidget* FindControl(QWidget* dialog, int id) {
  if (!dialog) return nullptr;
  const QString name = QString::number(id);
  // The visible control wins when pages of a sheet share identifiers.
  QWidget* hidden = nullptr;
  for (QWidget* w : dialog->findChildren<QWidget*>(name)) {
    // Controls of windows owned by the dialog (its message boxes) are not
    // the dialog's.
    if (w->window() != dialog->window()) continue;
    if (w->isVisibleTo(dialog)) return w;
    if (!hidden) hidden = w;
  }
  return hidden;
}

QString ControlText(QWidget* dialog, int id) {
  QWidget* w = FindControl(dialog, id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return {};
}

bool SetControlText(QWidget* dialog, int id, const QString& text) {
  QWidget* w = FindControl(dialog, id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->clear();
    // Typed one character at a time, so that validators and length limits
    // drop what the field refuses, as they do for a person.
    for (const QChar c : text) edit->insert(QString(c));
    return true;
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text);
    return true;
  }
  return false;
}

bool SetChecked(QWidget* dialog, int id, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(FindControl(dialog, id));
  if (!button || !button->isCheckable() || !button->isEnabled()) return false;
  if (button->isChecked() != checked) button->click();
  return button->isChecked() == checked;
}

bool SelectRow(QWidget* dialog, int id, int row) {
  QWidget* w = FindControl(dialog, id);
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    if (row < 0 || row >= list->count()) return false;
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    return true;
  }
  if (auto* view = qobject_cast<QTreeView*>(w)) {
    const QModelIndex index = view->model() ? view->model()->index(row, 0) : QModelIndex();
    if (!index.isValid()) return false;
    view->clearSelection();
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
  }
  return false;
}

bool PressButton(QWidget* dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(FindControl(dialog, id));
  if (!button || !button->isEnabled() || !button->isVisibleTo(dialog)) return false;
  button->click();
  return true;
}

bool ClickHeader(QWidget* dialog, int id, int column) {
  auto* view = qobject_cast<QTreeView*>(FindControl(dialog, id));
  if (!view || !view->isVisible()) return false;
  QHeaderView* header = view->header();
  if (!header || !header->isVisible() || column < 0 || column >= header->count()) return false;
  const int left = header->sectionViewportPosition(column);
  const int width = header->sectionSize(column);
  QWidget* viewport = header->viewport();
  if (left < 0 || left + width / 2 >= viewport->width()) return false;
  QWidget* top = viewport->window();
  QWindow* window = top->windowHandle();
  if (!window) return false;
  const QPoint at = viewport->mapTo(top, QPoint(left + width / 2, viewport->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
  return true;
}

class CModalScript::CPoller : public QObject {
 public:
  explicit CPoller(CModalScript* script) : m_script(script) {
    connect(&m_timer, &QTimer::timeout, this, [this] { m_script->Poll(); });
    m_timer.start(5);
  }
  // A dialog the script answered counts as new again once it has been
  // hidden: the same dialog object may be run several times.
  void Handled(QWidget* dialog) {
    if (m_lastHandled) m_lastHandled->removeEventFilter(this);
    m_lastHandled = dialog;
    dialog->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched == m_lastHandled) {
      watched->removeEventFilter(this);
      m_lastHandled = nullptr;
    }
    return false;
  }
  CModalScript* m_script;
  QTimer m_timer;
  QPointer<QWidget> m_lastHandled;
  QPointer<QWidget> m_waiting;  // an unmatched dialog and since when
  QElapsedTimer m_waitingSince;
};

CModalScript& CModalScript::Then(const QString& name, Step step) {
  m_steps.push_back({name, std::move(step)});
  return *this;
}

CModalScript& CModalScript::ThenMessageBox(Step step) {
  return Then(QString::fromLatin1(kMessageBoxObjectName), std::move(step));
}

CModalScript& CModalScript::ThenAnswerMessageBox(int buttonId) {
  return ThenMessageBox([this, buttonId](QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) m_messages << message->text();
    PressButton(box, buttonId);
  });
}

void CModalScript::Arm() {
  TestApplication();
  Stop();
  m_pPoller = new CPoller(this);
}

void CModalScript::Stop() {
  delete m_pPoller;
  m_pPoller = nullptr;
}

void CModalScript::Poll() {
  CPoller* poller = m_pPoller;
  if (!poller) return;
  QWidget* dialog = ActiveModalDialog();
  if (!dialog || !dialog->isVisible() || dialog == poller->m_lastHandled) return;

  if (m_nNext < m_steps.size() && (m_steps[m_nNext].name.isEmpty() || m_steps[m_nNext].name == dialog->objectName())) {
    poller->Handled(dialog);
    poller->m_waiting = nullptr;
    m_seen << dialog->objectName();
    // The step runs from a posted call, not from the timer: a step that
    // opens a further dialog waits in that dialog's loop, where the timer
    // (which does not fire again while its own handler runs) keeps polling.
    Step step = m_steps[m_nNext++].step;
    QPointer<QWidget> target(dialog);
    QMetaObject::invokeMethod(
        poller,
        [step, target] {
          if (target) step(target);
        },
        Qt::QueuedConnection);
    return;
  }
  // Not what the script expects: give the call a moment (a step may still
  // be closing the previous dialog), then close it so the test goes on.
  if (poller->m_waiting != dialog) {
    poller->m_waiting = dialog;
    poller->m_waitingSince.start();
    return;
  }
  if (poller->m_waitingSince.elapsed() >= m_nTimeoutMs) {
    m_unexpected << dialog->objectName();
    poller->m_waiting = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      if (QAbstractButton* escape = box->escapeButton()) {
        escape->click();
        return;
      }
    }
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    else dialog->close();
  }
}

}  // namespace trellis::testing
