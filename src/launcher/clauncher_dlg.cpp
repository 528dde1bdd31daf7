#include "launcher/clauncher_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include "dialogkit/first_frame.h"
#include "launcher/cabout_dlg.h"
#include "launcher/companion_apps.h"
#include "launcher/csetting_dlg.h"
#include "launcher/launcher_ids.h"
#include "launcher/launcher_resources.h"
#include "launcher/launcher_templates.h"

namespace launcher {
namespace {

// The tray's tip holds at most 127 characters.
constexpr int kLongestTip = 127;

struct ButtonSetUp {
  int id;
  QRect rect;  // client coordinates
  int resting, normal, selected, focus, disabled;
  uint32_t tooltip;
  uint32_t caption;  // drawn under the button; its name for a screen reader
  bool acceptsFiles;
};

const ButtonSetUp kButtons[] = {
    {IDC_RDK_BUTTON, QRect(15, 11, 70, 48), IDB_RDK_RESTING, IDB_RDK_NORMAL, IDB_RDK_SELECTED, IDB_RDK_NORMAL,
     IDB_RDK_RESTING, IDS_RDK_TOOLTIP, IDS_RDK_CAPTION, true},
    {IDC_SCH_BUTTON, QRect(115, 11, 70, 48), IDB_SCH_RESTING, IDB_SCH_NORMAL, IDB_SCH_SELECTED, IDB_SCH_NORMAL,
     IDB_SCH_RESTING, IDS_SCH_TOOLTIP, IDS_SCH_CAPTION, false},
};

// A screen's work area as a rectangle whose right and bottom lie one past
// its last pixel.
CWindowRect WorkArea(const QScreen* screen) {
  const QRect a = screen->availableGeometry();
  return CWindowRect{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

}  // namespace

CLauncherDlg::CLauncherDlg(const CLauncherResources& resources, int captionPointSize, QWidget* parent)
    : QDialog(parent),
      m_resources(resources),
      m_settings(resources),
      m_nCaptionPointSize(captionPointSize),
      m_trayAvailable(&QSystemTrayIcon::isSystemTrayAvailable) {
  setObjectName(QString::number(IDD_LAUNCHER_DIALOG));
  // A window of its own in the task bar, with a close box but no minimise,
  // maximise or sizing.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(m_resources.Icon(IDR_MAINFRAME));
  if (const trellis::DialogTemplate* tmpl = FindTemplate(IDD_LAUNCHER_DIALOG)) {
    QFont font(QString::fromUtf16(tmpl->fontFace));
    font.setPointSize(tmpl->pointSize);
    setFont(font);
  }
}

CLauncherDlg::~CLauncherDlg() {
  if (m_tray != nullptr) m_tray->hide();
}

void CLauncherDlg::OnInitDialog() {
  // The position first, so the window never shows anywhere else.
  CWindowRect stored;
  const bool haveStored = m_settings.GetPosition(&stored);

  setWindowTitle(m_resources.String(IDS_WINDOW_TITLE));

  // The client area is the background picture.
  m_bmpBackground = m_resources.Bitmap(IDB_BACKGROUND);
  const QSize client = m_bmpBackground.isNull() ? QSize(200, 102) : m_bmpBackground.deviceIndependentSize().toSize();
  setFixedSize(client);

  if (haveStored && IsPositionValid(stored)) {
    move(stored.left, stored.top);
  } else {
    CentreWindow();
    // The frame's size is known only once the window exists on the screen.
    m_bCentreOnShow = true;
  }

  AddTrayIcon();
  for (const ButtonSetUp& b : kButtons) {
    auto* button = new CPictureButton(this);
    button->setObjectName(QString::number(b.id));
    button->move(b.rect.topLeft());
    button->SetUp(m_resources.Bitmap(b.resting), m_resources.Bitmap(b.normal), m_resources.Bitmap(b.selected),
                  m_resources.Bitmap(b.focus), m_resources.Bitmap(b.disabled));
    button->setToolTip(m_resources.String(b.tooltip));
    // The picture says nothing to a screen reader: the caption under it,
    // on one line, is the button's name.
    button->setAccessibleName(m_resources.String(b.caption).simplified());
    if (b.acceptsFiles) {
      button->SetAcceptFiles(true);
      // Read once: dropped files go to the editor found when the window was made.
      button->SetApplicationPath(CompanionPath(m_resources, Companion::Editor));
      connect(button, &CPictureButton::FilesDropped, this, &CLauncherDlg::StartDroppedFiles);
      m_btnRDK = button;
    } else {
      m_btnSCH = button;
    }
    const int command = b.id;
    connect(button, &QAbstractButton::clicked, this, [this, command] { OnCommand(command); });
  }
  update();

  m_bDragging = 0;
  m_ptAnchor = QPoint();
  m_nVisible = m_settings.GetLauncherState() == 0 ? 1 : 0;
}

int CLauncherDlg::DoModal() {
  OnInitDialog();
  // A window that starts hidden is never shown: only the tray icon is there.
  if (m_nVisible == 1) show();
  QEventLoop loop;
  m_loop = &loop;
  loop.exec();
  m_loop = nullptr;
  return m_nResult;
}

void CLauncherDlg::setVisible(bool visible) {
  // While the window is hidden to the tray nothing else may show it.
  if (visible && m_nVisible == 0) return;
  QDialog::setVisible(visible);
}

void CLauncherDlg::AddTrayIcon() {
  if (m_tray == nullptr) {
    m_tray = new QSystemTrayIcon(this);
    m_tray->setObjectName(QStringLiteral("TrayIcon"));
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      if (reason == QSystemTrayIcon::DoubleClick) ShowHideToggle();
      else if (reason == QSystemTrayIcon::Context) ShowTrayMenu();
    });
  }
  m_tray->setIcon(m_resources.Icon(IDR_MAINFRAME));
  m_tray->setToolTip(m_resources.String(IDS_TRAY_TIP).left(kLongestTip));
  // The tray icon comes back by itself whenever a tray appears again.
  m_tray->show();
}

bool CLauncherDlg::IsPositionValid(const CWindowRect& r) {
  if (r.left > r.right || r.top > r.bottom) return false;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const CWindowRect a = WorkArea(screen);
    if (r.right >= a.left && r.left <= a.right && r.bottom >= a.top && r.top <= a.bottom) return true;
  }
  return false;
}

CWindowRect CLauncherDlg::WindowRect() const {
  const QRect f = frameGeometry();
  return CWindowRect{f.left(), f.top(), f.left() + f.width(), f.top() + f.height()};
}

void CLauncherDlg::CentreWindow() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (s == nullptr) return;
  const QRect area = s->availableGeometry();
  const QSize frame = frameGeometry().size();
  move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

void CLauncherDlg::ShowHideToggle() {
  const CWindowRect before = WindowRect();
  if (VisibleFlag() == 1) {
    HideToTray();
  } else {
    m_nVisible = 1;
    // A window the window manager minimised comes back as it was; one
    // hidden while minimised shows normally.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (!IsPositionValid(before)) CentreWindow();
  }
}

void CLauncherDlg::HideToTray() {
  m_nVisible = 0;
  hide();
}

void CLauncherDlg::ExitOperation() {
  m_settings.SetPosition(WindowRect());
  if (m_tray != nullptr) m_tray->hide();
  m_nResult = 0;
  m_nVisible = 0;
  hide();
  if (m_loop != nullptr) m_loop->exit(0);
  emit Ended();
}

void CLauncherDlg::BringForward() {
  if (VisibleFlag() != 1) return;
  raise();
  activateWindow();
}

void CLauncherDlg::OnMessage(uint32_t message) {
  if (message == WM_SHOW_REQUEST) ShowHideToggle();
  else if (message == WM_EXIT_REQUEST) ExitOperation();
}

void CLauncherDlg::OnCommand(int id) {
  switch (id) {
    case ID_OPEN_LAUNCHER: ShowHideToggle(); break;
    case ID_EXIT: ExitOperation(); break;
    case ID_LAUNCHER_SETTINGS: {
      CSettingDlg dlg(m_resources, this);
      CLauncherSettingData settings(m_resources);
      dlg.Run(settings);
      break;
    }
    case ID_ABOUT: {
      CAboutDlg dlg(m_resources, this);
      dlg.DoModal();
      break;
    }
    case ID_START_RDK:
    case ID_START_SCH:
    case IDC_RDK_BUTTON:
    case IDC_SCH_BUTTON: StartCompanionOf(id); break;
    default: break;
  }
}

void CLauncherDlg::StartCompanionOf(int command) {
  const Companion app = (command == ID_START_RDK || command == IDC_RDK_BUTTON) ? Companion::Editor : Companion::Scanner;
  // Each start reads the registry again.
  const QString path = CompanionPath(m_resources, app);
  if (const int error = StartCompanion(path)) ShowCannotStart(m_resources, this, path, error);
}

void CLauncherDlg::StartDroppedFiles(const QStringList& files) {
  const QString path = m_btnRDK != nullptr ? m_btnRDK->ApplicationPath() : QString();
  if (const int error = StartCompanion(path, files)) ShowCannotStart(m_resources, this, path, error);
}

std::unique_ptr<QMenu> CLauncherDlg::BuildTrayMenu() {
  auto menu = std::make_unique<QMenu>();
  menu->setObjectName(QString::number(IDR_TRAY_MENU));
  auto add = [this](QMenu* into, std::span<const MenuEntry> entries, auto& self) -> void {
    for (const MenuEntry& e : entries) {
      switch (e.kind) {
        case MenuEntry::Kind::Separator: into->addSeparator(); break;
        case MenuEntry::Kind::Popup: {
          QMenu* popup = into->addMenu(m_resources.MenuText(IDR_TRAY_MENU, QString::fromLatin1(e.popupKey)));
          popup->setObjectName(QString::fromLatin1(e.popupKey));
          self(popup, e.entries, self);
          break;
        }
        case MenuEntry::Kind::Command: {
          QAction* action = into->addAction(m_resources.MenuText(IDR_TRAY_MENU, QString::number(e.command)));
          action->setObjectName(QString::number(e.command));
          const int command = e.command;
          connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
          break;
        }
      }
    }
  };
  add(menu.get(), TrayMenuEntries(), add);
  return menu;
}

void CLauncherDlg::ShowTrayMenu() {
  const QPoint at = QCursor::pos();
  m_trayMenu.reset();
  m_trayMenu = BuildTrayMenu();
  if (VisibleFlag() == 1) {
    for (QAction* action : m_trayMenu->actions()) {
      if (action->objectName() == QString::number(ID_OPEN_LAUNCHER)) m_trayMenu->removeAction(action);
    }
    raise();
    activateWindow();
  }
  // The command runs after the menu has closed, as a posted command would.
  m_trayMenu->popup(at);
}

QRect CLauncherDlg::CaptionRect(int index) {
  return index == 0 ? QRect(QPoint(4, 64), QPoint(95, 96)) : QRect(QPoint(104, 64), QPoint(195, 96));
}

uint32_t CLauncherDlg::CaptionString(int index) { return index == 0 ? IDS_RDK_CAPTION : IDS_SCH_CAPTION; }

void CLauncherDlg::ReportFirstPaint() {
  // Start-up time is measured up to the first window on the screen: with
  // LAUNCHER_FIRST_PAINT_MARK set the launcher says "painted" on its output
  // once that frame is there and ends, so a benchmark can time it from
  // outside.
  if (m_bPainted) return;
  m_bPainted = true;
  if (qEnvironmentVariableIsEmpty("LAUNCHER_FIRST_PAINT_MARK")) return;
  trellis::AnnounceFrameOnScreen(this, [this] { ExitOperation(); });
}

void CLauncherDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_bCentreOnShow) {
    m_bCentreOnShow = false;
    CentreWindow();
  }
}

void CLauncherDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!m_bmpBackground.isNull()) painter.drawPixmap(0, 0, m_bmpBackground);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(m_nCaptionPointSize);
  painter.setFont(font);
  painter.setPen(QColor(255, 255, 255));
  for (int i = 0; i < 2; ++i) {
    painter.drawText(CaptionRect(i), Qt::AlignHCenter | Qt::AlignTop, m_resources.String(CaptionString(i)));
  }
  ReportFirstPaint();
}

void CLauncherDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_bDragging = 1;
    m_ptAnchor = event->position().toPoint();
  }
  QDialog::mousePressEvent(event);
}

void CLauncherDlg::mouseMoveEvent(QMouseEvent* event) {
  if (m_bDragging) {
    move(frameGeometry().topLeft() + (event->position().toPoint() - m_ptAnchor));
    raise();
  }
  QDialog::mouseMoveEvent(event);
}

void CLauncherDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (m_bDragging && event->button() == Qt::LeftButton) m_bDragging = 0;
  QDialog::mouseReleaseEvent(event);
}

void CLauncherDlg::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint p = event->globalPos();
  for (const QWidget* button : {static_cast<QWidget*>(m_btnRDK), static_cast<QWidget*>(m_btnSCH)}) {
    if (button != nullptr && QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(p)) return;
  }
  // The band of the title bar, edges included.
  const QRect frame = frameGeometry();
  const int captionHeight = geometry().top() - frame.top();
  if (p.x() >= frame.left() && p.x() <= frame.left() + frame.width() && p.y() >= frame.top() &&
      p.y() <= frame.top() + captionHeight) {
    return;
  }
  ShowTrayMenu();
}

void CLauncherDlg::closeEvent(QCloseEvent* event) {
  event->ignore();
  CloseRequested(false);
}

void CLauncherDlg::CloseRequested(bool fromKeyboard) {
  // Hiding needs a tray to come back from; a desktop without one (a stock
  // GNOME session) gets what "ShowSysTray" off gives.
  if (!TrayAvailable()) {
    ExitOperation();
    return;
  }
  if (fromKeyboard) {
    if (VisibleFlag() == 1) ShowHideToggle();
    return;
  }
  CLauncherSettingData settings(m_resources);
  if (settings.GetShowSysTray() == 0) {
    ExitOperation();
    return;
  }
  // The close box of a minimised window (the task bar offers one) puts it
  // in the tray as well, rather than bringing it back.
  if (m_nVisible == 1 && isMinimized()) HideToTray();
  else ShowHideToggle();
}

void CLauncherDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // Neither closes the window.
      event->accept();
      return;
    case Qt::Key_F4:
      if (event->modifiers() & Qt::AltModifier) {
        // Alt+F4 only ever hides the window, whatever "ShowSysTray" says,
        // as long as there is a tray to bring it back from. (Under a window
        // manager the key is the manager's and arrives as a close.)
        CloseRequested(true);
        event->accept();
        return;
      }
      break;
    default: break;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace launcher
