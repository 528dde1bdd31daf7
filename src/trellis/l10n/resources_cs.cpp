// Czech, 1029.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Storno"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Heslo:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Storno"},
    {IDC_HELP_BUTTON, u"&Nápověda"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Heslo:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Storno"},
    {IDC_HELP_BUTTON, u"&Nápověda"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Výběr souboru k importu"},
    {IDC_PAGE_SUBTITLE,
     u"Vyberte typ souboru a zadejte soubor, který chcete importovat. Potom klikněte na tlačítko Další."},
    {IDC_FILE_TYPE_LABEL, u"&Typ souboru:"},
    {IDC_DEFAULT_WAB, u"Použít výchozí soubor &vCard"},
    {IDC_FILE_LABEL, u"&Soubor:"},
    {IDC_BROWSE, u"P&rocházet..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Výběr cíle"},
    {IDC_PAGE_SUBTITLE,
     u"Vyberte cíl, do kterého chcete soubor importovat.\nPokud vyberete Fax nebo E-mail, musí být počítač připojen k zařízení."},
    {IDC_DESTINATION_GROUP, u"Vyberte cíl"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-mail"},
    {IDC_DESTINATION_PCFAX, u"&Adresář faxu PC"},
};
// No IDC_PAGE_TITLE row here, unlike the other three wizard pages. kStrings holds three assign
// titles instead, one each for PC fax, fax and e-mail, so no single fixed title would fit.
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Přiřaďte ke každé položce pole a potom klikněte na tlačítko Další."},
    {IDC_COLUMNS_LABEL, u"Položky k &importu:"},
    {IDC_FIRST_ROW_TITLE, u"Považovat p&rvní řádek za nadpis."},
};
// The subtitle quotes the button name Dokončit, which is the fifth button text in kResourcesCs.
// Rename both together, or the page will tell the user to click a button that is not there.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Potvrzení dat k importu"},
    {IDC_PAGE_SUBTITLE, u"Potvrďte data k importu. Import spustíte kliknutím na tlačítko Dokončit."},
    {IDC_RESELECT, u"Znovu vybrat záznamy..."},
};
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Dostupná data:"},
    {IDC_ADD_RECORDS, u"Přid&at >>"},
    {IDC_DELETE_RECORDS, u"<< &Odebrat"},
    {IDC_CHOSEN_LABEL, u"Data k &importu:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Storno"},
    {IDC_HELP_BUTTON, u"&Nápověda"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Zadejte jméno nebo vyberte ze seznamu:"},
    {IDC_ADDRESS_ENTRIES, u"Typ"},
    {IDC_ADDRESS_REMOVE, u"&Odebrat"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Storno"},
};

constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Čekejte prosím...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Zadání hesla", kPasswordText, {}},
    {IDD_PASSWORD, u"Zadání hesla", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Průvodce importem", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Průvodce importem", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Průvodce importem", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Průvodce importem", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Výběr dat k importu", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Import do adresáře", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Soubor bude přepsán. Chcete pokračovat?"},
    {IDS_INVALID_PASSWORD, u"Neplatné heslo. Zadejte je znovu."},
    {IDS_INVALID_PASSWORD_RETRY, u"Neplatné heslo. Zadejte je znovu."},
    {IDS_OVERWRITE_DEVICE, u"Data v zařízení budou přepsána. Chcete pokračovat?"},
    {IDS_STATUS_GET_STATUS, u"Zjišťování stavu..."},
    {IDS_STATUS_PASSWORD, u"Probíhá ověřování hesla..."},
    {IDS_STATUS_READING, u"Načítání..."},
    {IDS_STATUS_UPDATING, u"Aktualizace..."},
    {IDS_STATUS_CANCELING, u"Rušení..."},
    {IDS_PERCENT, u"%d %%"},
    {IDS_REMAINING_TIME, u"Odhadovaný zbývající čas: %d s"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"Pro soubor lze nastavit heslo.\nPodle potřeby heslo nastavte."},
    {IDS_FILE_PASSWORD_SET, u"Pro soubor bylo nastaveno heslo.\nZadejte heslo."},
    {IDS_PANEL_LOCK_PASSWORD, u"V zařízení je nastaveno heslo zámku panelu.\nZadejte heslo."},
    {IDS_SCAN_FAX_LOCK_PASSWORD, u"V zařízení je nastaveno heslo zámku skenování/faxu.\nZadejte heslo."},
    {IDS_ASSIGN, u"Přiřadit"},
    {IDS_UNASSIGN, u"Zrušit"},
    {IDS_PCFAX_NAME, u"Jméno"},
    {IDS_PCFAX_NAME_LABEL, u"&Jméno:"},
    {IDS_PCFAX_PHONE, u"Telefonní číslo"},
    {IDS_PCFAX_PHONE_LABEL, u"&Telefonní číslo:"},
    {IDS_PCFAX_COMPANY, u"Název firmy"},
    {IDS_PCFAX_COMPANY_LABEL, u"Název &firmy:"},
    {IDS_PCFAX_NOTE, u"Poznámka"},
    {IDS_PCFAX_NOTE_LABEL, u"&Poznámka:"},
    {IDS_PCFAX_COMM_MODE, u"Režim komunikace"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Režim komunikace:"},
    {IDS_FAX_NAME, u"Jméno"},
    {IDS_FAX_NAME_LABEL, u"&Jméno:"},
    {IDS_FAX_PHONE, u"Telefonní číslo"},
    {IDS_FAX_PHONE_LABEL, u"&Telefonní číslo:"},
    {IDS_EMAIL_NAME, u"Jméno"},
    {IDS_EMAIL_NAME_LABEL, u"&Jméno:"},
    {IDS_EMAIL_ADDRESS, u"E-mailová adresa"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&E-mailová adresa:"},
    {IDS_FAX_ONLY_NAME, u"Jméno"},
    {IDS_FAX_ONLY_NAME_LABEL, u"&Jméno:"},
    {IDS_FAX_ONLY_PHONE, u"Telefonní číslo"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"&Telefonní číslo:"},
    {IDS_ITEMS_TO_IMPORT, u"Počet položek k importu: %d."},
    {IDS_SOURCE_SELECT_BUTTON, u"Vybrat"},
    {IDS_SOURCE_SELECT_CAPTION, u"Import do adresáře"},
    {IDS_SOURCE_SELECT_WELL, u"Adresy k importu"},
    {IDS_CONTACT, u"Kontakt"},
    {IDS_GROUP, u"Skupina"},
    {IDS_ENTER_FOUR_DIGITS, u"Zadejte 4místné číslo."},
    {IDS_TYPE_CSV, u"Soubor CSV"},
    {IDS_TYPE_WAB, u"Soubor vCard"},
    {IDS_TYPE_MAPI, u"Adresář Thunderbirdu"},
    {IDS_FILTER_CSV, u"Soubor CSV (*.csv)|*.csv|Všechny soubory (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"Soubor vCard (*.vcf)|*.vcf|Všechny soubory (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Zadaný soubor nebyl nalezen."},
    {IDS_IMPORT_LIMIT, u"Maximální počet položek, které lze importovat, je %d."},
    {IDS_IMPORT_LIMIT_CUT,
     u"Maximální počet položek, které lze importovat, je %d. Položky nad tento limit byly zrušeny."},
    {IDS_CSV_UNREADABLE, u"Soubor CSV nelze načíst."},
    {IDS_UNABLE_TO_IMPORT, u"Import se nezdařil."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Přiřazení položek (adresář faxu PC)"},
    {IDS_ASSIGN_TITLE_FAX, u"Přiřazení položek (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Přiřazení položek (e-mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Přiřaďte tato pole:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Varování"},
};

}  // namespace

const LanguageResources kResourcesCs = {
    1029, kDialogs, kStrings, {u"OK", u"Storno", u"< &Zpět", u"&Další >", u"Dokončit", u"&Nápověda"}};

}  // namespace trellis
