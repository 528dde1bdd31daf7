// German, 1031.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Abbrechen"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Kennwort:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Abbrechen"},
    {IDC_HELP_BUTTON, u"&Hilfe"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Kennwort:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Abbrechen"},
    {IDC_HELP_BUTTON, u"&Hilfe"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Zu importierende Datei auswählen"},
    {IDC_PAGE_SUBTITLE,
     u"Wählen Sie einen Dateityp aus, geben Sie die zu importierende Datei an, und klicken Sie dann auf „Weiter“."},
    {IDC_FILE_TYPE_LABEL, u"Datei&typ:"},
    {IDC_DEFAULT_WAB, u"Standard-vCard-Datei &verwenden"},
    {IDC_FILE_LABEL, u"&Datei:"},
    {IDC_BROWSE, u"Durch&suchen..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Ziel auswählen"},
    {IDC_PAGE_SUBTITLE,
     u"Wählen Sie das Ziel aus, in das die Datei importiert werden soll.\nFür Fax und E-Mail muss der PC mit dem Gerät verbunden sein."},
    {IDC_DESTINATION_GROUP, u"Ziel auswählen"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-Mail"},
    {IDC_DESTINATION_PCFAX, u"&PC-Fax-Adressbuch"},
};
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Ordnen Sie jedem Eintrag ein Element zu, und klicken Sie dann auf „Weiter“."},
    {IDC_COLUMNS_LABEL, u"Zu &importierende Elemente:"},
    {IDC_FIRST_ROW_TITLE, u"Erste Zeile als &Überschrift behandeln."},
};
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Zu importierende Daten bestätigen"},
    {IDC_PAGE_SUBTITLE,
     u"Bestätigen Sie die zu importierenden Daten. Klicken Sie auf „Fertig stellen“, um den Import zu starten."},
    {IDC_RESELECT, u"Datensätze erneut auswählen..."},
};
// The arrows are plain text that shows which way records move: >> towards the chosen data, << back
// to the available data. They would mislead if the two lists changed sides. Hinzufügen uses z from
// the middle of the word, and the keys V, z, E, i and H are all different.
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Verfügbare Daten:"},
    {IDC_ADD_RECORDS, u"Hin&zufügen >>"},
    {IDC_DELETE_RECORDS, u"<< &Entfernen"},
    {IDC_CHOSEN_LABEL, u"Zu &importierende Daten:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Abbrechen"},
    {IDC_HELP_BUTTON, u"&Hilfe"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Namen eingeben oder aus Liste auswählen:"},
    {IDC_ADDRESS_ENTRIES, u"Typ"},
    {IDC_ADDRESS_REMOVE, u"&Entfernen"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Abbrechen"},
};

// Ties each array to the dialog it belongs to. The array name is the only link, so a row with the
// wrong one would still compile and put texts for other controls into the dialog. The empty braces
// leave the fourth member without content in all nine rows.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Bitte warten...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Kennwort eingeben", kPasswordText, {}},
    {IDD_PASSWORD, u"Kennwort eingeben", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Import-Assistent", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Import-Assistent", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Import-Assistent", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Import-Assistent", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Zu importierende Daten auswählen", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"In Adressbuch importieren", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Die Datei wird überschrieben. Möchten Sie fortfahren?"},
    {IDS_INVALID_PASSWORD, u"Ungültiges Kennwort. Bitte erneut eingeben."},
    {IDS_INVALID_PASSWORD_RETRY, u"Ungültiges Kennwort. Bitte erneut eingeben."},
    {IDS_OVERWRITE_DEVICE, u"Die Daten im Gerät werden überschrieben. Möchten Sie fortfahren?"},
    {IDS_STATUS_GET_STATUS, u"Status wird abgerufen..."},
    {IDS_STATUS_PASSWORD, u"Kennwort wird überprüft..."},
    {IDS_STATUS_READING, u"Wird gelesen..."},
    {IDS_STATUS_UPDATING, u"Wird aktualisiert..."},
    {IDS_STATUS_CANCELING, u"Wird abgebrochen..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Geschätzte Restzeit: %d Sekunden"},
    {IDS_FILE_PASSWORD_OPTIONAL,
     u"Für die Datei kann ein Kennwort festgelegt werden.\nLegen Sie bei Bedarf ein Kennwort fest."},
    {IDS_FILE_PASSWORD_SET, u"Für die Datei wurde ein Kennwort festgelegt.\nGeben Sie das Kennwort ein."},
    {IDS_PANEL_LOCK_PASSWORD,
     u"Im Gerät ist ein Kennwort für die Bedienfeldsperre festgelegt.\nGeben Sie das Kennwort ein."},
    {IDS_SCAN_FAX_LOCK_PASSWORD,
     u"Im Gerät ist ein Kennwort für die Scan-/Faxsperre festgelegt.\nGeben Sie das Kennwort ein."},
    {IDS_ASSIGN, u"Zuordnen"},
    {IDS_UNASSIGN, u"Aufheben"},
    {IDS_PCFAX_NAME, u"Name"},
    {IDS_PCFAX_NAME_LABEL, u"N&ame:"},
    {IDS_PCFAX_PHONE, u"Telefonnummer"},
    {IDS_PCFAX_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_PCFAX_COMPANY, u"Firmenname"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Firmenname:"},
    {IDS_PCFAX_NOTE, u"Notiz"},
    {IDS_PCFAX_NOTE_LABEL, u"N&otiz:"},
    {IDS_PCFAX_COMM_MODE, u"Übertragungsmodus"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"Über&tragungsmodus:"},
    {IDS_FAX_NAME, u"Name"},
    {IDS_FAX_NAME_LABEL, u"N&ame:"},
    {IDS_FAX_PHONE, u"Telefonnummer"},
    {IDS_FAX_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_EMAIL_NAME, u"Name"},
    {IDS_EMAIL_NAME_LABEL, u"N&ame:"},
    {IDS_EMAIL_ADDRESS, u"E-Mail-Adresse"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&E-Mail-Adresse:"},
    {IDS_FAX_ONLY_NAME, u"Name"},
    {IDS_FAX_ONLY_NAME_LABEL, u"N&ame:"},
    {IDS_FAX_ONLY_PHONE, u"Telefonnummer"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_ITEMS_TO_IMPORT, u"%d Elemente werden importiert."},
    {IDS_SOURCE_SELECT_BUTTON, u"Auswählen"},
    {IDS_SOURCE_SELECT_CAPTION, u"In Adressbuch importieren"},
    {IDS_SOURCE_SELECT_WELL, u"Zu importierende Adressen"},
    {IDS_CONTACT, u"Kontakt"},
    {IDS_GROUP, u"Gruppe"},
    {IDS_ENTER_FOUR_DIGITS, u"Geben Sie eine 4-stellige Zahl ein."},
    {IDS_TYPE_CSV, u"CSV-Datei"},
    {IDS_TYPE_WAB, u"vCard-Datei"},
    {IDS_TYPE_MAPI, u"Thunderbird-Adressbuch"},
    {IDS_FILTER_CSV, u"CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"vCard-Datei (*.vcf)|*.vcf|Alle Dateien (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Die angegebene Datei wurde nicht gefunden."},
    {IDS_IMPORT_LIMIT, u"Es können höchstens %d Elemente importiert werden."},
    {IDS_IMPORT_LIMIT_CUT,
     u"Es können höchstens %d Elemente importiert werden. Die Elemente über dieser Grenze wurden verworfen."},
    {IDS_CSV_UNREADABLE, u"Die CSV-Datei kann nicht gelesen werden."},
    {IDS_UNABLE_TO_IMPORT, u"Der Import ist fehlgeschlagen."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Elemente zuordnen (PC-Fax-Adressbuch)"},
    {IDS_ASSIGN_TITLE_FAX, u"Elemente zuordnen (Fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Elemente zuordnen (E-Mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Bitte ordnen Sie Folgendes zu:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Warnung"},
};

}  // namespace

const LanguageResources kResourcesDe = {
    1031, kDialogs, kStrings, {u"OK", u"Abbrechen", u"< &Zurück", u"&Weiter >", u"Fertig stellen", u"&Hilfe"}};

}  // namespace trellis
