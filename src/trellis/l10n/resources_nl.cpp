// Dutch, 1043.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Annuleren"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Wachtwoord:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuleren"},
    {IDC_HELP_BUTTON, u"&Help"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Wachtwoord:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuleren"},
    {IDC_HELP_BUTTON, u"&Help"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Te importeren bestand selecteren"},
    {IDC_PAGE_SUBTITLE, u"Selecteer een bestandstype, geef het te importeren bestand op en klik op Volgende."},
    {IDC_FILE_TYPE_LABEL, u"Bestands&type:"},
    {IDC_DEFAULT_WAB, u"Standaard-vCard-bestand &gebruiken"},
    {IDC_FILE_LABEL, u"&Bestand:"},
    {IDC_BROWSE, u"B&laderen..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Bestemming selecteren"},
    {IDC_PAGE_SUBTITLE,
     u"Selecteer de bestemming waarnaar het bestand wordt geïmporteerd.\nVerbind de pc met het apparaat als u Fax of E-mail kiest."},
    {IDC_DESTINATION_GROUP, u"Bestemming selecteren"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-mail"},
    {IDC_DESTINATION_PCFAX, u"&Pc-fax-adresboek"},
};
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Wijs aan elk veld een item toe en klik op Volgende."},
    {IDC_COLUMNS_LABEL, u"Te &importeren items:"},
    {IDC_FIRST_ROW_TITLE, u"Eerste rij als titel &gebruiken."},
};
// "Voltooien" is quoted from the Finish text in kResourcesNl; rename one and the other has to
// follow.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Te importeren gegevens bevestigen"},
    {IDC_PAGE_SUBTITLE, u"Bevestig de te importeren gegevens. Klik op Voltooien om het importeren te starten."},
    {IDC_RESELECT, u"Records opnieuw selecteren..."},
};
// Remove can use V here because this dialog has its own OK, Cancel and Help; on a wizard page V
// would clash with "&Volgende >".
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Beschikbare gegevens:"},
    {IDC_ADD_RECORDS, u"&Toevoegen >>"},
    {IDC_DELETE_RECORDS, u"<< &Verwijderen"},
    {IDC_CHOSEN_LABEL, u"Te &importeren gegevens:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuleren"},
    {IDC_HELP_BUTTON, u"&Help"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Typ een naam of selecteer uit de lijst:"},
    {IDC_ADDRESS_ENTRIES, u"Type"},
    {IDC_ADDRESS_REMOVE, u"&Verwijderen"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuleren"},
};

// Nine rows, one for each control table above. The caption of IDD_ADDRESS_SELECT repeats
// IDS_SOURCE_SELECT_CAPTION from kStrings, so edit both. A table that isn't named in a row can't
// be reached through kResourcesNl, so adding texts alone doesn't make them available.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Even geduld...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Wachtwoord invoeren", kPasswordText, {}},
    {IDD_PASSWORD, u"Wachtwoord invoeren", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Wizard Importeren", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Wizard Importeren", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Wizard Importeren", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Wizard Importeren", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Te importeren gegevens selecteren", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importeren naar adresboek", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Het bestand wordt overschreven. Weet u het zeker?"},
    {IDS_INVALID_PASSWORD, u"Ongeldig wachtwoord. Voer het opnieuw in."},
    {IDS_INVALID_PASSWORD_RETRY, u"Ongeldig wachtwoord. Voer het opnieuw in."},
    {IDS_OVERWRITE_DEVICE, u"De gegevens in het apparaat worden overschreven. Weet u het zeker?"},
    {IDS_STATUS_GET_STATUS, u"Status ophalen..."},
    {IDS_STATUS_PASSWORD, u"Wachtwoord controleren..."},
    {IDS_STATUS_READING, u"Lezen..."},
    {IDS_STATUS_UPDATING, u"Bijwerken..."},
    {IDS_STATUS_CANCELING, u"Annuleren..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Geschatte resterende tijd: %d seconden"},
    {IDS_FILE_PASSWORD_OPTIONAL,
     u"Voor het bestand kan een wachtwoord worden ingesteld.\nStel zo nodig een wachtwoord in."},
    {IDS_FILE_PASSWORD_SET, u"Voor het bestand is een wachtwoord ingesteld.\nVoer het wachtwoord in."},
    {IDS_PANEL_LOCK_PASSWORD,
     u"Op het apparaat is een wachtwoord voor de paneelvergrendeling ingesteld.\nVoer het wachtwoord in."},
    {IDS_SCAN_FAX_LOCK_PASSWORD,
     u"Op het apparaat is een wachtwoord voor de scan-/faxvergrendeling ingesteld.\nVoer het wachtwoord in."},
    {IDS_ASSIGN, u"Toewijzen"},
    {IDS_UNASSIGN, u"Annuleren"},
    {IDS_PCFAX_NAME, u"Naam"},
    {IDS_PCFAX_NAME_LABEL, u"N&aam:"},
    {IDS_PCFAX_PHONE, u"Telefoonnummer"},
    {IDS_PCFAX_PHONE_LABEL, u"&Telefoonnummer:"},
    {IDS_PCFAX_COMPANY, u"Bedrijfsnaam"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Bedrijfsnaam:"},
    {IDS_PCFAX_NOTE, u"Notitie"},
    {IDS_PCFAX_NOTE_LABEL, u"N&otitie:"},
    {IDS_PCFAX_COMM_MODE, u"Communicatiemodus"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"Co&mmunicatiemodus:"},
    {IDS_FAX_NAME, u"Naam"},
    {IDS_FAX_NAME_LABEL, u"N&aam:"},
    {IDS_FAX_PHONE, u"Telefoonnummer"},
    {IDS_FAX_PHONE_LABEL, u"&Telefoonnummer:"},
    {IDS_EMAIL_NAME, u"Naam"},
    {IDS_EMAIL_NAME_LABEL, u"N&aam:"},
    {IDS_EMAIL_ADDRESS, u"E-mailadres"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&E-mailadres:"},
    {IDS_FAX_ONLY_NAME, u"Naam"},
    {IDS_FAX_ONLY_NAME_LABEL, u"N&aam:"},
    {IDS_FAX_ONLY_PHONE, u"Telefoonnummer"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"&Telefoonnummer:"},
    {IDS_ITEMS_TO_IMPORT, u"Er worden %d items geïmporteerd."},
    {IDS_SOURCE_SELECT_BUTTON, u"Selecteren"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importeren naar adresboek"},
    {IDS_SOURCE_SELECT_WELL, u"Te importeren adressen"},
    {IDS_CONTACT, u"Contactpersoon"},
    {IDS_GROUP, u"Groep"},
    {IDS_ENTER_FOUR_DIGITS, u"Voer een getal van 4 cijfers in."},
    {IDS_TYPE_CSV, u"CSV-bestand"},
    {IDS_TYPE_WAB, u"vCard-bestand"},
    {IDS_TYPE_MAPI, u"Thunderbird-adresboek"},
    {IDS_FILTER_CSV, u"CSV-bestand (*.csv)|*.csv|Alle bestanden (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"vCard-bestand (*.vcf)|*.vcf|Alle bestanden (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Kan het opgegeven bestand niet vinden."},
    {IDS_IMPORT_LIMIT, u"U kunt maximaal %d items importeren."},
    {IDS_IMPORT_LIMIT_CUT, u"U kunt maximaal %d items importeren. De items boven deze limiet zijn geannuleerd."},
    {IDS_CSV_UNREADABLE, u"Kan het CSV-bestand niet lezen."},
    {IDS_UNABLE_TO_IMPORT, u"Kan niet importeren."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Items toewijzen (pc-fax-adresboek)"},
    {IDS_ASSIGN_TITLE_FAX, u"Items toewijzen (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Items toewijzen (e-mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Wijs het volgende toe:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Waarschuwing"},
};

}  // namespace

const LanguageResources kResourcesNl = {
    1043, kDialogs, kStrings, {u"OK", u"Annuleren", u"< Vo&rige", u"&Volgende >", u"Voltooien", u"&Help"}};

}  // namespace trellis
