// Marks the moment a user sees a list's new rows: the end of the first paint
// of the list's viewport after Arm(), while its model holds the rows
// expected. Lists are found by their control identifier (objectName).
#pragma once
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QString>

namespace bench {

class CPaintWatch : public QObject {
 public:
  CPaintWatch() { qApp->installEventFilter(this); }
  ~CPaintWatch() override { qApp->removeEventFilter(this); }

  // Pending work (paints, layouts) is done first, so that it is not
  // counted in what comes next.
  void Arm(int listId, int rows) {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_name = QString::number(listId);
    m_nRows = rows;
    m_bPainted = false;
    m_clock.start();
  }
  // Processes events until the list has painted; the seconds since Arm(),
  // or -1 when it did not paint within a minute.
  double Wait() {
    QElapsedTimer limit;
    limit.start();
    while (!m_bPainted && limit.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return m_bPainted ? m_nPaintedNs / 1e9 : -1;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || m_bPainted || m_bInside || m_name.isEmpty()) return false;
    auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
    if (!view || view->viewport() != watched || view->objectName() != m_name) return false;
    if (!view->model() || view->model()->rowCount() != m_nRows) return false;
    // The frame is drawn when this paint is done: it is delivered here, in
    // the same painting, and timed after.
    m_bInside = true;
    QCoreApplication::sendEvent(watched, event);
    m_bInside = false;
    m_bPainted = true;
    m_nPaintedNs = m_clock.nsecsElapsed();
    return true;
  }

 private:
  QString m_name;
  int m_nRows = 0;
  bool m_bInside = false;
  bool m_bPainted = false;
  qint64 m_nPaintedNs = 0;
  QElapsedTimer m_clock;
};

}  // namespace bench
