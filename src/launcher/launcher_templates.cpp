#include "launcher/launcher_templates.h"

#include "launcher/launcher_ids.h"

namespace launcher {
namespace {

using trellis::ControlKind;
using trellis::ControlTemplate;
using trellis::DialogKind;
using trellis::DialogTemplate;
using trellis::IDC_STATIC;
namespace style = trellis::style;

constexpr uint32_t kCheck = style::BS_AUTOCHECKBOX | style::WS_TABSTOP;
constexpr uint32_t kButton = style::WS_TABSTOP;
constexpr uint32_t kDefault = style::BS_DEFPUSHBUTTON | style::WS_TABSTOP;

constexpr ControlTemplate kSettingControls[] = {
    {IDC_STARTUP, ControlKind::CheckBox, kCheck, 0, 7, 7, 248, 10, 0},
    {IDC_HIDE_AT_START, ControlKind::CheckBox, kCheck, 0, 7, 24, 248, 10, 0},
    {IDC_HIDE_ON_CLOSE, ControlKind::CheckBox, kCheck, 0, 7, 41, 248, 10, 0},
    {IDOK, ControlKind::PushButton, kDefault, 0, 79, 58, 50, 14, 0},
    {IDCANCEL, ControlKind::PushButton, kButton, 0, 133, 58, 50, 14, 0},
};

constexpr ControlTemplate kAboutControls[] = {
    {IDC_PRODUCT_NAME, ControlKind::Static, style::SS_LEFT, 0, 7, 7, 231, 58, 0},
    {IDC_PROGRAM_NAME, ControlKind::Static, style::SS_LEFT, 0, 7, 66, 231, 24, 0},
    {IDC_VERSION, ControlKind::Static, style::SS_LEFT, 0, 7, 93, 231, 11, 0},
    {IDC_COPYRIGHT, ControlKind::Static, style::SS_LEFT, 0, 7, 109, 231, 25, 0},
    {IDC_ABOUT_ICON, ControlKind::Icon, style::SS_ICON, 0, 7, 145, 20, 20, 0},
    {IDC_HOMEPAGE, ControlKind::PushButton, kButton, 0, 95, 150, 143, 14, 0},
    {IDC_STATIC, ControlKind::EtchedLine, style::SS_ETCHEDHORZ, 0, 7, 171, 231, 1, 0},
    {IDOK, ControlKind::PushButton, kDefault, 0, 188, 178, 50, 14, 0},
};

constexpr DialogTemplate kTemplates[] = {
    // The main window: its size comes from the background picture.
    {IDD_LAUNCHER_DIALOG, DialogKind::Modal, 162, 38, u"Arial", 11, {}},
    {IDD_SETTING_DIALOG, DialogKind::Modal, 262, 79, u"MS Shell Dlg", 9, kSettingControls},
    {IDD_ABOUTBOX, DialogKind::Modal, 245, 199, u"MS Shell Dlg", 9, kAboutControls},
};

constexpr MenuEntry kStartEntries[] = {
    {MenuEntry::Kind::Command, ID_START_RDK, nullptr, {}},
    {MenuEntry::Kind::Command, ID_START_SCH, nullptr, {}},
};

constexpr MenuEntry kTrayEntries[] = {
    {MenuEntry::Kind::Command, ID_OPEN_LAUNCHER, nullptr, {}},
    {MenuEntry::Kind::Command, ID_LAUNCHER_SETTINGS, nullptr, {}},
    {MenuEntry::Kind::Popup, 0, "start", kStartEntries},
    {MenuEntry::Kind::Separator, 0, nullptr, {}},
    {MenuEntry::Kind::Command, ID_ABOUT, nullptr, {}},
    {MenuEntry::Kind::Command, ID_EXIT, nullptr, {}},
};

}  // namespace

const DialogTemplate* FindTemplate(int id) {
  for (const DialogTemplate& t : kTemplates) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

std::span<const MenuEntry> TrayMenuEntries() { return kTrayEntries; }

}  // namespace launcher
