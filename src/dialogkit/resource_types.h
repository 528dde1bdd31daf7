// The shapes of the library's localised resources. The layouts of the dialog
// templates are shared by every language; each language carries only the
// texts: dialog captions, control texts and the string table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace trellis {

// Identifier of controls that nobody addresses (icons, etched lines).
constexpr int IDC_STATIC = -1;

// What a template control is. Each kind becomes one Qt widget class.
enum class ControlKind : uint8_t {
  PushButton,   // QPushButton
  CheckBox,     // QCheckBox
  RadioButton,  // QRadioButton
  Edit,         // QLineEdit
  ListBox,      // QListWidget
  ListView,     // QTreeWidget, one column per list column
  RecordView,   // QTreeView: a list view whose owner gives it a model (lists
                // of tens of thousands of rows, one index a row)
  Static,       // QLabel (text: SS_LEFT / SS_CENTER)
  Icon,         // QLabel showing an icon resource
  ProgressBar,  // QProgressBar
  GroupBox,     // QGroupBox
  EtchedLine,   // QFrame, horizontal sunken line
};

// Styles, numbered as the Windows dialog templates number them, so that the
// templates read like their resource scripts.
namespace style {
constexpr uint32_t WS_TABSTOP = 0x00010000;
constexpr uint32_t WS_VSCROLL = 0x00200000;
constexpr uint32_t WS_BORDER = 0x00800000;

constexpr uint32_t BS_DEFPUSHBUTTON = 0x0001;
constexpr uint32_t BS_AUTOCHECKBOX = 0x0003;
constexpr uint32_t BS_AUTORADIOBUTTON = 0x0009;

constexpr uint32_t ES_PASSWORD = 0x0020;
constexpr uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr uint32_t ES_READONLY = 0x0800;
constexpr uint32_t ES_NUMBER = 0x2000;

constexpr uint32_t SS_LEFT = 0x0000;
constexpr uint32_t SS_CENTER = 0x0001;
constexpr uint32_t SS_ICON = 0x0003;
constexpr uint32_t SS_ETCHEDHORZ = 0x0010;

constexpr uint32_t LBS_NOTIFY = 0x0001;
constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;

constexpr uint32_t LVS_REPORT = 0x0001;
constexpr uint32_t LVS_SHOWSELALWAYS = 0x0008;

constexpr uint32_t WS_EX_ACCEPTFILES = 0x00000010;
}  // namespace style

// One control of a template; positions and sizes in dialog units.
struct ControlTemplate {
  int id;
  ControlKind kind;
  uint32_t style;
  uint32_t exStyle;
  int x, y, cx, cy;
  int iconId;  // the icon resource an icon control shows, else 0
};

enum class DialogKind : uint8_t {
  Modal,  // modal frame, caption and system menu
  Page,   // child template of a property page; its caption titles the sheet
};

struct DialogTemplate {
  int id;
  DialogKind kind;
  int cx, cy;  // client size in dialog units
  const char16_t* fontFace;
  int pointSize;
  std::span<const ControlTemplate> controls;
};

// Text of one control in one language.
struct ControlText {
  int id;
  const char16_t* text;
};

// Entry of a dialog's init data: a text to add to a list control when the
// dialog is initialised.
struct DialogInitEntry {
  int controlId;
  const char16_t* text;
};

// The texts of one template in one language.
struct DialogTexts {
  int templateId;
  const char16_t* caption;
  std::span<const ControlText> controls;
  std::span<const DialogInitEntry> initData;  // empty: the dialog has none
};

struct StringEntry {
  uint32_t id;
  const char16_t* text;
};

// Texts that the platform's own windows carry (message box and property
// sheet buttons); they follow the chosen language like everything else.
struct PlatformTexts {
  const char16_t* ok;
  const char16_t* cancel;
  const char16_t* back;
  const char16_t* next;
  const char16_t* finish;
  const char16_t* help;
};

// Everything one language carries.
struct LanguageResources {
  uint16_t langId;
  std::span<const DialogTexts> dialogs;
  std::span<const StringEntry> strings;
  PlatformTexts platform;
};

}  // namespace trellis
