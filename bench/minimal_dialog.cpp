// The yardstick of the launcher's start-up: the least a Qt Widgets program
// does to show one dialog. It says "painted" once its first frame is on the
// screen and ends, as the launcher does with LAUNCHER_FIRST_PAINT_MARK.
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "dialogkit/first_frame.h"

namespace {

class CDialog : public QDialog {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QDialog::paintEvent(event);
    if (m_painted) return;
    m_painted = true;
    trellis::AnnounceFrameOnScreen(this, [this] { accept(); });
  }

 private:
  bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CDialog dialog;
  auto* label = new QLabel(QStringLiteral("Hello"), &dialog);
  label->move(10, 10);
  dialog.resize(200, 102);
  return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
