#include "launcher/clauncher_dlg.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include "launcher/launcher_ids.h"
#include "launcher/launcher_resources.h"
#include "launcher/testing/launcher_test_support.h"

namespace launcher {
namespace {

using testing::CLauncherTestDir;
using testing::kUserSettings;

std::string PositionValue(const CWindowRect& r) {
  std::string hex;
  for (const int32_t v : {r.left, r.top, r.right, r.bottom}) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) {
      char b[4];
      std::snprintf(b, sizeof b, "%02x", (u >> shift) & 0xFF);
      hex += std::string(hex.empty() ? "" : ",") + b;
    }
  }
  return "\"Position\"=hex:" + hex + "\n";
}

class LauncherDlgTest : public ::testing::Test {
 protected:
  // The window on a desktop with a notification area, unless `tray` is false.
  std::unique_ptr<CLauncherDlg> Open(int pointSize = 9, bool tray = true) {
    auto dlg = std::make_unique<CLauncherDlg>(m_resources, pointSize);
    dlg->SetTrayProbe([tray] { return tray; });
    dlg->OnInitDialog();
    dlg->show();
    return dlg;
  }
  QRect WorkArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  QPoint CentredTopLeft(const QWidget& w) const {
    const QRect a = WorkArea();
    return QPoint(a.left() + (a.width() - w.frameGeometry().width()) / 2,
                  a.top() + (a.height() - w.frameGeometry().height()) / 2);
  }

  CLauncherTestDir m_dir;
  CLauncherResources m_resources;
};

TEST_F(LauncherDlgTest, WindowIsTheBackgroundWithTwoPictureButtons) {
  auto dlg = Open();
  EXPECT_EQ(dlg->objectName(), QStringLiteral("102"));
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Quorin 2950MFP"));
  EXPECT_EQ(dlg->size(), QSize(200, 102));
  EXPECT_FALSE(dlg->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dlg->windowFlags() & Qt::WindowMaximizeButtonHint);
  const struct {
    int id;
    QRect rect;
    const char* tooltip;
    bool drops;
  } buttons[] = {{1002, QRect(15, 11, 70, 48), "Roster Desk", true},
                 {1003, QRect(115, 11, 70, 48), "Rapid Capture Hub", false}};
  for (const auto& b : buttons) {
    auto* button = dlg->findChild<CPictureButton*>(QString::number(b.id));
    ASSERT_NE(button, nullptr) << b.id;
    EXPECT_EQ(button->geometry(), b.rect);
    EXPECT_EQ(button->toolTip(), QString::fromLatin1(b.tooltip));
    EXPECT_EQ(button->acceptDrops(), b.drops);
  }
  EXPECT_EQ(dlg->VisibleFlag(), 1);
  EXPECT_TRUE(dlg->isVisible());
}

TEST_F(LauncherDlgTest, ButtonsRestHoverAndPressWithTheirPictures) {
  auto dlg = Open();
  const struct {
    CPictureButton* button;
    int resting, normal, selected;
  } cases[] = {{dlg->EditorButton(), 151, 153, 152}, {dlg->ScannerButton(), 159, 158, 157}};
  for (const auto& c : cases) {
    auto same = [&](int id) { return c.button->CurrentPicture().toImage() == m_resources.Bitmap(id).toImage(); };
    EXPECT_TRUE(same(c.resting));
    QTest::mouseMove(c.button, QPoint(30, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 20), c.button->mapToGlobal(QPointF(30, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c.button, &move);
    EXPECT_TRUE(c.button->IsHovered());
    EXPECT_TRUE(same(c.normal));
    c.button->setDown(true);
    EXPECT_TRUE(same(c.selected));
    c.button->setDown(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(c.button, &leave);
    EXPECT_FALSE(c.button->IsHovered());
    EXPECT_TRUE(same(c.resting));
  }
}

// A screen reader names each picture button by the caption under it; a
// button that the keyboard focused shows it (a picture of it goes to the
// shots folder).
TEST_F(LauncherDlgTest, ButtonsAreNamedByTheirCaptionsAndShowTheKeyboardFocus) {
  auto dlg = Open();
  const struct {
    CPictureButton* button;
    const char* name;
  } cases[] = {{dlg->EditorButton(), "Roster Desk"}, {dlg->ScannerButton(), "Rapid Capture Hub"}};
  for (const auto& c : cases) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.button);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(c.name));
    EXPECT_TRUE(a->state().focusable) << c.name;
  }

  dlg->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
  const QImage before = dlg->grab().toImage();
  // The window's activation focuses the first button, without a mark: only
  // the keyboard shows where the focus is.
  EXPECT_FALSE(dlg->EditorButton()->ShowsFocus());
  QTest::keyClick(dlg.get(), Qt::Key_Tab);
  CPictureButton* focused = dlg->EditorButton()->hasFocus() ? dlg->EditorButton() : dlg->ScannerButton();
  ASSERT_TRUE(focused->hasFocus());
  EXPECT_TRUE(focused->ShowsFocus());
  const QImage after = dlg->grab().toImage();
  after.save(QStringLiteral(LAUNCHER_SHOT_DIR "/eng-window-focus.png"));
  const QRect area = focused->geometry();
  EXPECT_NE(before.copy(area), after.copy(area)) << "the focused button looks as it did";
  CPictureButton* other = focused == dlg->EditorButton() ? dlg->ScannerButton() : dlg->EditorButton();
  EXPECT_EQ(before.copy(other->geometry()), after.copy(other->geometry()));
  QTest::keyClick(dlg.get(), Qt::Key_Tab);
  EXPECT_TRUE(other->ShowsFocus()) << "the mark follows the focus";
  EXPECT_FALSE(focused->ShowsFocus());
}

TEST_F(LauncherDlgTest, PositionIsKeptWhenItTouchesAScreenElseCentred) {
  const QRect a = WorkArea();
  const struct {
    CWindowRect stored;
    bool kept;
  } cases[] = {
      {{a.left() + 40, a.top() + 30, a.left() + 240, a.top() + 132}, true},
      {{a.right() + 1, a.top() + 10, a.right() + 201, a.top() + 112}, true},   // touching the right edge
      {{a.left() - 200, a.top(), a.left(), a.top() + 102}, true},              // touching the left edge
      {{a.right() + 2, a.top() + 10, a.right() + 202, a.top() + 112}, false},  // a pixel beyond
      {{-5000, -5000, -4800, -4898}, false},                                   // a monitor that was removed
      {{100, 100, 50, 200}, false},                                            // not ordered
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CLauncherDlg::IsPositionValid(c.stored), c.kept) << c.stored.left << "," << c.stored.top;
    m_dir.WriteUserHive(std::string(kUserSettings) + PositionValue(c.stored));
    auto dlg = Open();
    if (c.kept) EXPECT_EQ(dlg->frameGeometry().topLeft(), QPoint(c.stored.left, c.stored.top));
    else EXPECT_EQ(dlg->frameGeometry().topLeft(), CentredTopLeft(*dlg));
  }
  m_dir.WriteUserHive(kUserSettings);
  auto dlg = Open();
  EXPECT_EQ(dlg->frameGeometry().topLeft(), CentredTopLeft(*dlg)) << "no position: centred";
}

TEST_F(LauncherDlgTest, ToggleHidesAndShowsAndCentresAWindowLeftOffScreen) {
  auto dlg = Open();
  dlg->ShowHideToggle();
  EXPECT_EQ(dlg->VisibleFlag(), 0);
  EXPECT_FALSE(dlg->isVisible());
  dlg->show();  // nothing else shows a window hidden to the tray
  EXPECT_FALSE(dlg->isVisible());
  dlg->move(-9000, -9000);
  dlg->ShowHideToggle();
  EXPECT_EQ(dlg->VisibleFlag(), 1);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->frameGeometry().topLeft(), CentredTopLeft(*dlg));
  dlg->OnMessage(WM_SHOW_REQUEST);
  EXPECT_FALSE(dlg->isVisible());
  dlg->OnMessage(WM_SHOW_REQUEST);
  EXPECT_TRUE(dlg->isVisible());
  for (const uint32_t ignored : {0u, 1124u, 1126u, 34047u, 4294967295u}) dlg->OnMessage(ignored);
  EXPECT_TRUE(dlg->isVisible());
}

TEST_F(LauncherDlgTest, HiddenAtStartShowsOnlyTheTrayUntilToggled) {
  m_dir.WriteUserHive(std::string(kUserSettings) + "\"LauncherState\"=hex:01,00,00,00\n");
  auto dlg = Open();
  EXPECT_EQ(dlg->VisibleFlag(), 0);
  EXPECT_FALSE(dlg->isVisible());
  dlg->ShowHideToggle();
  EXPECT_TRUE(dlg->isVisible());
}

TEST_F(LauncherDlgTest, EnterAndEscapeDoNothingAndAltF4OnlyHides) {
  m_dir.WriteUserHive(std::string(kUserSettings) + "\"ShowSysTray\"=hex:00,00,00,00\n");
  auto dlg = Open();
  QSignalSpy ended(dlg.get(), &CLauncherDlg::Ended);
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(dlg.get(), static_cast<Qt::Key>(key));
    EXPECT_TRUE(dlg->isVisible()) << key;
  }
  QTest::keyClick(dlg.get(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(dlg->isVisible()) << "hidden even with ShowSysTray off";
  EXPECT_EQ(dlg->VisibleFlag(), 0);
  QTest::keyClick(dlg.get(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(dlg->VisibleFlag(), 0) << "a hidden window stays hidden";
  EXPECT_EQ(ended.count(), 0);
}

TEST_F(LauncherDlgTest, CloseHidesToTheTrayOrEndsAsTheSettingSays) {
  {
    auto dlg = Open();
    QSignalSpy ended(dlg.get(), &CLauncherDlg::Ended);
    dlg->close();
    EXPECT_EQ(dlg->VisibleFlag(), 0);
    EXPECT_EQ(ended.count(), 0);
  }
  m_dir.WriteUserHive(std::string(kUserSettings) + "\"ShowSysTray\"=hex:00,00,00,00\n");
  auto dlg = Open();
  dlg->move(WorkArea().left() + 33, WorkArea().top() + 44);
  QSignalSpy ended(dlg.get(), &CLauncherDlg::Ended);
  dlg->close();
  EXPECT_EQ(ended.count(), 1);
  const CWindowRect r = dlg->WindowRect();
  EXPECT_EQ(r.left, WorkArea().left() + 33);
  EXPECT_EQ(r.right - r.left, dlg->frameGeometry().width());
  EXPECT_NE(trellis::testing::ReadFile(m_dir.UserHive()).find(PositionValue(r)), std::string::npos)
      << trellis::testing::ReadFile(m_dir.UserHive());
}

// Without a notification area nothing could bring a hidden window back:
// the close box and Alt+F4 end the launcher as "ShowSysTray" off does,
// keeping the position.
TEST_F(LauncherDlgTest, WithoutATrayClosingEndsTheLauncher) {
  enum class How { closeBox, altF4 };
  for (const How how : {How::closeBox, How::altF4}) {
    m_dir.WriteUserHive(std::string(kUserSettings) + "\"ShowSysTray\"=hex:01,00,00,00\n");
    auto dlg = Open(9, false);
    dlg->move(WorkArea().left() + 21, WorkArea().top() + 12);
    QSignalSpy ended(dlg.get(), &CLauncherDlg::Ended);
    if (how == How::closeBox) dlg->close();
    else QTest::keyClick(dlg.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(ended.count(), 1) << static_cast<int>(how);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_NE(trellis::testing::ReadFile(m_dir.UserHive()).find(PositionValue(dlg->WindowRect())), std::string::npos)
        << trellis::testing::ReadFile(m_dir.UserHive());
  }
}

// A window the window manager minimised is not seen: it counts as hidden,
// so the tray menu offers to open it, a toggle brings it back, a second
// start is told it is hidden, and its close box puts it in the tray.
TEST_F(LauncherDlgTest, AMinimisedWindowCountsAsHidden) {
  auto dlg = Open();
  dlg->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(dlg->isMinimized());
  EXPECT_EQ(dlg->VisibleFlag(), 0);
  dlg->ShowTrayMenu();
  ASSERT_NE(dlg->TrayMenu(), nullptr);
  ASSERT_FALSE(dlg->TrayMenu()->actions().isEmpty());
  EXPECT_EQ(dlg->TrayMenu()->actions().front()->objectName(), QStringLiteral("32771"));
  dlg->TrayMenu()->hide();
  dlg->ShowHideToggle();
  EXPECT_FALSE(dlg->isMinimized());
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->VisibleFlag(), 1);

  dlg->setWindowState(Qt::WindowMinimized);
  QSignalSpy ended(dlg.get(), &CLauncherDlg::Ended);
  dlg->close();
  EXPECT_EQ(ended.count(), 0);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->VisibleFlag(), 0);
  dlg->OnMessage(WM_SHOW_REQUEST);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_FALSE(dlg->isMinimized()) << "shown again, it is no longer minimised";
  EXPECT_EQ(dlg->VisibleFlag(), 1);
}

TEST_F(LauncherDlgTest, DraggingTheBackgroundMovesTheWindow) {
  auto dlg = Open();
  const QPoint start = dlg->frameGeometry().topLeft();
  QTest::mousePress(dlg.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
  QMouseEvent move(QEvent::MouseMove, QPointF(130, 70), dlg->mapToGlobal(QPointF(130, 70)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(dlg.get(), &move);
  EXPECT_EQ(dlg->frameGeometry().topLeft(), start + QPoint(30, -10));
  QTest::mouseRelease(dlg.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
  QMouseEvent after(QEvent::MouseMove, QPointF(150, 90), dlg->mapToGlobal(QPointF(150, 90)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(dlg.get(), &after);
  EXPECT_EQ(dlg->frameGeometry().topLeft(), start + QPoint(30, -10)) << "released: no more dragging";
}

TEST_F(LauncherDlgTest, BackgroundMenuOnlyAwayFromTheButtonsAndTheTitle) {
  auto dlg = Open();
  const struct {
    QPoint client;
    bool menu;
  } cases[] = {
      {QPoint(30, 30), false},   // editor button
      {QPoint(150, 30), false},  // scanning button
      {QPoint(100, 0), false},   // the title band's edge
      {QPoint(100, 80), true},   // background
      {QPoint(5, 5), true},
  };
  for (const auto& c : cases) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, c.client, dlg->mapToGlobal(c.client));
    QApplication::sendEvent(dlg.get(), &event);
    EXPECT_EQ(dlg->TrayMenu() != nullptr && dlg->TrayMenu()->isVisible(), c.menu)
        << c.client.x() << "," << c.client.y();
    if (dlg->TrayMenu() != nullptr) dlg->TrayMenu()->hide();
  }
}

QStringList MenuLayout(const QMenu* menu) {
  QStringList items;
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) items << QStringLiteral("-");
    else if (a->menu() != nullptr) items << a->text() + QStringLiteral(" >") + MenuLayout(a->menu()).join(u'|');
    else items << a->objectName() + QStringLiteral(":") + a->text();
  }
  return items;
}

TEST_F(LauncherDlgTest, TrayMenuOffersOpenOnlyWhileHidden) {
  auto dlg = Open();
  dlg->ShowTrayMenu();
  ASSERT_NE(dlg->TrayMenu(), nullptr);
  EXPECT_EQ(dlg->TrayMenu()->objectName(), QStringLiteral("185"));
  EXPECT_EQ(MenuLayout(dlg->TrayMenu()),
            (QStringList{QStringLiteral("32772:&Launcher Settings..."),
                         QStringLiteral("&Start >32776:&Roster Desk|32777:&Rapid Capture Hub"), QStringLiteral("-"),
                         QStringLiteral("32780:&About"), QStringLiteral("32774:E&xit")}));
  dlg->TrayMenu()->hide();
  dlg->ShowHideToggle();
  dlg->ShowTrayMenu();
  const QStringList hidden = MenuLayout(dlg->TrayMenu());
  ASSERT_FALSE(hidden.isEmpty());
  EXPECT_EQ(hidden.front(), QStringLiteral("32771:&Open Launcher"));
  dlg->TrayMenu()->findChild<QAction*>(QStringLiteral("32771"))->trigger();
  EXPECT_TRUE(dlg->isVisible());
  // Exit from the menu ends the launcher.
  QSignalSpy ended(dlg.get(), &CLauncherDlg::Ended);
  dlg->ShowTrayMenu();
  dlg->TrayMenu()->findChild<QAction*>(QStringLiteral("32774"))->trigger();
  EXPECT_EQ(ended.count(), 1);
}

TEST_F(LauncherDlgTest, TrayIconCarriesTheIconAndTheTip) {
  auto dlg = Open();
  ASSERT_NE(dlg->TrayIcon(), nullptr);
  EXPECT_EQ(dlg->TrayIcon()->toolTip(), QStringLiteral("Varno Quorin 2950MFP Launcher"));
  EXPECT_FALSE(dlg->TrayIcon()->icon().isNull());
  EXPECT_FALSE(dlg->windowIcon().isNull());
}

}  // namespace
}  // namespace launcher
