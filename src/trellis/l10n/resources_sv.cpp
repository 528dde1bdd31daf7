// Swedish, 1053.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Avbryt"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Lösenord:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Avbryt"},
    {IDC_HELP_BUTTON, u"&Hjälp"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Lösenord:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Avbryt"},
    {IDC_HELP_BUTTON, u"&Hjälp"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Välj fil att importera"},
    {IDC_PAGE_SUBTITLE, u"Välj en filtyp och ange filen som ska importeras. Klicka sedan på Nästa."},
    {IDC_FILE_TYPE_LABEL, u"Fil&typ:"},
    {IDC_DEFAULT_WAB, u"Använd standardfilen för &vCard"},
    {IDC_FILE_LABEL, u"&Fil:"},
    {IDC_BROWSE, u"B&läddra..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Välj mål"},
    {IDC_PAGE_SUBTITLE,
     u"Välj ett mål som filen ska importeras till.\nOm du väljer Fax eller E-post måste datorn vara ansluten till enheten."},
    {IDC_DESTINATION_GROUP, u"Välj ett mål"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-post"},
    {IDC_DESTINATION_PCFAX, u"&Adressbok för PC-fax"},
};
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Tilldela ett objekt till varje post och klicka sedan på Nästa."},
    {IDC_COLUMNS_LABEL, u"Objekt att &importera:"},
    {IDC_FIRST_ROW_TITLE, u"Använd &första raden som rubrik."},
};
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Bekräfta data att importera"},
    {IDC_PAGE_SUBTITLE, u"Bekräfta data som ska importeras. Klicka på Slutför för att starta importen."},
    {IDC_RESELECT, u"Välj poster igen..."},
};
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Tillgängliga data:"},
    {IDC_ADD_RECORDS, u"&Lägg till >>"},
    {IDC_DELETE_RECORDS, u"<< Ta &bort"},
    {IDC_CHOSEN_LABEL, u"Data att &importera:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Avbryt"},
    {IDC_HELP_BUTTON, u"&Hjälp"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Skriv namn eller välj i listan:"},
    {IDC_ADDRESS_ENTRIES, u"Typ"},
    {IDC_ADDRESS_REMOVE, u"&Ta bort"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Avbryt"},
};

constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Vänta...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Ange lösenord", kPasswordText, {}},
    {IDD_PASSWORD, u"Ange lösenord", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Importguiden", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Importguiden", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Importguiden", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Importguiden", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Välj data att importera", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importera till adressboken", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Filen kommer att skrivas över. Vill du fortsätta?"},
    {IDS_INVALID_PASSWORD, u"Ogiltigt lösenord. Ange det igen."},
    {IDS_INVALID_PASSWORD_RETRY, u"Ogiltigt lösenord. Ange det igen."},
    {IDS_OVERWRITE_DEVICE, u"Data i enheten kommer att skrivas över. Vill du fortsätta?"},
    {IDS_STATUS_GET_STATUS, u"Hämtar status..."},
    {IDS_STATUS_PASSWORD, u"Lösenordet kontrolleras..."},
    {IDS_STATUS_READING, u"Läser..."},
    {IDS_STATUS_UPDATING, u"Uppdaterar..."},
    {IDS_STATUS_CANCELING, u"Avbryter..."},
    {IDS_PERCENT, u"%d %%"},
    {IDS_REMAINING_TIME, u"Beräknad återstående tid: %d sekunder"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"Ett lösenord kan anges för filen.\nAnge ett lösenord vid behov."},
    {IDS_FILE_PASSWORD_SET, u"Ett lösenord har angetts för filen.\nAnge lösenordet."},
    {IDS_PANEL_LOCK_PASSWORD, u"Ett lösenord för panellåset har angetts i enheten.\nAnge lösenordet."},
    {IDS_SCAN_FAX_LOCK_PASSWORD, u"Ett lösenord för skanner-/faxlåset har angetts i enheten.\nAnge lösenordet."},
    {IDS_ASSIGN, u"Tilldela"},
    {IDS_UNASSIGN, u"Ångra"},
    {IDS_PCFAX_NAME, u"Namn"},
    {IDS_PCFAX_NAME_LABEL, u"N&amn:"},
    {IDS_PCFAX_PHONE, u"Telefonnummer"},
    {IDS_PCFAX_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_PCFAX_COMPANY, u"Företag"},
    {IDS_PCFAX_COMPANY_LABEL, u"Fö&retag:"},
    {IDS_PCFAX_NOTE, u"Anteckning"},
    {IDS_PCFAX_NOTE_LABEL, u"Ant&eckning:"},
    {IDS_PCFAX_COMM_MODE, u"Kommunikationsläge"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Kommunikationsläge:"},
    {IDS_FAX_NAME, u"Namn"},
    {IDS_FAX_NAME_LABEL, u"N&amn:"},
    {IDS_FAX_PHONE, u"Telefonnummer"},
    {IDS_FAX_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_EMAIL_NAME, u"Namn"},
    {IDS_EMAIL_NAME_LABEL, u"N&amn:"},
    {IDS_EMAIL_ADDRESS, u"E-postadress"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&E-postadress:"},
    {IDS_FAX_ONLY_NAME, u"Namn"},
    {IDS_FAX_ONLY_NAME_LABEL, u"N&amn:"},
    {IDS_FAX_ONLY_PHONE, u"Telefonnummer"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_ITEMS_TO_IMPORT, u"%d objekt kommer att importeras."},
    {IDS_SOURCE_SELECT_BUTTON, u"Välj"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importera till adressboken"},
    {IDS_SOURCE_SELECT_WELL, u"Adresser att importera"},
    {IDS_CONTACT, u"Kontakt"},
    {IDS_GROUP, u"Grupp"},
    {IDS_ENTER_FOUR_DIGITS, u"Ange ett 4-siffrigt nummer."},
    {IDS_TYPE_CSV, u"CSV-fil"},
    {IDS_TYPE_WAB, u"vCard-fil"},
    {IDS_TYPE_MAPI, u"Thunderbirds adressbok"},
    {IDS_FILTER_CSV, u"CSV-fil (*.csv)|*.csv|Alla filer (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"vCard-fil (*.vcf)|*.vcf|Alla filer (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Det går inte att hitta den angivna filen."},
    {IDS_IMPORT_LIMIT, u"Du kan importera högst %d objekt."},
    {IDS_IMPORT_LIMIT_CUT, u"Du kan importera högst %d objekt. Objekt utöver gränsen har tagits bort."},
    {IDS_CSV_UNREADABLE, u"Det går inte att läsa CSV-filen."},
    {IDS_UNABLE_TO_IMPORT, u"Det gick inte att importera."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Tilldela objekt (adressbok för PC-fax)"},
    {IDS_ASSIGN_TITLE_FAX, u"Tilldela objekt (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Tilldela objekt (e-post)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Tilldela följande:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Varning"},
};

}  // namespace

const LanguageResources kResourcesSv = {
    1053, kDialogs, kStrings, {u"OK", u"Avbryt", u"< F&öregående", u"&Nästa >", u"Slutför", u"&Hjälp"}};

}  // namespace trellis
