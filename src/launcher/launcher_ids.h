// The launcher's named resources: templates, controls, commands, pictures and
// the numbers of its string table. A language's resource file carries the
// same numbers.
#pragma once
#include <cstdint>

namespace launcher {

// Dialog templates and the menu.
constexpr int IDD_LAUNCHER_DIALOG = 102;
constexpr int IDD_SETTING_DIALOG = 187;
constexpr int IDD_ABOUTBOX = 188;
constexpr int IDR_TRAY_MENU = 185;

// Pictures.
constexpr int IDR_MAINFRAME = 128;     // window and tray icon
constexpr int IDB_BACKGROUND = 129;    // window background, 200 x 102
constexpr int IDB_RDK_RESTING = 151;   // editor button: at rest, disabled
constexpr int IDB_RDK_SELECTED = 152;  // pressed
constexpr int IDB_RDK_NORMAL = 153;    // under the mouse, focused
constexpr int IDB_SCH_SELECTED = 157;  // scanning button: pressed
constexpr int IDB_SCH_NORMAL = 158;    // under the mouse, focused
constexpr int IDB_SCH_RESTING = 159;   // at rest, disabled
constexpr int IDI_ABOUT = 189;         // About box icon, always the program's own

// Controls.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_RDK_BUTTON = 1002;
constexpr int IDC_SCH_BUTTON = 1003;
constexpr int IDC_STARTUP = 1017;
constexpr int IDC_ABOUT_ICON = 1018;
constexpr int IDC_PRODUCT_NAME = 1019;
constexpr int IDC_PROGRAM_NAME = 1020;
constexpr int IDC_VERSION = 1021;
constexpr int IDC_COPYRIGHT = 1022;
constexpr int IDC_HIDE_AT_START = 1023;
constexpr int IDC_HIDE_ON_CLOSE = 1024;
constexpr int IDC_HOMEPAGE = 1025;

// Commands of the tray menu.
constexpr int ID_OPEN_LAUNCHER = 32771;
constexpr int ID_LAUNCHER_SETTINGS = 32772;
constexpr int ID_EXIT = 32774;
constexpr int ID_START_RDK = 32776;
constexpr int ID_START_SCH = 32777;
constexpr int ID_ABOUT = 32780;

// Strings.
constexpr uint32_t IDS_VERSION = 1;              // "Version %s"
constexpr uint32_t IDS_SCH_VALUE = 2;            // "SCHNAME"
constexpr uint32_t IDS_PROGRAM_NAME = 3;         // "Launcher"
constexpr uint32_t IDS_PRODUCT_NAME = 57344;     // "Varno Quorin 2950MFP", also the title of message boxes
constexpr uint32_t IDS_RDK_CAPTION = 57348;      // "Roster\nDesk"
constexpr uint32_t IDS_SCH_CAPTION = 57349;      // "Rapid Capture\nHub"
constexpr uint32_t IDS_WINDOW_TITLE = 57357;     // "Quorin 2950MFP"
constexpr uint32_t IDS_SETTINGS_KEY = 57358;     // "Software\Varno\Quorin 2950MFP\Launcher"
constexpr uint32_t IDS_POSITION = 57359;         // "Position"
constexpr uint32_t IDS_WINDOW_CLASS = 57360;     // "QUORIN_2950MFP_LAUNCHER"
constexpr uint32_t IDS_TASKBAR_CREATED = 57361;  // "TaskbarCreated"
constexpr uint32_t IDS_STARTUP = 57362;          // "Startup"
constexpr uint32_t IDS_LAUNCHER_STATE = 57363;   // "LauncherState"
constexpr uint32_t IDS_STARTUP_SWITCH = 57364;   // "/s"
constexpr uint32_t IDS_TRAY_TIP = 57365;         // "Varno Quorin 2950MFP Launcher"
constexpr uint32_t IDS_SHOW_SYS_TRAY = 57368;    // "ShowSysTray"
constexpr uint32_t IDS_INSTALL_KEY = 57369;      // "Software\Varno\Roster Desk\QMVTZD"
constexpr uint32_t IDS_RDK_VALUE = 57370;        // "RDKNAME"
constexpr uint32_t IDS_CANNOT_START = 57371;
constexpr uint32_t IDS_RDK_TOOLTIP = 57372;   // "Roster Desk"
constexpr uint32_t IDS_SCH_TOOLTIP = 57373;   // "Rapid Capture Hub"
constexpr uint32_t IDS_HOMEPAGE_URL = 57375;  // always the program's own

// Messages other programs of the user send through the session socket.
constexpr uint32_t WM_TRAY_NOTIFY = 0x464;    // the tray's notifications (kept for its number)
constexpr uint32_t WM_SHOW_REQUEST = 0x465;   // 1125: show or hide, sent by a second start
constexpr uint32_t WM_EXIT_REQUEST = 0x8500;  // 34048: end the launcher as its Exit command does

// The name of the single-instance lock, fixed in the program.
constexpr char kMutexName[] = "Varno Quorin 2950MFP Launcher";

}  // namespace launcher
