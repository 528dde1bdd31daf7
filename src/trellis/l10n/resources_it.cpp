// Italian, 1040.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

// With one row, this is still an array, so kDialogs can treat it in the same way as the longer
// lists.
constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Annulla"},
};
// The English loan word is kept, so P works as the mnemonic just as it does in the English table,
// while help moves to G for &Guida.
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Password:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annulla"},
    {IDC_HELP_BUTTON, u"&Guida"},
};
// Duplicates the list above for the second password dialog. Since both have the caption Immissione
// password too, a text changed in one place only would make two otherwise equal dialogs differ.
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Password:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annulla"},
    {IDC_HELP_BUTTON, u"&Guida"},
};
// Sf&oglia is marked on O because its F is already used by &File:. With T and V for the other
// controls, the page stays clear of I, A and G, which the wizard buttons use for Indietro, Avanti
// and Guida. Avanti in the subtitle is the caption of the next button.
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Selezione del file da importare"},
    {IDC_PAGE_SUBTITLE, u"Selezionare un tipo di file e specificare il file da importare, quindi fare clic su Avanti."},
    {IDC_FILE_TYPE_LABEL, u"&Tipo di file:"},
    {IDC_DEFAULT_WAB, u"Usa il file &vCard predefinito"},
    {IDC_FILE_LABEL, u"&File:"},
    {IDC_BROWSE, u"Sf&oglia..."},
};
// R for &Rubrica fax PC completes the set F, E and R, none of which a wizard button uses. Fax and
// E-mail are named in the subtitle exactly as the options are, so the texts must change together.
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Selezione della destinazione"},
    {IDC_PAGE_SUBTITLE,
     u"Selezionare la destinazione in cui importare il file.\nSe si sceglie Fax o E-mail, collegare il PC al dispositivo."},
    {IDC_DESTINATION_GROUP, u"Selezionare una destinazione"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-mail"},
    {IDC_DESTINATION_PCFAX, u"&Rubrica fax PC"},
};
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Assegnare un elemento a ogni voce, quindi fare clic su Avanti."},
    {IDC_COLUMNS_LABEL, u"Elementi da i&mportare:"},
    {IDC_FIRST_ROW_TITLE, u"&Considera la prima riga come titolo."},
};
// Fine here is the name of the finish button, not an ordinary word, so it has to stay equal to the
// caption in kResourcesIt.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Conferma dei dati da importare"},
    {IDC_PAGE_SUBTITLE, u"Confermare i dati da importare. Fare clic su Fine per avviare l'importazione."},
    {IDC_RESELECT, u"Riseleziona record..."},
};
// In this dialog &importare can be marked on its I, unlike the label in kFieldPage, since there is
// no < &Indietro button to compete with. A is likewise free for &Aggiungi because &Avanti > is
// absent.
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Dati disponibili:"},
    {IDC_ADD_RECORDS, u"&Aggiungi >>"},
    {IDC_DELETE_RECORDS, u"<< &Rimuovi"},
    {IDC_CHOSEN_LABEL, u"Dati da &importare:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annulla"},
    {IDC_HELP_BUTTON, u"&Guida"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Digitare il nome o selezionarlo dall'elenco:"},
    {IDC_ADDRESS_ENTRIES, u"Tipo"},
    {IDC_ADDRESS_REMOVE, u"&Rimuovi"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annulla"},
};

// The caption of IDD_ADDRESS_SELECT matches IDS_SOURCE_SELECT_CAPTION in kStrings, so keep both in
// agreement. The empty braces at the end of each row value-initialise the last member, which
// leaves it without any texts in this language.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Attendere...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Immissione password", kPasswordText, {}},
    {IDD_PASSWORD, u"Immissione password", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Importazione guidata", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Importazione guidata", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Importazione guidata", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Importazione guidata", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Selezione dei dati da importare", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importa nella rubrica", kAddressSelection, {}},
};

// IDS_IMPORT_LIMIT and IDS_IMPORT_LIMIT_CUT begin with the same sentence, but the second adds that
// items over the limit were dropped, so they report different outcomes and can't be merged. Both
// take one integer: 100 gives "al massimo 100 elementi". CSV and vCard each have a type name, a
// filter and an extension, whereas IDS_TYPE_MAPI has only a name, so code that looks up a filter
// by type must treat it separately. N, T, S, O and M mark the PC fax labels.
constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Il file verrà sovrascritto. Continuare?"},
    {IDS_INVALID_PASSWORD, u"Password non valida. Immetterla di nuovo."},
    {IDS_INVALID_PASSWORD_RETRY, u"Password non valida. Immetterla di nuovo."},
    {IDS_OVERWRITE_DEVICE, u"I dati del dispositivo verranno sovrascritti. Continuare?"},
    {IDS_STATUS_GET_STATUS, u"Lettura dello stato..."},
    {IDS_STATUS_PASSWORD, u"Verifica della password in corso..."},
    {IDS_STATUS_READING, u"Lettura in corso..."},
    {IDS_STATUS_UPDATING, u"Aggiornamento in corso..."},
    {IDS_STATUS_CANCELING, u"Annullamento in corso..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Tempo rimanente stimato: %d secondi"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"È possibile impostare una password per il file.\nImpostarla se necessario."},
    {IDS_FILE_PASSWORD_SET, u"Per il file è stata impostata una password.\nImmettere la password."},
    {IDS_PANEL_LOCK_PASSWORD,
     u"Nel dispositivo è impostata una password di blocco del pannello.\nImmettere la password."},
    {IDS_SCAN_FAX_LOCK_PASSWORD,
     u"Nel dispositivo è impostata una password di blocco scansione/fax.\nImmettere la password."},
    {IDS_ASSIGN, u"Assegna"},
    {IDS_UNASSIGN, u"Annulla"},
    {IDS_PCFAX_NAME, u"Nome"},
    {IDS_PCFAX_NAME_LABEL, u"&Nome:"},
    {IDS_PCFAX_PHONE, u"Numero di telefono"},
    {IDS_PCFAX_PHONE_LABEL, u"Numero di &telefono:"},
    {IDS_PCFAX_COMPANY, u"Società"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Società:"},
    {IDS_PCFAX_NOTE, u"Nota"},
    {IDS_PCFAX_NOTE_LABEL, u"N&ota:"},
    {IDS_PCFAX_COMM_MODE, u"Modalità di comunicazione"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Modalità di comunicazione:"},
    {IDS_FAX_NAME, u"Nome"},
    {IDS_FAX_NAME_LABEL, u"&Nome:"},
    {IDS_FAX_PHONE, u"Numero di telefono"},
    {IDS_FAX_PHONE_LABEL, u"Numero di &telefono:"},
    {IDS_EMAIL_NAME, u"Nome"},
    {IDS_EMAIL_NAME_LABEL, u"&Nome:"},
    {IDS_EMAIL_ADDRESS, u"Indirizzo e-mail"},
    {IDS_EMAIL_ADDRESS_LABEL, u"Indirizzo &e-mail:"},
    {IDS_FAX_ONLY_NAME, u"Nome"},
    {IDS_FAX_ONLY_NAME_LABEL, u"&Nome:"},
    {IDS_FAX_ONLY_PHONE, u"Numero di telefono"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"Numero di &telefono:"},
    {IDS_ITEMS_TO_IMPORT, u"Verranno importati %d elementi."},
    {IDS_SOURCE_SELECT_BUTTON, u"Seleziona"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importa nella rubrica"},
    {IDS_SOURCE_SELECT_WELL, u"Indirizzi da importare"},
    {IDS_CONTACT, u"Contatto"},
    {IDS_GROUP, u"Gruppo"},
    {IDS_ENTER_FOUR_DIGITS, u"Immettere un numero di 4 cifre."},
    {IDS_TYPE_CSV, u"File CSV"},
    {IDS_TYPE_WAB, u"File vCard"},
    {IDS_TYPE_MAPI, u"Rubrica di Thunderbird"},
    {IDS_FILTER_CSV, u"File CSV (*.csv)|*.csv|Tutti i file (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"File vCard (*.vcf)|*.vcf|Tutti i file (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Impossibile trovare il file specificato."},
    {IDS_IMPORT_LIMIT, u"È possibile importare al massimo %d elementi."},
    {IDS_IMPORT_LIMIT_CUT,
     u"È possibile importare al massimo %d elementi. Gli elementi oltre il limite sono stati scartati."},
    {IDS_CSV_UNREADABLE, u"Impossibile leggere il file CSV."},
    {IDS_UNABLE_TO_IMPORT, u"Impossibile eseguire l'importazione."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Assegna elementi (rubrica fax PC)"},
    {IDS_ASSIGN_TITLE_FAX, u"Assegna elementi (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Assegna elementi (e-mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Assegnare i seguenti campi:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Avvertenza"},
};

}  // namespace

// The value 1040 is 1 * 1024 + 16, primary language 16 with sublanguage 1. The tables are
// constexpr and have static storage, so what this object refers to lives as long as the program
// and needs no release. Of the six captions only Indietro, Avanti and Guida have a mnemonic, and a
// new & on one of the others would need a letter that no wizard page uses.
const LanguageResources kResourcesIt = {
    1040, kDialogs, kStrings, {u"OK", u"Annulla", u"< &Indietro", u"&Avanti >", u"Fine", u"&Guida"}};

}  // namespace trellis
