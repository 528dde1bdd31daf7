// The layouts of the library's dialogs, shared by all 14 languages: only the
// texts differ between languages (resources_<lang>.cpp).
#include "trellis/l10n/dialog_templates.h"

#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

using namespace style;

constexpr uint32_t kTab = WS_TABSTOP;
constexpr uint32_t kListBox = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr uint32_t kListView = LVS_REPORT | WS_BORDER | WS_TABSTOP;
constexpr uint32_t kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr uint32_t kReadOnlyEdit = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;

constexpr ControlTemplate Ctl(int id, ControlKind kind, uint32_t s, int x, int y, int cx, int cy, uint32_t ex = 0,
                              int icon = 0) {
  return ControlTemplate{id, kind, s, ex, x, y, cx, cy, icon};
}

constexpr ControlKind kButton = ControlKind::PushButton;
constexpr ControlKind kStatic = ControlKind::Static;

// 101: progress of a device job.
constexpr ControlTemplate kProgress[] = {
    Ctl(IDC_PROGRESS_STATUS, kStatic, SS_LEFT, 7, 7, 173, 8),
    Ctl(IDC_PROGRESS_BAR, ControlKind::ProgressBar, WS_BORDER, 7, 21, 173, 14),
    Ctl(IDC_PROGRESS_PERCENT, kStatic, SS_CENTER, 7, 40, 173, 8),
    Ctl(IDCANCEL, kButton, kTab, 68, 64, 50, 14),
    Ctl(IDC_PROGRESS_REMAINING, kStatic, SS_CENTER, 7, 52, 173, 8),
};

// 102: password entry accepting any text (kept for completeness; the
// library's own jobs ask for digits with 103).
constexpr ControlTemplate kPasswordText[] = {
    Ctl(IDC_STATIC, ControlKind::Icon, SS_ICON, 5, 10, 20, 20, 0, IDI_PADLOCK),
    Ctl(IDC_PASSWORD_MESSAGE, kStatic, SS_LEFT, 35, 10, 160, 24),
    Ctl(IDC_PASSWORD_LABEL, kStatic, SS_LEFT, 10, 49, 47, 8),
    Ctl(IDC_PASSWORD, ControlKind::Edit, ES_PASSWORD | kEdit, 60, 44, 135, 14),
    Ctl(IDOK, kButton, BS_DEFPUSHBUTTON | kTab, 37, 74, 50, 14),
    Ctl(IDCANCEL, kButton, kTab, 91, 74, 50, 14),
    Ctl(IDC_HELP_BUTTON, kButton, kTab, 145, 74, 50, 14),
};

// 103: password entry, digits only.
constexpr ControlTemplate kPasswordDigits[] = {
    Ctl(IDC_STATIC, ControlKind::Icon, SS_ICON, 5, 10, 20, 20, 0, IDI_PADLOCK),
    Ctl(IDC_PASSWORD_MESSAGE, kStatic, SS_LEFT, 35, 10, 160, 24),
    Ctl(IDC_PASSWORD_LABEL, kStatic, SS_LEFT, 10, 49, 47, 8),
    Ctl(IDC_PASSWORD, ControlKind::Edit, ES_PASSWORD | ES_NUMBER | kEdit, 60, 44, 70, 14),
    Ctl(IDOK, kButton, BS_DEFPUSHBUTTON | kTab, 37, 74, 50, 14),
    Ctl(IDCANCEL, kButton, kTab, 91, 74, 50, 14),
    Ctl(IDC_HELP_BUTTON, kButton, kTab, 145, 74, 50, 14),
};

// 104: import wizard, file type page.
constexpr ControlTemplate kFileTypePage[] = {
    Ctl(IDC_PAGE_TITLE, kStatic, SS_LEFT, 0, 0, 310, 8),
    Ctl(IDC_PAGE_SUBTITLE, kStatic, SS_LEFT, 0, 12, 310, 18),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 0, 30, 310, 1),
    Ctl(IDC_FILE_TYPE_LABEL, kStatic, SS_LEFT, 0, 37, 60, 8),
    Ctl(IDC_FILE_TYPE_LIST, ControlKind::ListBox, kListBox, 0, 48, 156, 42),
    Ctl(IDC_DEFAULT_WAB, ControlKind::CheckBox, BS_AUTOCHECKBOX | kTab, 12, 96, 240, 10),
    Ctl(IDC_FILE_LABEL, kStatic, SS_LEFT, 0, 133, 46, 8),
    Ctl(IDC_FILE_PATH, ControlKind::Edit, kEdit, 0, 145, 252, 14, WS_EX_ACCEPTFILES),
    Ctl(IDC_BROWSE, kButton, kTab, 256, 145, 54, 14),
};

// 105: import wizard, destination page.
constexpr ControlTemplate kDestinationPage[] = {
    Ctl(IDC_PAGE_TITLE, kStatic, SS_LEFT, 0, 0, 310, 8),
    Ctl(IDC_PAGE_SUBTITLE, kStatic, SS_LEFT, 0, 12, 310, 18),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 0, 30, 310, 1),
    Ctl(IDC_DESTINATION_GROUP, ControlKind::GroupBox, 0, 0, 42, 310, 66),
    Ctl(IDC_DESTINATION_FAX, ControlKind::RadioButton, BS_AUTORADIOBUTTON, 6, 58, 180, 10),
    Ctl(IDC_DESTINATION_EMAIL, ControlKind::RadioButton, BS_AUTORADIOBUTTON, 6, 72, 180, 10),
    Ctl(IDC_DESTINATION_PCFAX, ControlKind::RadioButton, BS_AUTORADIOBUTTON, 6, 86, 180, 10),
};

// 107: import wizard, field assignment page: five rows of label, assign
// button and read-only field.
constexpr ControlTemplate kFieldPage[] = {
    Ctl(IDC_PAGE_TITLE, kStatic, SS_LEFT, 0, 0, 310, 8),
    Ctl(IDC_PAGE_SUBTITLE, kStatic, SS_LEFT, 0, 12, 310, 18),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 0, 30, 310, 1),
    Ctl(IDC_COLUMNS_LABEL, kStatic, SS_LEFT, 0, 36, 145, 8),
    Ctl(IDC_COLUMN_LIST, ControlKind::ListBox, kListBox, 0, 48, 138, 138),
    Ctl(IDC_SLOT_TITLE_FIRST, kStatic, SS_LEFT, 192, 38, 118, 8),
    Ctl(IDC_ASSIGN_FIRST, kButton, kTab, 144, 48, 42, 14),
    Ctl(IDC_SLOT_VALUE_FIRST, ControlKind::Edit, kReadOnlyEdit, 192, 48, 118, 14),
    Ctl(IDC_SLOT_TITLE_FIRST + 1, kStatic, SS_LEFT, 192, 68, 118, 8),
    Ctl(IDC_ASSIGN_FIRST + 1, kButton, kTab, 144, 78, 42, 14),
    Ctl(IDC_SLOT_VALUE_FIRST + 1, ControlKind::Edit, kReadOnlyEdit, 192, 78, 118, 14),
    Ctl(IDC_SLOT_TITLE_FIRST + 2, kStatic, SS_LEFT, 192, 98, 118, 8),
    Ctl(IDC_ASSIGN_FIRST + 2, kButton, kTab, 144, 108, 42, 14),
    Ctl(IDC_SLOT_VALUE_FIRST + 2, ControlKind::Edit, kReadOnlyEdit, 192, 108, 118, 14),
    Ctl(IDC_SLOT_TITLE_FIRST + 3, kStatic, SS_LEFT, 192, 128, 118, 8),
    Ctl(IDC_ASSIGN_FIRST + 3, kButton, kTab, 144, 138, 42, 14),
    Ctl(IDC_SLOT_VALUE_FIRST + 3, ControlKind::Edit, kReadOnlyEdit, 192, 138, 118, 14),
    Ctl(IDC_SLOT_TITLE_FIRST + 4, kStatic, SS_LEFT, 192, 158, 118, 8),
    Ctl(IDC_ASSIGN_FIRST + 4, kButton, kTab, 144, 168, 42, 14),
    Ctl(IDC_SLOT_VALUE_FIRST + 4, ControlKind::Edit, kReadOnlyEdit, 192, 168, 118, 14),
    Ctl(IDC_FIRST_ROW_TITLE, ControlKind::CheckBox, BS_AUTOCHECKBOX | kTab, 0, 191, 177, 10),
};

// 109: import wizard, confirmation page.
constexpr ControlTemplate kConfirmPage[] = {
    Ctl(IDC_PAGE_TITLE, kStatic, SS_LEFT, 0, 0, 310, 8),
    Ctl(IDC_PAGE_SUBTITLE, kStatic, SS_LEFT, 0, 12, 310, 18),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 0, 30, 310, 1),
    Ctl(IDC_RECORD_COUNT, kStatic, SS_LEFT, 0, 36, 171, 8),
    Ctl(IDC_RECORD_LIST, ControlKind::RecordView, kListView, 0, 48, 310, 132),
    Ctl(IDC_RESELECT, kButton, kTab, 170, 184, 140, 14),
};

// 110: record selection.
constexpr ControlTemplate kRecordSelection[] = {
    Ctl(IDC_AVAILABLE_LABEL, kStatic, SS_LEFT, 7, 7, 144, 8),
    Ctl(IDC_AVAILABLE_LIST, ControlKind::RecordView, kListView, 7, 18, 146, 180),
    Ctl(IDC_ADD_RECORDS, kButton, kTab, 158, 30, 60, 14),
    Ctl(IDC_DELETE_RECORDS, kButton, kTab, 158, 58, 60, 14),
    Ctl(IDC_CHOSEN_LABEL, kStatic, SS_LEFT, 223, 7, 144, 8),
    Ctl(IDC_CHOSEN_LIST, ControlKind::RecordView, kListView, 223, 18, 146, 180),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 7, 204, 362, 1),
    Ctl(IDOK, kButton, BS_DEFPUSHBUTTON | kTab, 211, 210, 50, 14),
    Ctl(IDCANCEL, kButton, kTab, 265, 210, 50, 14),
    Ctl(IDC_HELP_BUTTON, kButton, kTab, 319, 210, 50, 14),
};

// 111: the address sources' own selection dialog: a search field over the
// entries, the entries with their e-mail address and kind, the Select button
// and the well of the addresses to import.
constexpr ControlTemplate kAddressSelection[] = {
    Ctl(IDC_ADDRESS_FIND_LABEL, kStatic, SS_LEFT, 7, 7, 196, 8),
    Ctl(IDC_ADDRESS_FIND, ControlKind::Edit, kEdit, 7, 18, 196, 14),
    Ctl(IDC_ADDRESS_ENTRIES, ControlKind::ListView, kListView | LVS_SHOWSELALWAYS, 7, 36, 196, 162),
    Ctl(IDC_ADDRESS_SELECT, kButton, kTab, 208, 84, 56, 14),
    Ctl(IDC_ADDRESS_REMOVE, kButton, kTab, 208, 104, 56, 14),
    Ctl(IDC_ADDRESS_WELL_TITLE, kStatic, SS_LEFT, 269, 7, 100, 26),
    Ctl(IDC_ADDRESS_WELL, ControlKind::ListView, kListView | LVS_SHOWSELALWAYS, 269, 36, 100, 162),
    Ctl(IDC_STATIC, ControlKind::EtchedLine, SS_ETCHEDHORZ, 7, 204, 362, 1),
    Ctl(IDOK, kButton, BS_DEFPUSHBUTTON | kTab, 265, 210, 50, 14),
    Ctl(IDCANCEL, kButton, kTab, 319, 210, 50, 14),
};

constexpr const char16_t kShellDlg[] = u"MS Shell Dlg";

constexpr DialogTemplate kTemplates[] = {
    {IDD_PROGRESS, DialogKind::Modal, 187, 85, kShellDlg, 9, kProgress},
    {IDD_PASSWORD_TEXT, DialogKind::Modal, 202, 95, kShellDlg, 9, kPasswordText},
    {IDD_PASSWORD, DialogKind::Modal, 202, 95, kShellDlg, 9, kPasswordDigits},
    {IDD_IMPORT_FILE_TYPE, DialogKind::Page, 310, 201, kShellDlg, 9, kFileTypePage},
    {IDD_IMPORT_DESTINATION, DialogKind::Page, 310, 201, kShellDlg, 9, kDestinationPage},
    {IDD_IMPORT_FIELDS, DialogKind::Page, 310, 201, kShellDlg, 9, kFieldPage},
    {IDD_IMPORT_CONFIRM, DialogKind::Page, 310, 201, kShellDlg, 9, kConfirmPage},
    {IDD_SELECT_RECORDS, DialogKind::Modal, 376, 231, kShellDlg, 9, kRecordSelection},
    {IDD_ADDRESS_SELECT, DialogKind::Modal, 376, 231, kShellDlg, 9, kAddressSelection},
};

}  // namespace

std::span<const DialogTemplate> LibraryDialogTemplates() { return kTemplates; }

}  // namespace trellis
