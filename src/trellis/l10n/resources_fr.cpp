// French, 1036.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

// Only the cancel button is listed, so the rest of the progress dialog's wording comes from
// elsewhere: its caption from kDialogs, and status texts such as IDS_STATUS_READING from kStrings.
constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Annuler"},
};
// French puts a space before the colon, and the labels in this file follow that. It is part of the
// visible text, so trimming it changes the typography. C and A are the mnemonics in use.
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Code :"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuler"},
    {IDC_HELP_BUTTON, u"&Aide"},
};
// A second copy of the password rows, for IDD_PASSWORD. The two lists are separate arrays, so an
// edit to one doesn't reach the other.
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Code :"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuler"},
    {IDC_HELP_BUTTON, u"&Aide"},
};
// Pa&rcourir is marked on its R because P belongs to < &Précédent in kResourcesFr. With T, V and F
// for the other controls and S and A for Suivant and Aide, no letter is used twice on the page.
// The subtitle quotes Suivant and has to follow that caption.
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Sélection du fichier à importer"},
    {IDC_PAGE_SUBTITLE,
     u"Sélectionnez un type de fichier et indiquez le fichier à importer, puis cliquez sur Suivant."},
    {IDC_FILE_TYPE_LABEL, u"&Type de fichier :"},
    {IDC_DEFAULT_WAB, u"Utiliser le fichier &vCard par défaut"},
    {IDC_FILE_LABEL, u"&Fichier :"},
    {IDC_BROWSE, u"Pa&rcourir..."},
};
// The address book option is marked on its final X: F is taken by &Fax just above, P by <
// &Précédent and A by &Aide. Moving the & to an earlier letter means checking against all of
// those. The apostrophes need no escape inside a double-quoted literal.
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Sélection de la destination"},
    {IDC_PAGE_SUBTITLE,
     u"Sélectionnez la destination vers laquelle importer le fichier.\nPour Fax ou E-mail, reliez le PC à l'appareil."},
    {IDC_DESTINATION_GROUP, u"Sélectionnez une destination"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-mail"},
    {IDC_DESTINATION_PCFAX, u"Carnet d'adresses PC-Fa&x"},
};
// Première &ligne is marked on L, since P would collide with < &Précédent. The page title is left
// out of the list, and the string table has one title for each destination.
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Associez un élément à chaque entrée, puis cliquez sur Suivant."},
    {IDC_COLUMNS_LABEL, u"Éléments à &importer :"},
    {IDC_FIRST_ROW_TITLE, u"Première &ligne utilisée comme titre."},
};
// The subtitle refers to Terminer, the caption of the finish button in kResourcesFr. The reselect
// caption has no &, so it has no mnemonic of its own.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Confirmation des données à importer"},
    {IDC_PAGE_SUBTITLE, u"Confirmez les données à importer. Cliquez sur Terminer pour lancer l'importation."},
    {IDC_RESELECT, u"Modifier la sélection..."},
};
// Aj&outer uses O because &Aide holds A in the same dialog. S is free for &Supprimer here, as this
// dialog has no &Suivant > button, although S would clash on a wizard page.
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Données disponibles :"},
    {IDC_ADD_RECORDS, u"Aj&outer >>"},
    {IDC_DELETE_RECORDS, u"<< &Supprimer"},
    {IDC_CHOSEN_LABEL, u"Données à &importer :"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuler"},
    {IDC_HELP_BUTTON, u"&Aide"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Tapez un nom ou sélectionnez-le dans la liste :"},
    {IDC_ADDRESS_ENTRIES, u"Type"},
    {IDC_ADDRESS_REMOVE, u"&Supprimer"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Annuler"},
};

// Adding a dialog takes two steps in this file: define its control list above, then add a row here
// that names the list. A list without a row stays unreachable, because the unnamed namespace hides
// it from other files and kResourcesFr exposes only this table and kStrings.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Veuillez patienter...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Saisie du mot de passe", kPasswordText, {}},
    {IDD_PASSWORD, u"Saisie du mot de passe", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Assistant d'importation", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Assistant d'importation", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Assistant d'importation", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Assistant d'importation", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Sélection des données à importer", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importer dans le carnet d'adresses", kAddressSelection, {}},
};

// IDS_PERCENT differs from the other languages here: "%d %%" has a space before the sign, so 45 is
// shown as "45 %". Any code that measures or parses the result can't assume that the sign follows
// the digits directly. IDS_ASSIGN_WARNING_HEAD ends in two line breaks, which leaves a blank line
// before whatever is appended, and each IDS_ASSIGN_WARNING_LINE ends its own line: "Nom" becomes
// "Nom\n". Among the PC fax labels O, T, C, R and M are in use, with So&ciété marked on its C.
constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Le fichier va être remplacé. Voulez-vous continuer ?"},
    {IDS_INVALID_PASSWORD, u"Mot de passe incorrect. Veuillez le saisir à nouveau."},
    {IDS_INVALID_PASSWORD_RETRY, u"Mot de passe incorrect. Veuillez le saisir à nouveau."},
    {IDS_OVERWRITE_DEVICE, u"Les données de l'appareil vont être remplacées. Voulez-vous continuer ?"},
    {IDS_STATUS_GET_STATUS, u"Lecture de l'état..."},
    {IDS_STATUS_PASSWORD, u"Vérification du mot de passe..."},
    {IDS_STATUS_READING, u"Lecture en cours..."},
    {IDS_STATUS_UPDATING, u"Mise à jour en cours..."},
    {IDS_STATUS_CANCELING, u"Annulation en cours..."},
    {IDS_PERCENT, u"%d %%"},
    {IDS_REMAINING_TIME, u"Temps restant estimé : %d secondes"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"Un mot de passe peut être défini pour le fichier.\nDéfinissez-en un si nécessaire."},
    {IDS_FILE_PASSWORD_SET, u"Un mot de passe a été défini pour le fichier.\nSaisissez le mot de passe."},
    {IDS_PANEL_LOCK_PASSWORD,
     u"Un mot de passe de verrouillage du panneau est défini sur l'appareil.\nSaisissez le mot de passe."},
    {IDS_SCAN_FAX_LOCK_PASSWORD,
     u"Un mot de passe de verrouillage numérisation/fax est défini sur l'appareil.\nSaisissez le mot de passe."},
    {IDS_ASSIGN, u"Associer"},
    {IDS_UNASSIGN, u"Annuler"},
    {IDS_PCFAX_NAME, u"Nom"},
    {IDS_PCFAX_NAME_LABEL, u"N&om :"},
    {IDS_PCFAX_PHONE, u"Numéro de téléphone"},
    {IDS_PCFAX_PHONE_LABEL, u"Numéro de &téléphone :"},
    {IDS_PCFAX_COMPANY, u"Société"},
    {IDS_PCFAX_COMPANY_LABEL, u"So&ciété :"},
    {IDS_PCFAX_NOTE, u"Remarque"},
    {IDS_PCFAX_NOTE_LABEL, u"&Remarque :"},
    {IDS_PCFAX_COMM_MODE, u"Mode de communication"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Mode de communication :"},
    {IDS_FAX_NAME, u"Nom"},
    {IDS_FAX_NAME_LABEL, u"N&om :"},
    {IDS_FAX_PHONE, u"Numéro de téléphone"},
    {IDS_FAX_PHONE_LABEL, u"Numéro de &téléphone :"},
    {IDS_EMAIL_NAME, u"Nom"},
    {IDS_EMAIL_NAME_LABEL, u"N&om :"},
    {IDS_EMAIL_ADDRESS, u"Adresse e-mail"},
    {IDS_EMAIL_ADDRESS_LABEL, u"Adresse &e-mail :"},
    {IDS_FAX_ONLY_NAME, u"Nom"},
    {IDS_FAX_ONLY_NAME_LABEL, u"N&om :"},
    {IDS_FAX_ONLY_PHONE, u"Numéro de téléphone"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"Numéro de &téléphone :"},
    {IDS_ITEMS_TO_IMPORT, u"%d éléments seront importés."},
    {IDS_SOURCE_SELECT_BUTTON, u"Sélectionner"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importer dans le carnet d'adresses"},
    {IDS_SOURCE_SELECT_WELL, u"Adresses à importer"},
    {IDS_CONTACT, u"Contact"},
    {IDS_GROUP, u"Groupe"},
    {IDS_ENTER_FOUR_DIGITS, u"Saisissez un nombre à 4 chiffres."},
    {IDS_TYPE_CSV, u"Fichier CSV"},
    {IDS_TYPE_WAB, u"Fichier vCard"},
    {IDS_TYPE_MAPI, u"Carnet d'adresses Thunderbird"},
    {IDS_FILTER_CSV, u"Fichier CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"Fichier vCard (*.vcf)|*.vcf|Tous les fichiers (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Le fichier spécifié est introuvable."},
    {IDS_IMPORT_LIMIT, u"Vous pouvez importer au maximum %d éléments."},
    {IDS_IMPORT_LIMIT_CUT,
     u"Vous pouvez importer au maximum %d éléments. Les éléments au-delà de cette limite ont été ignorés."},
    {IDS_CSV_UNREADABLE, u"Impossible de lire le fichier CSV."},
    {IDS_UNABLE_TO_IMPORT, u"L'importation a échoué."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Association des éléments (carnet d'adresses PC-Fax)"},
    {IDS_ASSIGN_TITLE_FAX, u"Association des éléments (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Association des éléments (e-mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Veuillez associer :\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Attention"},
};

}  // namespace

// The number 1036 splits into 1 * 1024 + 12, sublanguage 1 of primary language 12, which is the
// French of France. The object stands outside the unnamed namespace so that other files can refer
// to it, while the tables it refers to stay private. Précédent, Suivant and Aide carry P, S and A,
// and these letters are off limits for controls on the wizard pages above; Terminer has no
// mnemonic.
const LanguageResources kResourcesFr = {
    1036, kDialogs, kStrings, {u"OK", u"Annuler", u"< &Précédent", u"&Suivant >", u"Terminer", u"&Aide"}};

}  // namespace trellis
