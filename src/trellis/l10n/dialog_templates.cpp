// The layouts of the library's dialogs, shared by all 14 languages: only the
// texts differ between languages (resources_<lang>.cpp).
#include "trellis/l10n/dialog_templates.h"

namespace trellis {
namespace {

using namespace style;

constexpr uint32_t kTab = WS_TABSTOP;
constexpr uint32_t kListBox = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr uint32_t kListView = LVS_REPORT | WS_BORDER | WS_TABSTOP;
constexpr uint32_t kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr uint32_t kReadOnlyEdit = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;

constexpr ControlTemplate Ctl(int id, ControlKind kind, uint32_t s, int x, int y, int cx, int cy,
                              uint32_t ex = 0, int icon = 0) {
  return ControlTemplate{id, kind, s, ex, x, y, cx, cy, icon};
}

constexpr ControlKind kButton = ControlKind::PushButton;
constexpr ControlKind kStatic = ControlKind::Static;

// 101: progress of a device job.
constexpr ControlTemplate kProgress[] = {
    Ctl(1003, kStatic, SS_LEFT, 7, 7, 173, 8),
    Ctl(1001, ControlKind::ProgressBar, WS_BORDER, 7, 21, 173, 14),
    Ctl(1005, kStatic, SS_CENTER, 7, 40, 173, 8),
    Ctl(2, kButton, kTab, 68, 64, 50, 14),
    Ctl(1006, kStatic, SS_CENTER, 7, 52, 173, 8),
};

// 102: password entry accepting any text (kept for completeness; the
// library's own jobs ask for digits with 103).
constexpr ControlTemplate kPasswordText[] = {
    Ctl(IDC_STATIC, ControlKind::Icon, SS_ICON, 5, 10, 20, 20, 0, 203),
    Ctl(1017, kStatic, SS_LEFT, 35, 10, 160, 24),
    Ctl(1034, kStatic, SS_LEFT, 10, 49, 47, 8),
    Ctl(1000, ControlKind::Edit, ES_PASSWORD | kEdit, 60, 44, 135, 14),
    Ctl(1, kButton, BS_DEFPUSHBUTTON | kTab, 37, 74, 50, 14),
    Ctl(2, kButton, kTab, 91, 74, 50, 14),
    Ctl(1018, kButton, kTab, 145, 74, 50, 14),
};

// 103: password entry, digits only.
constexpr ControlTemplate kPasswordDigits[] = {
    Ctl(IDC_STATIC, ControlKind::Icon, SS_ICON, 5, 10, 20, 20, 0, 203),
    Ctl(1017, kStatic, SS_LEFT, 35, 10, 160, 24),
    Ctl(1034, kStatic, SS_LEFT, 10, 49, 47, 8),
    Ctl(1000, ControlKind::Edit, ES_PASSWORD | ES_NUMBER | kEdit, 60, 44, 70, 14),
    Ctl(1, kButton, BS_DEFPUSHBUTTON | kTab, 37, 74, 50, 14),
    Ctl(2, kButton, kTab, 91, 74, 50, 14),
    Ctl(1018, kButton, kTab, 145, 74, 50, 14),
};

// 104: import wizard, file type page.
constexpr ControlTemplate kFileTypePage[] = {
    Ctl(1039, kStatic, SS_LEFT, 0, 0, 310, 8),
    Ctl(1040, kStatic, SS_LEFT, 0, 12, 310, 18),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 0, 30, 310, 1),
    Ctl(1031, kStatic, SS_LEFT, 0, 37, 60, 8),
    Ctl(1037, ControlKind::ListBox, kListBox, 0, 48, 156, 42),
    Ctl(1020, ControlKind::CheckBox, BS_AUTOCHECKBOX | kTab, 12, 96, 240, 10),
    Ctl(1023, kStatic, SS_LEFT, 0, 133, 46, 8),
    Ctl(1021, ControlKind::Edit, kEdit, 0, 145, 252, 14, WS_EX_ACCEPTFILES),
    Ctl(1022, kButton, kTab, 256, 145, 54, 14),
};

// 105: import wizard, destination page.
constexpr ControlTemplate kDestinationPage[] = {
    Ctl(1039, kStatic, SS_LEFT, 0, 0, 310, 8),
    Ctl(1040, kStatic, SS_LEFT, 0, 12, 310, 18),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 0, 30, 310, 1),
    Ctl(1041, ControlKind::GroupBox, 0, 0, 42, 310, 66),
    Ctl(1042, ControlKind::RadioButton, BS_AUTORADIOBUTTON, 6, 58, 180, 10),
    Ctl(1043, ControlKind::RadioButton, BS_AUTORADIOBUTTON, 6, 72, 180, 10),
    Ctl(1044, ControlKind::RadioButton, BS_AUTORADIOBUTTON, 6, 86, 180, 10),
};

// 107: import wizard, field assignment page: five rows of label, assign
// button and read-only field.
constexpr ControlTemplate kFieldPage[] = {
    Ctl(1039, kStatic, SS_LEFT, 0, 0, 310, 8),
    Ctl(1040, kStatic, SS_LEFT, 0, 12, 310, 18),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 0, 30, 310, 1),
    Ctl(1030, kStatic, SS_LEFT, 0, 36, 145, 8),
    Ctl(1004, ControlKind::ListBox, kListBox, 0, 48, 138, 138),
    Ctl(506, kStatic, SS_LEFT, 192, 38, 118, 8),
    Ctl(501, kButton, kTab, 144, 48, 42, 14),
    Ctl(511, ControlKind::Edit, kReadOnlyEdit, 192, 48, 118, 14),
    Ctl(507, kStatic, SS_LEFT, 192, 68, 118, 8),
    Ctl(502, kButton, kTab, 144, 78, 42, 14),
    Ctl(512, ControlKind::Edit, kReadOnlyEdit, 192, 78, 118, 14),
    Ctl(508, kStatic, SS_LEFT, 192, 98, 118, 8),
    Ctl(503, kButton, kTab, 144, 108, 42, 14),
    Ctl(513, ControlKind::Edit, kReadOnlyEdit, 192, 108, 118, 14),
    Ctl(509, kStatic, SS_LEFT, 192, 128, 118, 8),
    Ctl(504, kButton, kTab, 144, 138, 42, 14),
    Ctl(514, ControlKind::Edit, kReadOnlyEdit, 192, 138, 118, 14),
    Ctl(510, kStatic, SS_LEFT, 192, 158, 118, 8),
    Ctl(505, kButton, kTab, 144, 168, 42, 14),
    Ctl(515, ControlKind::Edit, kReadOnlyEdit, 192, 168, 118, 14),
    Ctl(1007, ControlKind::CheckBox, BS_AUTOCHECKBOX | kTab, 0, 191, 177, 10),
};

// 109: import wizard, confirmation page.
constexpr ControlTemplate kConfirmPage[] = {
    Ctl(1039, kStatic, SS_LEFT, 0, 0, 310, 8),
    Ctl(1040, kStatic, SS_LEFT, 0, 12, 310, 18),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 0, 30, 310, 1),
    Ctl(1016, kStatic, SS_LEFT, 0, 36, 171, 8),
    Ctl(1008, ControlKind::ListView, kListView, 0, 48, 310, 132),
    Ctl(1038, kButton, kTab, 170, 184, 140, 14),
};

// 110: record selection.
constexpr ControlTemplate kRecordSelection[] = {
    Ctl(1028, kStatic, SS_LEFT, 7, 7, 144, 8),
    Ctl(1026, ControlKind::ListView, kListView, 7, 18, 146, 180),
    Ctl(1027, kButton, kTab, 158, 30, 60, 14),
    Ctl(1012, kButton, kTab, 158, 58, 60, 14),
    Ctl(1029, kStatic, SS_LEFT, 223, 7, 144, 8),
    Ctl(1025, ControlKind::ListView, kListView, 223, 18, 146, 180),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 7, 204, 362, 1),
    Ctl(1, kButton, BS_DEFPUSHBUTTON | kTab, 211, 210, 50, 14),
    Ctl(2, kButton, kTab, 265, 210, 50, 14),
    Ctl(1018, kButton, kTab, 319, 210, 50, 14),
};

// 111: the address book's own selection dialog of the address sources: a
// search field over the entries, the entries with their e-mail address and
// kind, the Select button and the well of the addresses to import.
constexpr ControlTemplate kAddressSelection[] = {
    Ctl(1045, kStatic, SS_LEFT, 7, 7, 196, 8),
    Ctl(1046, ControlKind::Edit, kEdit, 7, 18, 196, 14),
    Ctl(1047, ControlKind::ListView, kListView | LVS_SHOWSELALWAYS, 7, 36, 196, 162),
    Ctl(1048, kButton, kTab, 208, 84, 56, 14),
    Ctl(1051, kButton, kTab, 208, 104, 56, 14),
    Ctl(1049, kStatic, SS_LEFT, 269, 7, 100, 26),
    Ctl(1050, ControlKind::ListView, kListView | LVS_SHOWSELALWAYS, 269, 36, 100, 162),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 7, 204, 362, 1),
    Ctl(1, kButton, BS_DEFPUSHBUTTON | kTab, 265, 210, 50, 14),
    Ctl(2, kButton, kTab, 319, 210, 50, 14),
};

constexpr const char16_t kShellDlg[] = u"MS Shell Dlg";

constexpr DialogTemplate kTemplates[] = {
    {101, DialogKind::Modal, 187, 85, kShellDlg, 9, kProgress},
    {102, DialogKind::Modal, 202, 95, kShellDlg, 9, kPasswordText},
    {103, DialogKind::Modal, 202, 95, kShellDlg, 9, kPasswordDigits},
    {104, DialogKind::Page, 310, 201, kShellDlg, 9, kFileTypePage},
    {105, DialogKind::Page, 310, 201, kShellDlg, 9, kDestinationPage},
    {107, DialogKind::Page, 310, 201, kShellDlg, 9, kFieldPage},
    {109, DialogKind::Page, 310, 201, kShellDlg, 9, kConfirmPage},
    {110, DialogKind::Modal, 376, 231, kShellDlg, 9, kRecordSelection},
    {111, DialogKind::Modal, 376, 231, kShellDlg, 9, kAddressSelection},
};

}  // namespace

std::span<const DialogTemplate> LibraryDialogTemplates() { return kTemplates; }

}  // namespace trellis
