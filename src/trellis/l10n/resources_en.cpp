// English (United States), 1033.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

// The id in each row says which control the text belongs to, and the text is a UTF-16 literal. The
// unnamed namespace gives the array internal linkage, which is what lets every language file
// define its own kProgress without a clash at link time.
constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Cancel"},
};
// An & makes the letter after it the keyboard mnemonic, so &Help answers to Alt+H, while on a
// label such as &Password: the key moves focus to the control that follows it. Letters should
// differ within one dialog, since a repeated one no longer picks a single control. A visible
// ampersand has to be written as &&.
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Password:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Cancel"},
    {IDC_HELP_BUTTON, u"&Help"},
};
// Same ids and words as kPasswordText, but kDialogs ties this list to IDD_PASSWORD, so a wording
// change must be made in both lists to keep the two dialogs alike.
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Password:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Cancel"},
    {IDC_HELP_BUTTON, u"&Help"},
};
// The subtitle names the Next button, whose caption is held in kResourcesEn, so renaming that
// button means editing this sentence too. B&rowse takes R because < &Back already uses B.
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Select File to Import"},
    {IDC_PAGE_SUBTITLE, u"Select a file type and specify the file to import, then click Next."},
    {IDC_FILE_TYPE_LABEL, u"File &Type:"},
    {IDC_DEFAULT_WAB, u"Use the default &vCard File"},
    {IDC_FILE_LABEL, u"&File:"},
    {IDC_BROWSE, u"B&rowse..."},
};
// The \n in the subtitle puts the connection advice on a line of its own. The options use F, E and
// P, which keeps them apart from B, N and H on the wizard buttons.
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Select Destination"},
    {IDC_PAGE_SUBTITLE,
     u"Select a destination to import the file to.\nWhen you select Fax or E-Mail, make sure your PC is connected to the device."},
    {IDC_DESTINATION_GROUP, u"Select a Destination"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-Mail"},
    {IDC_DESTINATION_PCFAX, u"&PC Fax Address Book"},
};
// There is no IDC_PAGE_TITLE row, unlike the other wizard pages. The string table holds three
// IDS_ASSIGN_TITLE_ texts instead, one for each destination.
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Assign an item to each entry, then click Next."},
    {IDC_COLUMNS_LABEL, u"Select Items to &Import:"},
    {IDC_FIRST_ROW_TITLE, u"Regard the &first row as title."},
};
// Finish in the subtitle has to match the fifth button caption in kResourcesEn.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Confirm Data to Import"},
    {IDC_PAGE_SUBTITLE, u"Confirm Data to Import.  Click Finish to start importing."},
    {IDC_RESELECT, u"Reselect records..."},
};
// OK, Cancel and Help are rows here, whereas the wizard page lists leave them out. The >> and <<
// are plain text that shows which way records move.
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Select the Data to Import:"},
    {IDC_ADD_RECORDS, u"&Add >>"},
    {IDC_DELETE_RECORDS, u"<< &Delete"},
    {IDC_CHOSEN_LABEL, u"Data to &Import:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Cancel"},
    {IDC_HELP_BUTTON, u"&Help"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Type name or select from list:"},
    {IDC_ADDRESS_ENTRIES, u"Type"},
    {IDC_ADDRESS_REMOVE, u"&Remove"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Cancel"},
};

// Ties each dialog id to its caption and its control list; the last member is empty in every row.
// The lists must stand above this table because the rows name them. The wizard pages each carry
// their own copy of the caption, so changing it means changing four rows.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Please wait...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Enter Password", kPasswordText, {}},
    {IDD_PASSWORD, u"Enter Password", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Import Wizard", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Import Wizard", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Import Wizard", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Import Wizard", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Select Data to Import", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Import to Address Book", kAddressSelection, {}},
};

// Placeholders are part of the contract with the code that formats these texts: keep their number,
// type and order. In IDS_PERCENT the %% yields one percent sign, so 45 gives "45%". Filters are
// label|pattern pairs closed by ||, and only the labels may be translated. A _LABEL text adds a
// mnemonic and a colon to its plain twin; in the PC fax group these are A, P, C, O and M, because
// Name and Note share their first letter, as do Company and Communication.
constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"The file will be overwritten. Are you sure?"},
    {IDS_INVALID_PASSWORD, u"Invalid password. Please re-enter."},
    {IDS_INVALID_PASSWORD_RETRY, u"Invalid password. Please re-enter."},
    {IDS_OVERWRITE_DEVICE, u"The device will be overwritten. Are you sure?"},
    {IDS_STATUS_GET_STATUS, u"Retrieving status..."},
    {IDS_STATUS_PASSWORD, u"Password authentication in progress..."},
    {IDS_STATUS_READING, u"Reading..."},
    {IDS_STATUS_UPDATING, u"Updating..."},
    {IDS_STATUS_CANCELING, u"Canceling..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Estimated time to complete: %d seconds"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"A password can be set for the file.\nSet a password as needed."},
    {IDS_FILE_PASSWORD_SET, u"A password has been set for the file.\nEnter the password."},
    {IDS_PANEL_LOCK_PASSWORD, u"Panel Lock Password has been set in the device.\nEnter the password."},
    {IDS_SCAN_FAX_LOCK_PASSWORD, u"Scan/Fax Lock Password has been set in the device.\nEnter the password."},
    {IDS_ASSIGN, u"Assign"},
    {IDS_UNASSIGN, u"Cancel"},
    {IDS_PCFAX_NAME, u"Name"},
    {IDS_PCFAX_NAME_LABEL, u"N&ame:"},
    {IDS_PCFAX_PHONE, u"Phone Number"},
    {IDS_PCFAX_PHONE_LABEL, u"&Phone Number:"},
    {IDS_PCFAX_COMPANY, u"Company Name"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Company Name:"},
    {IDS_PCFAX_NOTE, u"Note"},
    {IDS_PCFAX_NOTE_LABEL, u"N&ote:"},
    {IDS_PCFAX_COMM_MODE, u"Communication Mode"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"Co&mmunication Mode:"},
    {IDS_FAX_NAME, u"Name"},
    {IDS_FAX_NAME_LABEL, u"N&ame:"},
    {IDS_FAX_PHONE, u"Phone Number"},
    {IDS_FAX_PHONE_LABEL, u"&Phone Number:"},
    {IDS_EMAIL_NAME, u"Name"},
    {IDS_EMAIL_NAME_LABEL, u"N&ame:"},
    {IDS_EMAIL_ADDRESS, u"E-Mail Address"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&E-Mail Address:"},
    {IDS_FAX_ONLY_NAME, u"Name"},
    {IDS_FAX_ONLY_NAME_LABEL, u"N&ame:"},
    {IDS_FAX_ONLY_PHONE, u"Phone Number"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"&Phone Number:"},
    {IDS_ITEMS_TO_IMPORT, u"%d items will be imported."},
    {IDS_SOURCE_SELECT_BUTTON, u"Select"},
    {IDS_SOURCE_SELECT_CAPTION, u"Import to Address Book"},
    {IDS_SOURCE_SELECT_WELL, u"Address to Import"},
    {IDS_CONTACT, u"Contact"},
    {IDS_GROUP, u"Group"},
    {IDS_ENTER_FOUR_DIGITS, u"Enter a 4-digit number."},
    {IDS_TYPE_CSV, u"CSV File"},
    {IDS_TYPE_WAB, u"vCard File"},
    {IDS_TYPE_MAPI, u"Thunderbird Address Book"},
    {IDS_FILTER_CSV, u"CSV File (*.csv)|*.csv|All Files (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"vCard File (*.vcf)|*.vcf|All Files (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Unable to find the specified file."},
    {IDS_IMPORT_LIMIT, u"The maximum number of items you can import is %d."},
    {IDS_IMPORT_LIMIT_CUT,
     u"The maximum number of items you can import is %d. Those items that exceeded the limit have been canceled."},
    {IDS_CSV_UNREADABLE, u"Unable to read the CSV file."},
    {IDS_UNABLE_TO_IMPORT, u"Unable to import."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Assign Items (PC Fax Address Book)"},
    {IDS_ASSIGN_TITLE_FAX, u"Assign Items (Fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Assign Items (E-Mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Assign for\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Warning"},
};

}  // namespace

// Being const, this object has internal linkage unless an extern declaration comes first, so the
// declaration has to be visible here for other files to link to it. The language number is a
// Windows identifier: 1033 is 1 * 1024 + 9, sublanguage 1 of primary language 9. The button
// captions are matched by position, in the order OK, Cancel, Back, Next, Finish, Help, so swapping
// two compiles but mislabels the buttons.
const LanguageResources kResourcesEn = {
    1033, kDialogs, kStrings, {u"OK", u"Cancel", u"< &Back", u"&Next >", u"Finish", u"&Help"}};

}  // namespace trellis
