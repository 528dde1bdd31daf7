// A picture button: a resting picture, and the bitmap button's pictures
// under the mouse (normal), while pressed (selected), with the focus and
// when disabled. The editor's button also takes files dropped on it and
// hands them to the editor. A button that has the keyboard focus shows its
// focus picture inside a dotted frame, so that a person using the keyboard
// sees which button Space presses.
#pragma once
#include <QAbstractButton>
#include <QPixmap>
#include <QStringList>

namespace launcher {

class CPictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CPictureButton(QWidget* parent = nullptr);

  // Loads the resting picture and the four bitmap-button pictures and sizes
  // the button to the normal one. A resting picture without transparency of
  // its own is drawn with black as its transparent colour.
  void SetUp(const QPixmap& resting, const QPixmap& normal, const QPixmap& selected, const QPixmap& focus,
             const QPixmap& disabled);

  // Whether files may be dropped on the button.
  void SetAcceptFiles(bool accept);

  void SetApplicationPath(const QString& path) { m_strAppPath = path; }
  const QString& ApplicationPath() const { return m_strAppPath; }
  bool IsHovered() const { return m_bHover; }

  // The picture the button shows now.
  const QPixmap& CurrentPicture() const;
  // Whether the button shows that it has the keyboard focus: once the
  // focus came to it from the keyboard, or a key was pressed on it.
  bool ShowsFocus() const { return hasFocus() && m_bFocusMark; }

  QSize sizeHint() const override;

 signals:
  // Files were dropped on the button, in the order the drop listed them.
  void FilesDropped(const QStringList& files);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QPixmap m_resting;
  QPixmap m_normal;
  QPixmap m_selected;
  QPixmap m_focus;
  QPixmap m_disabled;
  bool m_bHover = false;
  bool m_bFocusMark = false;
  QString m_strAppPath;
};

}  // namespace launcher
