// Names of the library's resources: dialog templates, the controls in them,
// icons and strings. The numbers are the resource identifiers every language
// carries; code, templates, translations and tests use these names.
#pragma once

namespace trellis {

// Dialog templates.
constexpr int IDD_PROGRESS = 101;
constexpr int IDD_PASSWORD_TEXT = 102;  // free-text password, not shown by the library
constexpr int IDD_PASSWORD = 103;       // digits only
constexpr int IDD_IMPORT_FILE_TYPE = 104;
constexpr int IDD_IMPORT_DESTINATION = 105;
constexpr int IDD_IMPORT_FIELDS = 107;
constexpr int IDD_IMPORT_CONFIRM = 109;
constexpr int IDD_SELECT_RECORDS = 110;
constexpr int IDD_ADDRESS_SELECT = 111;  // the address sources' own selection dialog

// Icons.
constexpr int IDI_FAX_ENTRY = 200;    // a device fax entry (row image)
constexpr int IDI_EMAIL_ENTRY = 201;  // a device e-mail entry (row image)
constexpr int IDI_PCFAX_ENTRY = 202;  // a PC-fax address book entry (row image)
constexpr int IDI_PADLOCK = 203;
constexpr int IDI_SORT_ASCENDING = 204;   // header mark of a list sorted A to Z
constexpr int IDI_SORT_DESCENDING = 205;  // header mark of a list sorted Z to A

// Cursors of a drag between the record selection lists.
constexpr int IDCUR_DRAG_NO_TARGET = 300;  // over anything but a list
constexpr int IDCUR_DRAG_OVER_LIST = 302;  // over either list

// Buttons every dialog shares.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_HELP_BUTTON = 1018;

// Progress dialog.
constexpr int IDC_PROGRESS_BAR = 1001;
constexpr int IDC_PROGRESS_STATUS = 1003;
constexpr int IDC_PROGRESS_PERCENT = 1005;
constexpr int IDC_PROGRESS_REMAINING = 1006;

// Password dialogs.
constexpr int IDC_PASSWORD = 1000;
constexpr int IDC_PASSWORD_MESSAGE = 1017;
constexpr int IDC_PASSWORD_LABEL = 1034;

// Heading of every wizard page.
constexpr int IDC_PAGE_TITLE = 1039;
constexpr int IDC_PAGE_SUBTITLE = 1040;

// Wizard, file type page.
constexpr int IDC_DEFAULT_WAB = 1020;
constexpr int IDC_FILE_PATH = 1021;
constexpr int IDC_BROWSE = 1022;
constexpr int IDC_FILE_LABEL = 1023;
constexpr int IDC_FILE_TYPE_LABEL = 1031;
constexpr int IDC_FILE_TYPE_LIST = 1037;

// Wizard, destination page.
constexpr int IDC_DESTINATION_GROUP = 1041;
constexpr int IDC_DESTINATION_FAX = 1042;
constexpr int IDC_DESTINATION_EMAIL = 1043;
constexpr int IDC_DESTINATION_PCFAX = 1044;

// Wizard, field assignment page: five rows of assign button, title and
// value; row r uses the first identifier of each kind plus r.
constexpr int IDC_ASSIGN_FIRST = 501;
constexpr int IDC_SLOT_TITLE_FIRST = 506;
constexpr int IDC_SLOT_VALUE_FIRST = 511;
constexpr int kSlotRows = 5;
constexpr int IDC_COLUMN_LIST = 1004;
constexpr int IDC_FIRST_ROW_TITLE = 1007;
constexpr int IDC_COLUMNS_LABEL = 1030;

// Wizard, confirmation page.
constexpr int IDC_RECORD_LIST = 1008;
constexpr int IDC_RECORD_COUNT = 1016;
constexpr int IDC_RESELECT = 1038;
constexpr int IDC_LEFT_OUT = 1052;  // how many rows or contacts were left out, and why

// Record selection dialog.
constexpr int IDC_DELETE_RECORDS = 1012;
constexpr int IDC_CHOSEN_LIST = 1025;
constexpr int IDC_AVAILABLE_LIST = 1026;
constexpr int IDC_ADD_RECORDS = 1027;
constexpr int IDC_AVAILABLE_LABEL = 1028;
constexpr int IDC_CHOSEN_LABEL = 1029;

// Address selection dialog of the address sources: a search field over the
// entries, the entries, the Select button and the well of chosen entries.
constexpr int IDC_ADDRESS_FIND_LABEL = 1045;
constexpr int IDC_ADDRESS_FIND = 1046;
constexpr int IDC_ADDRESS_ENTRIES = 1047;  // its text titles the entries' kind column
constexpr int IDC_ADDRESS_SELECT = 1048;
constexpr int IDC_ADDRESS_WELL_TITLE = 1049;
constexpr int IDC_ADDRESS_WELL = 1050;
constexpr int IDC_ADDRESS_REMOVE = 1051;

// Strings.
constexpr int IDS_OVERWRITE_FILE = 1;
constexpr int IDS_INVALID_PASSWORD = 2;  // not shown by the library
constexpr int IDS_INVALID_PASSWORD_RETRY = 3;
constexpr int IDS_OVERWRITE_DEVICE = 4;
constexpr int IDS_STATUS_GET_STATUS = 5;
constexpr int IDS_STATUS_PASSWORD = 6;
constexpr int IDS_STATUS_READING = 7;
constexpr int IDS_STATUS_UPDATING = 8;
constexpr int IDS_STATUS_CANCELING = 9;
constexpr int IDS_PERCENT = 10;
constexpr int IDS_REMAINING_TIME = 11;
constexpr int IDS_FILE_PASSWORD_OPTIONAL = 12;  // not shown by the library
constexpr int IDS_FILE_PASSWORD_SET = 13;       // not shown by the library
constexpr int IDS_PANEL_LOCK_PASSWORD = 14;
constexpr int IDS_SCAN_FAX_LOCK_PASSWORD = 15;
constexpr int IDS_ASSIGN = 16;
constexpr int IDS_UNASSIGN = 17;
// Field names and field labels per destination, in slot order.
constexpr int IDS_PCFAX_NAME = 18;
constexpr int IDS_PCFAX_NAME_LABEL = 19;
constexpr int IDS_PCFAX_PHONE = 20;
constexpr int IDS_PCFAX_PHONE_LABEL = 21;
constexpr int IDS_PCFAX_COMPANY = 22;
constexpr int IDS_PCFAX_COMPANY_LABEL = 23;
constexpr int IDS_PCFAX_NOTE = 24;
constexpr int IDS_PCFAX_NOTE_LABEL = 25;
constexpr int IDS_PCFAX_COMM_MODE = 26;
constexpr int IDS_PCFAX_COMM_MODE_LABEL = 27;
constexpr int IDS_FAX_NAME = 28;
constexpr int IDS_FAX_NAME_LABEL = 29;
constexpr int IDS_FAX_PHONE = 30;
constexpr int IDS_FAX_PHONE_LABEL = 31;
constexpr int IDS_EMAIL_NAME = 32;
constexpr int IDS_EMAIL_NAME_LABEL = 33;
constexpr int IDS_EMAIL_ADDRESS = 34;
constexpr int IDS_EMAIL_ADDRESS_LABEL = 35;
constexpr int IDS_FAX_ONLY_NAME = 36;
constexpr int IDS_FAX_ONLY_NAME_LABEL = 37;
constexpr int IDS_FAX_ONLY_PHONE = 38;
constexpr int IDS_FAX_ONLY_PHONE_LABEL = 39;
constexpr int IDS_ITEMS_TO_IMPORT = 43;
constexpr int IDS_SOURCE_SELECT_BUTTON = 47;
constexpr int IDS_SOURCE_SELECT_CAPTION = 48;
constexpr int IDS_SOURCE_SELECT_WELL = 49;
constexpr int IDS_CONTACT = 50;
constexpr int IDS_GROUP = 51;
constexpr int IDS_ENTER_FOUR_DIGITS = 52;
constexpr int IDS_TYPE_CSV = 53;
constexpr int IDS_TYPE_WAB = 54;
constexpr int IDS_TYPE_MAPI = 55;
constexpr int IDS_FILTER_CSV = 56;
constexpr int IDS_FILTER_WAB = 57;
constexpr int IDS_EXTENSION_CSV = 58;
constexpr int IDS_EXTENSION_WAB = 59;
constexpr int IDS_FILE_NOT_FOUND = 60;
constexpr int IDS_IMPORT_LIMIT = 61;
constexpr int IDS_IMPORT_LIMIT_CUT = 62;
constexpr int IDS_CSV_UNREADABLE = 63;
constexpr int IDS_UNABLE_TO_IMPORT = 64;
constexpr int IDS_ASSIGN_TITLE_PCFAX = 65;
constexpr int IDS_ASSIGN_TITLE_FAX = 66;
constexpr int IDS_ASSIGN_TITLE_EMAIL = 67;
constexpr int IDS_ASSIGN_WARNING_HEAD = 68;
constexpr int IDS_ASSIGN_WARNING_LINE = 69;
constexpr int IDS_MESSAGE_CAPTION = 70;
// The line of the confirmation page on what the reading left out:
// "Rows left out: %d (%s)", each reason as "%d × %s", joined by string 74.
constexpr int IDS_ROWS_LEFT_OUT = 71;
constexpr int IDS_CONTACTS_LEFT_OUT = 72;
constexpr int IDS_LEFT_OUT_REASON = 73;
constexpr int IDS_LEFT_OUT_SEPARATOR = 74;
constexpr int IDS_LEFT_OUT_OTHER = 80;  // a reason without a text of its own
// Reason r (TRELLIS_REASON_NO_NAME 1 to TRELLIS_REASON_LIST_FULL 14) is
// string 80 + r.
constexpr int IDS_LEFT_OUT_REASON_FIRST = 80;
constexpr int kLeftOutReasons = 14;

}  // namespace trellis
