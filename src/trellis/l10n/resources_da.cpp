// Danish, 1030.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Annuller"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Kode:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuller"},
    {IDC_HELP_BUTTON, u"&Hjælp"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Kode:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuller"},
    {IDC_HELP_BUTTON, u"&Hjælp"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Vælg den fil, der skal importeres"},
    {IDC_PAGE_SUBTITLE, u"Vælg en filtype, og angiv den fil, der skal importeres. Klik derefter på Næste."},
    {IDC_FILE_TYPE_LABEL, u"Fil&type:"},
    {IDC_DEFAULT_WAB, u"Brug standardfilen til &vCard"},
    {IDC_FILE_LABEL, u"&Fil:"},
    {IDC_BROWSE, u"&Gennemse..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Vælg destination"},
    {IDC_PAGE_SUBTITLE,
     u"Vælg den destination, som filen skal importeres til.\nHvis du vælger Fax eller E-mail, skal pc'en være tilsluttet enheden."},
    {IDC_DESTINATION_GROUP, u"Vælg en destination"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-mail"},
    {IDC_DESTINATION_PCFAX, u"&Adressebog til pc-fax"},
};
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Tildel et element til hver post, og klik derefter på Næste."},
    {IDC_COLUMNS_LABEL, u"Elementer, der skal &importeres:"},
    {IDC_FIRST_ROW_TITLE, u"Brug første &række som titel."},
};
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Bekræft de data, der skal importeres"},
    {IDC_PAGE_SUBTITLE, u"Bekræft de data, der skal importeres. Klik på Udfør for at starte importen."},
    {IDC_RESELECT, u"Vælg poster igen..."},
};
// Tilgængelige and Tilføj both begin with T, and Tilføj and Fjern both hold an f, so the Alt keys
// are spread out as T, f and j, with i and H for the rest. Moving one & can make two controls
// answer to the same key. In kAddressSelection there is no Tilføj, and Fjern can use its own F
// there.
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Tilgængelige data:"},
    {IDC_ADD_RECORDS, u"Til&føj >>"},
    {IDC_DELETE_RECORDS, u"<< F&jern"},
    {IDC_CHOSEN_LABEL, u"Data, der skal &importeres:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuller"},
    {IDC_HELP_BUTTON, u"&Hjælp"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Skriv navn, eller vælg på listen:"},
    {IDC_ADDRESS_ENTRIES, u"Type"},
    {IDC_ADDRESS_REMOVE, u"&Fjern"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuller"},
};

// A row holds the dialog id, its caption, its control texts and an empty last member. The four
// wizard pages are separate dialogs with one shared caption, so a new name for the wizard has to
// be entered four times. The caption for IDD_ADDRESS_SELECT is the same text as
// IDS_SOURCE_SELECT_CAPTION and should stay equal to it.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Vent venligst...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Angiv adgangskode", kPasswordText, {}},
    {IDD_PASSWORD, u"Angiv adgangskode", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Guiden Import", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Guiden Import", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Guiden Import", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Guiden Import", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Vælg data, der skal importeres", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importér til adressebog", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Filen vil blive overskrevet. Vil du fortsætte?"},
    {IDS_INVALID_PASSWORD, u"Ugyldig adgangskode. Angiv den igen."},
    {IDS_INVALID_PASSWORD_RETRY, u"Ugyldig adgangskode. Angiv den igen."},
    {IDS_OVERWRITE_DEVICE, u"Dataene i enheden vil blive overskrevet. Vil du fortsætte?"},
    {IDS_STATUS_GET_STATUS, u"Henter status..."},
    {IDS_STATUS_PASSWORD, u"Kontrollerer adgangskode..."},
    {IDS_STATUS_READING, u"Læser..."},
    {IDS_STATUS_UPDATING, u"Opdaterer..."},
    {IDS_STATUS_CANCELING, u"Annullerer..."},
    {IDS_PERCENT, u"%d %%"},
    {IDS_REMAINING_TIME, u"Anslået resterende tid: %d sekunder"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"Der kan angives en adgangskode til filen.\nAngiv en adgangskode efter behov."},
    {IDS_FILE_PASSWORD_SET, u"Der er angivet en adgangskode til filen.\nAngiv adgangskoden."},
    {IDS_PANEL_LOCK_PASSWORD, u"Der er angivet en adgangskode til panellåsen i enheden.\nAngiv adgangskoden."},
    {IDS_SCAN_FAX_LOCK_PASSWORD,
     u"Der er angivet en adgangskode til scanner-/faxlåsen i enheden.\nAngiv adgangskoden."},
    {IDS_ASSIGN, u"Tildel"},
    {IDS_UNASSIGN, u"Annuller"},
    {IDS_PCFAX_NAME, u"Navn"},
    {IDS_PCFAX_NAME_LABEL, u"N&avn:"},
    {IDS_PCFAX_PHONE, u"Telefonnummer"},
    {IDS_PCFAX_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_PCFAX_COMPANY, u"Firmanavn"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Firmanavn:"},
    {IDS_PCFAX_NOTE, u"Note"},
    {IDS_PCFAX_NOTE_LABEL, u"N&ote:"},
    {IDS_PCFAX_COMM_MODE, u"Kommunikationstilstand"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Kommunikationstilstand:"},
    {IDS_FAX_NAME, u"Navn"},
    {IDS_FAX_NAME_LABEL, u"N&avn:"},
    {IDS_FAX_PHONE, u"Telefonnummer"},
    {IDS_FAX_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_EMAIL_NAME, u"Navn"},
    {IDS_EMAIL_NAME_LABEL, u"N&avn:"},
    {IDS_EMAIL_ADDRESS, u"E-mailadresse"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&E-mailadresse:"},
    {IDS_FAX_ONLY_NAME, u"Navn"},
    {IDS_FAX_ONLY_NAME_LABEL, u"N&avn:"},
    {IDS_FAX_ONLY_PHONE, u"Telefonnummer"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"&Telefonnummer:"},
    {IDS_ITEMS_TO_IMPORT, u"%d elementer vil blive importeret."},
    {IDS_SOURCE_SELECT_BUTTON, u"Vælg"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importér til adressebog"},
    {IDS_SOURCE_SELECT_WELL, u"Adresser, der skal importeres"},
    {IDS_CONTACT, u"Kontakt"},
    {IDS_GROUP, u"Gruppe"},
    {IDS_ENTER_FOUR_DIGITS, u"Angiv et 4-cifret tal."},
    {IDS_TYPE_CSV, u"CSV-fil"},
    {IDS_TYPE_WAB, u"vCard-fil"},
    {IDS_TYPE_MAPI, u"Thunderbird-adressebog"},
    {IDS_FILTER_CSV, u"CSV-fil (*.csv)|*.csv|Alle filer (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"vCard-fil (*.vcf)|*.vcf|Alle filer (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Den angivne fil blev ikke fundet."},
    {IDS_IMPORT_LIMIT, u"Du kan højst importere %d elementer."},
    {IDS_IMPORT_LIMIT_CUT,
     u"Du kan højst importere %d elementer. De elementer, der oversteg grænsen, er blevet annulleret."},
    {IDS_CSV_UNREADABLE, u"CSV-filen kan ikke læses."},
    {IDS_UNABLE_TO_IMPORT, u"Importen mislykkedes."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Tildel elementer (adressebog til pc-fax)"},
    {IDS_ASSIGN_TITLE_FAX, u"Tildel elementer (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Tildel elementer (e-mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Tildel følgende:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Advarsel"},
};

}  // namespace

const LanguageResources kResourcesDa = {
    1030, kDialogs, kStrings, {u"OK", u"Annuller", u"< Til&bage", u"&Næste >", u"Udfør", u"&Hjælp"}};

}  // namespace trellis
