#include "launcher/cpicture_button.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace launcher {

CPictureButton::CPictureButton(QWidget* parent) : QAbstractButton(parent) {
  // Hover is noticed from mouse moves, as the button asks for them.
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover, false);
}

void CPictureButton::SetUp(const QPixmap& resting, const QPixmap& normal, const QPixmap& selected, const QPixmap& focus,
                           const QPixmap& disabled) {
  m_resting = resting;
  if (!m_resting.isNull() && !m_resting.hasAlphaChannel()) {
    m_resting.setMask(m_resting.createMaskFromColor(Qt::black));
  }
  m_normal = normal;
  m_selected = selected;
  m_focus = focus;
  m_disabled = disabled;
  if (!m_normal.isNull()) setFixedSize(m_normal.deviceIndependentSize().toSize());
  update();
}

void CPictureButton::SetAcceptFiles(bool accept) { setAcceptDrops(accept); }

QSize CPictureButton::sizeHint() const {
  return m_normal.isNull() ? QSize(70, 48) : m_normal.deviceIndependentSize().toSize();
}

const QPixmap& CPictureButton::CurrentPicture() const {
  if (!m_bHover && !ShowsFocus() && !m_resting.isNull()) return m_resting;
  if (isDown()) return m_selected;
  if (hasFocus()) return m_focus;
  if (!isEnabled()) return m_disabled;
  return m_normal;
}

void CPictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap& picture = CurrentPicture();
  if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
  if (ShowsFocus()) {
    // White and dotted, as the captions are white: seen on the artwork's
    // dark background whatever the desktop's colours.
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

void CPictureButton::focusInEvent(QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: m_bFocusMark = true; break;
    case Qt::MouseFocusReason:
    case Qt::OtherFocusReason:
    case Qt::NoFocusReason: m_bFocusMark = false; break;
    default:
      // The window coming back, or a menu closing: as it was.
      break;
  }
  update();
  QAbstractButton::focusInEvent(event);
}

void CPictureButton::focusOutEvent(QFocusEvent* event) {
  update();
  QAbstractButton::focusOutEvent(event);
}

void CPictureButton::keyPressEvent(QKeyEvent* event) {
  if (!m_bFocusMark) {
    m_bFocusMark = true;
    update();
  }
  QAbstractButton::keyPressEvent(event);
}

void CPictureButton::mouseMoveEvent(QMouseEvent* event) {
  if (!m_bHover) {
    m_bHover = true;
    update();
  }
  QAbstractButton::mouseMoveEvent(event);
}

void CPictureButton::leaveEvent(QEvent* event) {
  m_bHover = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void CPictureButton::dragEnterEvent(QDragEnterEvent* event) {
  if (acceptDrops() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CPictureButton::dropEvent(QDropEvent* event) {
  if (!acceptDrops()) return;
  QStringList files;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) files.push_back(url.toLocalFile());
  }
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  emit FilesDropped(files);
}

}  // namespace launcher
