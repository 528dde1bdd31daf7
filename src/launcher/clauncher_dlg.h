// The launcher's window: a background picture with the two picture buttons
// and their captions, an icon in the notification area with its menu. It
// is dragged by its background, hidden to the tray and shown again, keeps
// its position across runs and may start hidden.
#pragma once
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "launcher/clauncher_setting_data.h"
#include "launcher/cpicture_button.h"

class QEventLoop;
class QMenu;
class QSystemTrayIcon;

namespace launcher {

class CLauncherResources;

class CLauncherDlg : public QDialog {
  Q_OBJECT

 public:
  CLauncherDlg(const CLauncherResources& resources, int captionPointSize, QWidget* parent = nullptr);
  ~CLauncherDlg() override;

  // Initialises the window and runs until the Exit operation; returns the
  // result it ended with (0).
  int DoModal();
  // The initialisation alone (tests drive the window without the loop).
  void OnInitDialog();

  // Operations of the window.
  void ShowHideToggle();
  void ExitOperation();
  void OnCommand(int id);
  // A message from another program of the user: 1125 (show request), 34048
  // (exit); every other number is ignored.
  void OnMessage(uint32_t message);
  // A second start or another program connected: the window comes forward
  // when it is shown.
  void BringForward();
  // The tray menu at the cursor, as the tray's right button shows it.
  void ShowTrayMenu();
  void StartDroppedFiles(const QStringList& files);

  // A rectangle is usable when it is ordered and touches the work area of
  // a screen (edges count).
  static bool IsPositionValid(const CWindowRect& rect);
  CWindowRect WindowRect() const;

  // 1 while the window is shown, 0 while it is hidden to the tray or
  // minimised by the window manager: either way the user no longer sees it,
  // and the tray and a second start offer to bring it back.
  int VisibleFlag() const { return m_nVisible == 1 && !isMinimized() ? 1 : 0; }
  // Whether the desktop has a notification area now. Without one a window
  // hidden to the tray could not be brought back, so closing ends the
  // launcher instead (tests put in a desktop of their own).
  void SetTrayProbe(std::function<bool()> probe) { m_trayAvailable = std::move(probe); }
  bool TrayAvailable() const { return m_trayAvailable(); }
  int CaptionPointSize() const { return m_nCaptionPointSize; }
  CPictureButton* EditorButton() { return m_btnRDK; }
  CPictureButton* ScannerButton() { return m_btnSCH; }
  QSystemTrayIcon* TrayIcon() const { return m_tray; }
  QMenu* TrayMenu() const { return m_trayMenu.get(); }
  // The caption rectangles and string numbers under the buttons.
  static QRect CaptionRect(int index);
  static uint32_t CaptionString(int index);

  void setVisible(bool visible) override;

 signals:
  // The Exit operation ran; the program ends.
  void Ended();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddTrayIcon();
  void HideToTray();
  // The close box, or Alt+F4 from the keyboard where no window manager
  // takes it: to the tray as "ShowSysTray" says (Alt+F4 whatever it says),
  // else, and always without a tray, the Exit operation.
  void CloseRequested(bool fromKeyboard);
  void CentreWindow();
  void ReportFirstPaint();
  void StartCompanionOf(int command);
  std::unique_ptr<QMenu> BuildTrayMenu();

  const CLauncherResources& m_resources;
  CLauncherSettingData m_settings;
  QPixmap m_bmpBackground;
  CPictureButton* m_btnRDK = nullptr;
  CPictureButton* m_btnSCH = nullptr;
  QSystemTrayIcon* m_tray = nullptr;
  std::unique_ptr<QMenu> m_trayMenu;
  int m_nVisible = 1;
  int m_bDragging = 0;
  QPoint m_ptAnchor;
  int m_nCaptionPointSize;
  QEventLoop* m_loop = nullptr;
  int m_nResult = -1;
  bool m_bCentreOnShow = false;
  bool m_bPainted = false;
  std::function<bool()> m_trayAvailable;
};

}  // namespace launcher
