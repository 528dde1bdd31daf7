// The settings dialog, the About box, and every text of the launcher in
// each of its languages: nothing is cut off, and a picture of each window
// is written for a person to look at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "dialogkit/dialog_fit.h"
#include "launcher/cabout_dlg.h"
#include "launcher/clauncher_dlg.h"
#include "launcher/clauncher_setting_data.h"
#include "launcher/csetting_dlg.h"
#include "launcher/language_table.h"
#include "launcher/launcher_ids.h"
#include "launcher/launcher_resources.h"
#include "launcher/testing/launcher_test_support.h"

namespace launcher {
namespace {

using testing::CLauncherTestDir;
using testing::kMachineSettings;
using testing::kUserSettings;
using testing::WhenModal;

// Sets the boxes as `ticks` says (1017, 1023, 1024) and presses `button`.
void AnswerSettings(std::array<bool, 3> ticks, int button, std::array<bool, 3>* shown = nullptr) {
  WhenModal([=](QWidget* w) {
    const int ids[] = {IDC_STARTUP, IDC_HIDE_AT_START, IDC_HIDE_ON_CLOSE};
    for (int i = 0; i < 3; ++i) {
      auto* box = w->findChild<QCheckBox*>(QString::number(ids[i]));
      if (box == nullptr) continue;
      if (shown != nullptr) (*shown)[static_cast<size_t>(i)] = box->isChecked();
      box->setChecked(ticks[static_cast<size_t>(i)]);
    }
    w->findChild<QPushButton*>(QString::number(button))->click();
  });
}

TEST(SettingDlgTest, OkWritesAllThreeAndCancelNothing) {
  CLauncherTestDir dir;
  // A user without a key of his own on a machine that switches the log-on start off.
  dir.WriteMachineHive(std::string(kMachineSettings) + "\"Startup\"=hex:00,00,00,00\n");
  const CLauncherResources resources;
  CLauncherSettingData settings(resources);

  std::array<bool, 3> shown{};
  CSettingDlg cancelled(resources);
  AnswerSettings({true, true, false}, IDCANCEL, &shown);
  EXPECT_EQ(cancelled.Run(settings), IDCANCEL);
  EXPECT_EQ(shown, (std::array<bool, 3>{false, false, true})) << "the machine's Startup, the defaults";
  EXPECT_FALSE(std::filesystem::exists(dir.UserHive())) << "Cancel writes nothing";

  CSettingDlg unchanged(resources);
  AnswerSettings({false, false, true}, IDOK);
  EXPECT_EQ(unchanged.Run(settings), IDOK);
  EXPECT_EQ(trellis::testing::ReadFile(dir.UserHive()),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n"
            "\"Startup\"=hex:00,00,00,00\n\"LauncherState\"=hex:00,00,00,00\n\"ShowSysTray\"=hex:01,00,00,00\n\n")
      << "OK writes all three, changed or not";

  // From now on the user's own values apply, whatever the machine says.
  dir.WriteMachineHive(std::string(kMachineSettings) + "\"Startup\"=hex:01,00,00,00\n");
  CSettingDlg changed(resources);
  AnswerSettings({true, true, false}, IDOK, &shown);
  EXPECT_EQ(changed.Run(settings), IDOK);
  EXPECT_EQ(shown, (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(settings.GetStartup(), 1);
  EXPECT_EQ(settings.GetLauncherState(), 1);
  EXPECT_EQ(settings.GetShowSysTray(), 0);
}

TEST(SettingDlgTest, UntickingHideOnCloseMakesTheNextCloseEndTheLauncher) {
  CLauncherTestDir dir;
  const CLauncherResources resources;
  CLauncherDlg window(resources, 9);
  window.SetTrayProbe([] { return true; });  // without a tray every close ends it
  window.OnInitDialog();
  window.show();
  AnswerSettings({true, false, false}, IDOK);
  window.OnCommand(ID_LAUNCHER_SETTINGS);
  QSignalSpy ended(&window, &CLauncherDlg::Ended);
  window.close();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_NE(trellis::testing::ReadFile(dir.UserHive()).find("\"Position\"=hex:"), std::string::npos);
}

class HomePageCatcher : public QObject {
  Q_OBJECT
 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }

 public:
  QList<QUrl> opened;
};

TEST(AboutDlgTest, ShowsProductProgramVersionIconAndOpensTheHomePage) {
  CLauncherTestDir dir;
  const CLauncherResources resources;
  HomePageCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
  QString product, program, version;
  int productPoints = 0;
  bool bold = false;
  bool icon = false;
  WhenModal([&](QWidget* w) {
    auto* name = w->findChild<QLabel*>(QStringLiteral("1019"));
    product = name->text();
    productPoints = name->font().pointSize();
    bold = name->font().bold();
    program = w->findChild<QLabel*>(QStringLiteral("1020"))->text();
    version = w->findChild<QLabel*>(QStringLiteral("1021"))->text();
    icon = !w->findChild<QLabel*>(QStringLiteral("1018"))->pixmap().isNull();
    w->findChild<QPushButton*>(QStringLiteral("1025"))->click();
    w->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  CAboutDlg about(resources);
  EXPECT_EQ(about.objectName(), QStringLiteral("188"));
  EXPECT_EQ(about.DoModal(), IDOK);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_EQ(product, QStringLiteral("Varno Quorin 2950MFP"));
  EXPECT_EQ(productPoints, 18);
  EXPECT_TRUE(bold);
  EXPECT_EQ(program, QStringLiteral("Launcher"));
  EXPECT_EQ(version, QStringLiteral("Version ") + ProductVersion());
  EXPECT_FALSE(ProductVersion().isEmpty());
  EXPECT_TRUE(icon);
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://www.varno.example/")));
}

// ---- every language ---------------------------------------------------------

QString ShotDir() {
  const QString dir = QStringLiteral(LAUNCHER_SHOT_DIR);
  QDir().mkpath(dir);
  return dir;
}

// The widest a menu entry may be before a menu looks broken on a small
// screen; menus size themselves, so only absurd texts fail.
constexpr int kWidestMenuText = 400;

TEST(LauncherLanguagesTest, NoTextIsCutOffAndEveryWindowIsPictured) {
  for (const CLanguageRow& row : LanguageTable()) {
    CLauncherTestDir dir;
    CLauncherResources resources;
    ASSERT_TRUE(resources.LoadFile(QStringLiteral(LAUNCHER_BIN_DIR "/") + ResourceFileName(row))) << row.code;
    const QString code = QString::fromLatin1(row.code);

    // The main window: captions inside their rectangles at the language's size.
    CLauncherDlg window(resources, row.captionPointSize);
    window.OnInitDialog();
    window.show();
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPointSize(row.captionPointSize);
    const QFontMetrics metrics(captionFont);
    for (int i = 0; i < 2; ++i) {
      const QRect room = CLauncherDlg::CaptionRect(i);
      const QString text = resources.String(CLauncherDlg::CaptionString(i));
      ASSERT_FALSE(text.isEmpty());
      const QRect needed = metrics.boundingRect(room, Qt::AlignHCenter | Qt::AlignTop, text);
      EXPECT_TRUE(room.contains(needed)) << row.code << " caption " << i << " needs " << needed.width() << "x"
                                         << needed.height();
    }
    window.grab().save(ShotDir() + QStringLiteral("/%1-window.png").arg(code));

    // The tray menu, as it is while the window is hidden (all entries).
    window.ShowHideToggle();
    window.ShowTrayMenu();
    QMenu* menu = window.TrayMenu();
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      EXPECT_FALSE(a->text().isEmpty()) << row.code << " " << a->objectName().toStdString();
      EXPECT_LT(menu->fontMetrics().horizontalAdvance(a->text()), kWidestMenuText);
    }
    menu->grab().save(ShotDir() + QStringLiteral("/%1-menu.png").arg(code));
    menu->hide();

    // The settings dialog and the About box, filled as they are shown.
    CSettingDlg settings(resources);
    CAboutDlg about(resources);
    for (CTemplateDialog* dlg : {static_cast<CTemplateDialog*>(&settings), static_cast<CTemplateDialog*>(&about)}) {
      QWidget* shown = nullptr;
      WhenModal([&](QWidget* w) {
        shown = w;
        for (QWidget* control : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
          EXPECT_EQ(trellis::FitProblem(control), QString())
              << row.code << " " << w->objectName().toStdString() << " control " << control->objectName().toStdString();
        }
        EXPECT_FALSE(w->windowTitle().isEmpty()) << row.code;
        w->grab().save(ShotDir() + QStringLiteral("/%1-%2.png").arg(code, w->objectName()));
        w->findChild<QPushButton*>(QStringLiteral("1"))->click();
      });
      dlg->DoModal();
      EXPECT_EQ(shown, dlg) << row.code;
    }

    // The failure message's text is there and says more than its title.
    EXPECT_GT(resources.String(IDS_CANNOT_START).size(), 20) << row.code;
    EXPECT_TRUE(resources.String(IDS_VERSION).contains(QStringLiteral("%s"))) << row.code;
  }
}

TEST(LauncherLanguagesTest, EveryResourceFileCarriesTheWholeSet) {
  const CLauncherResources own;
  for (const CLanguageRow& row : LanguageTable()) {
    CLauncherResources resources;
    ASSERT_TRUE(resources.LoadFile(QStringLiteral(LAUNCHER_BIN_DIR "/") + ResourceFileName(row)));
    for (const uint32_t id :
         {IDS_VERSION,         IDS_SCH_VALUE,    IDS_PROGRAM_NAME,   IDS_PRODUCT_NAME,   IDS_RDK_CAPTION,
          IDS_SCH_CAPTION,     IDS_WINDOW_TITLE, IDS_SETTINGS_KEY,   IDS_POSITION,       IDS_WINDOW_CLASS,
          IDS_TASKBAR_CREATED, IDS_STARTUP,      IDS_LAUNCHER_STATE, IDS_STARTUP_SWITCH, IDS_TRAY_TIP,
          IDS_SHOW_SYS_TRAY,   IDS_INSTALL_KEY,  IDS_RDK_VALUE,      IDS_CANNOT_START,   IDS_RDK_TOOLTIP,
          IDS_SCH_TOOLTIP}) {
      EXPECT_FALSE(resources.String(id).isEmpty()) << row.code << " lacks string " << id;
    }
    // The names the registry and other programs rely on are the same in every language.
    for (const uint32_t id : {IDS_SETTINGS_KEY, IDS_POSITION, IDS_WINDOW_CLASS, IDS_STARTUP, IDS_LAUNCHER_STATE,
                              IDS_STARTUP_SWITCH, IDS_SHOW_SYS_TRAY, IDS_INSTALL_KEY, IDS_RDK_VALUE, IDS_SCH_VALUE}) {
      EXPECT_EQ(resources.String(id), own.String(id)) << row.code << " " << id;
    }
    for (const int picture : {IDR_MAINFRAME, IDB_BACKGROUND, IDB_RDK_RESTING, IDB_RDK_SELECTED, IDB_RDK_NORMAL,
                              IDB_SCH_SELECTED, IDB_SCH_NORMAL, IDB_SCH_RESTING}) {
      EXPECT_FALSE(resources.Bitmap(picture).isNull()) << row.code << " lacks picture " << picture;
    }
    EXPECT_EQ(resources.Bitmap(IDB_BACKGROUND).size(), QSize(200, 102));
    EXPECT_EQ(resources.Bitmap(IDB_RDK_NORMAL).size(), QSize(70, 48));
    for (const int id : {IDD_LAUNCHER_DIALOG, IDD_SETTING_DIALOG, IDD_ABOUTBOX}) {
      EXPECT_NE(resources.DialogTexts(id), nullptr) << row.code << " " << id;
    }
    // What only the program carries is never taken from a language's file.
    EXPECT_TRUE(resources.Bitmap(IDI_ABOUT).isNull());
    EXPECT_FALSE(resources.OwnIcon(IDI_ABOUT).isNull());
  }
}

// The settings name what a user has here: a log-in, not Windows starting,
// and the system tray, in every language and in the program's own set.
TEST(LauncherLanguagesTest, SettingsNameWhatThisPlatformHas) {
  const auto textOf = [](const CLauncherResources& resources, int id) {
    const trellis::DialogTexts* texts = resources.DialogTexts(IDD_SETTING_DIALOG);
    if (texts == nullptr) return QString();
    for (const trellis::ControlText& c : texts->controls) {
      if (c.id == id) return QString::fromUtf16(c.text);
    }
    return QString();
  };
  const CLauncherResources own;
  EXPECT_EQ(textOf(own, 1017), QStringLiteral("&Start Launcher when you log in"));
  EXPECT_EQ(textOf(own, 1024), QStringLiteral("&Hide in the system tray when you close the window"));
  for (const CLanguageRow& row : LanguageTable()) {
    CLauncherResources resources;
    ASSERT_TRUE(resources.LoadFile(QStringLiteral(LAUNCHER_BIN_DIR "/") + ResourceFileName(row))) << row.code;
    for (const int id : {1017, 1023, 1024}) {
      const QString text = textOf(resources, id);
      EXPECT_FALSE(text.isEmpty()) << row.code << " " << id;
      EXPECT_FALSE(text.contains(QStringLiteral("Windows"))) << row.code << " " << id << ": " << text.toStdString();
    }
  }
  CLauncherResources english;
  ASSERT_TRUE(english.LoadFile(QStringLiteral(LAUNCHER_BIN_DIR "/LauncherRes_eng.rcc")));
  EXPECT_EQ(textOf(english, 1017), textOf(own, 1017));
  EXPECT_EQ(textOf(english, 1024), textOf(own, 1024));
}

TEST(LauncherLanguagesTest, ALoadedFileIsTheOnlySourceOfTheSet) {
  // A language file that lacks most of the set: what it lacks is empty, not English.
  CLauncherTestDir dir;
  const std::string qrc = dir.File("partial.qrc");
  const std::string texts = dir.File("texts.json");
  trellis::testing::WriteFile(texts, R"({"strings": {"57371": "Nur dieser Text"}})");
  trellis::testing::WriteFile(
      qrc, "<RCC><qresource prefix=\"/\"><file alias=\"texts.json\">" + texts + "</file></qresource></RCC>");
  const std::string rcc = dir.File("LauncherRes_ger.rcc");
  ASSERT_EQ(std::system((std::string(LAUNCHER_RCC) + " --binary -o '" + rcc + "' '" + qrc + "'").c_str()), 0);
  CLauncherResources resources;
  ASSERT_TRUE(resources.LoadFile(QString::fromStdString(rcc)));
  EXPECT_EQ(resources.String(IDS_CANNOT_START), QStringLiteral("Nur dieser Text"));
  EXPECT_EQ(resources.String(IDS_VERSION), QString());
  EXPECT_TRUE(resources.Bitmap(IDB_BACKGROUND).isNull());
  EXPECT_EQ(resources.OwnString(IDS_HOMEPAGE_URL), QStringLiteral("https://www.varno.example/"));
  // A file that is not a resource file leaves the program's own set.
  CLauncherResources fallback;
  EXPECT_FALSE(fallback.LoadFile(QString::fromStdString(texts)));
  EXPECT_EQ(fallback.String(IDS_VERSION), QStringLiteral("Version %s"));
}

}  // namespace
}  // namespace launcher

#include "launcher_dialogs_test.moc"
