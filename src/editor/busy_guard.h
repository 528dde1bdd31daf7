// Marks the window busy while a device job, the library's wizard or one
// of their dialogs is up: nothing else may start meanwhile. The library's
// windows take the keyboard while they are up; the window takes it back
// after them.
#pragma once
#include <QWidget>

namespace editor {

class CBusy {
 public:
  CBusy(bool* flag, QWidget* window) : m_flag(flag), m_window(window) { *m_flag = true; }
  ~CBusy() {
    *m_flag = false;
    if (m_window->isVisible()) m_window->activateWindow();
  }
  CBusy(const CBusy&) = delete;
  CBusy& operator=(const CBusy&) = delete;

 private:
  bool* m_flag;
  QWidget* m_window;
};

}  // namespace editor
