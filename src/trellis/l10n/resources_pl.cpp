// Polish, 1045.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Anuluj"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Hasło:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Anuluj"},
    {IDC_HELP_BUTTON, u"Pomo&c"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Hasło:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Anuluj"},
    {IDC_HELP_BUTTON, u"Pomo&c"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Wybierz plik do zaimportowania"},
    {IDC_PAGE_SUBTITLE, u"Wybierz typ pliku i wskaż plik do zaimportowania, a następnie kliknij przycisk Dalej."},
    {IDC_FILE_TYPE_LABEL, u"&Typ pliku:"},
    {IDC_DEFAULT_WAB, u"Użyj domyś&lnego pliku vCard"},
    {IDC_FILE_LABEL, u"&Plik:"},
    {IDC_BROWSE, u"P&rzeglądaj..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Wybierz miejsce docelowe"},
    {IDC_PAGE_SUBTITLE,
     u"Wybierz miejsce docelowe, do którego ma zostać zaimportowany plik.\nJeśli wybierzesz Faks lub E-mail, podłącz komputer do urządzenia."},
    {IDC_DESTINATION_GROUP, u"Wybierz miejsce docelowe"},
    {IDC_DESTINATION_FAX, u"&Faks"},
    {IDC_DESTINATION_EMAIL, u"&E-mail"},
    {IDC_DESTINATION_PCFAX, u"&Książka adresowa faksu PC"},
};
// Sets no IDC_PAGE_TITLE, unlike the other three wizard pages. kStrings has three IDS_ASSIGN_TITLE
// texts instead, one for each destination offered in kDestinationPage.
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Przypisz element do każdego wpisu, a następnie kliknij przycisk Dalej."},
    {IDC_COLUMNS_LABEL, u"Elementy do &zaimportowania:"},
    {IDC_FIRST_ROW_TITLE, u"Traktuj &pierwszy wiersz jako tytuł."},
};
// The subtitle names the Zakończ button in plain words, so it must change together with the Finish
// caption in kResourcesPl.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Potwierdź dane do zaimportowania"},
    {IDC_PAGE_SUBTITLE, u"Potwierdź dane do zaimportowania. Kliknij przycisk Zakończ, aby rozpocząć import."},
    {IDC_RESELECT, u"Wybierz rekordy ponownie..."},
};
// Dodaj is marked on its second vowel because D already belongs to the label of the available
// data.
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Dostępne dane:"},
    {IDC_ADD_RECORDS, u"Dod&aj >>"},
    {IDC_DELETE_RECORDS, u"<< &Usuń"},
    {IDC_CHOSEN_LABEL, u"Dane do &zaimportowania:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Anuluj"},
    {IDC_HELP_BUTTON, u"Pomo&c"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Wpisz nazwę lub wybierz z listy:"},
    {IDC_ADDRESS_ENTRIES, u"Typ"},
    {IDC_ADDRESS_REMOVE, u"&Usuń"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Anuluj"},
};

// Each row refers to a control table by name, so those tables have to be declared above this one.
// The four wizard pages repeat one caption, which keeps the window title steady from page to page.
// The empty braces leave the last member at its default value.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Proszę czekać...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Wprowadź hasło", kPasswordText, {}},
    {IDD_PASSWORD, u"Wprowadź hasło", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Kreator importu", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Kreator importu", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Kreator importu", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Kreator importu", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Wybierz dane do zaimportowania", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importuj do książki adresowej", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Plik zostanie zastąpiony. Czy chcesz kontynuować?"},
    {IDS_INVALID_PASSWORD, u"Nieprawidłowe hasło. Wprowadź je ponownie."},
    {IDS_INVALID_PASSWORD_RETRY, u"Nieprawidłowe hasło. Wprowadź je ponownie."},
    {IDS_OVERWRITE_DEVICE, u"Dane w urządzeniu zostaną zastąpione. Czy chcesz kontynuować?"},
    {IDS_STATUS_GET_STATUS, u"Pobieranie stanu..."},
    {IDS_STATUS_PASSWORD, u"Trwa weryfikacja hasła..."},
    {IDS_STATUS_READING, u"Odczytywanie..."},
    {IDS_STATUS_UPDATING, u"Aktualizowanie..."},
    {IDS_STATUS_CANCELING, u"Anulowanie..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Szacowany czas do zakończenia: %d s"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"Dla pliku można ustawić hasło.\nUstaw hasło, jeśli to potrzebne."},
    {IDS_FILE_PASSWORD_SET, u"Plik jest chroniony hasłem.\nWprowadź hasło."},
    {IDS_PANEL_LOCK_PASSWORD, u"W urządzeniu ustawiono hasło blokady panelu.\nWprowadź hasło."},
    {IDS_SCAN_FAX_LOCK_PASSWORD, u"W urządzeniu ustawiono hasło blokady skanowania/faksu.\nWprowadź hasło."},
    {IDS_ASSIGN, u"Przypisz"},
    {IDS_UNASSIGN, u"Anuluj"},
    {IDS_PCFAX_NAME, u"Nazwa"},
    {IDS_PCFAX_NAME_LABEL, u"N&azwa:"},
    {IDS_PCFAX_PHONE, u"Numer telefonu"},
    {IDS_PCFAX_PHONE_LABEL, u"&Numer telefonu:"},
    {IDS_PCFAX_COMPANY, u"Nazwa firmy"},
    {IDS_PCFAX_COMPANY_LABEL, u"Nazwa &firmy:"},
    {IDS_PCFAX_NOTE, u"Notatka"},
    {IDS_PCFAX_NOTE_LABEL, u"N&otatka:"},
    {IDS_PCFAX_COMM_MODE, u"Tryb komunikacji"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Tryb komunikacji:"},
    {IDS_FAX_NAME, u"Nazwa"},
    {IDS_FAX_NAME_LABEL, u"N&azwa:"},
    {IDS_FAX_PHONE, u"Numer telefonu"},
    {IDS_FAX_PHONE_LABEL, u"&Numer telefonu:"},
    {IDS_EMAIL_NAME, u"Nazwa"},
    {IDS_EMAIL_NAME_LABEL, u"N&azwa:"},
    {IDS_EMAIL_ADDRESS, u"Adres e-mail"},
    {IDS_EMAIL_ADDRESS_LABEL, u"Adres &e-mail:"},
    {IDS_FAX_ONLY_NAME, u"Nazwa"},
    {IDS_FAX_ONLY_NAME_LABEL, u"N&azwa:"},
    {IDS_FAX_ONLY_PHONE, u"Numer telefonu"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"&Numer telefonu:"},
    {IDS_ITEMS_TO_IMPORT, u"Liczba elementów do zaimportowania: %d."},
    {IDS_SOURCE_SELECT_BUTTON, u"Wybierz"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importuj do książki adresowej"},
    {IDS_SOURCE_SELECT_WELL, u"Adresy do zaimportowania"},
    {IDS_CONTACT, u"Kontakt"},
    {IDS_GROUP, u"Grupa"},
    {IDS_ENTER_FOUR_DIGITS, u"Wprowadź liczbę 4-cyfrową."},
    {IDS_TYPE_CSV, u"Plik CSV"},
    {IDS_TYPE_WAB, u"Plik vCard"},
    {IDS_TYPE_MAPI, u"Książka adresowa Thunderbirda"},
    {IDS_FILTER_CSV, u"Plik CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"Plik vCard (*.vcf)|*.vcf|Wszystkie pliki (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Nie można znaleźć określonego pliku."},
    {IDS_IMPORT_LIMIT, u"Maksymalna liczba elementów, które można zaimportować, wynosi %d."},
    {IDS_IMPORT_LIMIT_CUT,
     u"Maksymalna liczba elementów, które można zaimportować, wynosi %d. Elementy przekraczające limit zostały pominięte."},
    {IDS_CSV_UNREADABLE, u"Nie można odczytać pliku CSV."},
    {IDS_UNABLE_TO_IMPORT, u"Nie można zaimportować."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Przypisz elementy (książka adresowa faksu PC)"},
    {IDS_ASSIGN_TITLE_FAX, u"Przypisz elementy (faks)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Przypisz elementy (e-mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Przypisz następujące pola:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Ostrzeżenie"},
};

}  // namespace

const LanguageResources kResourcesPl = {
    1045, kDialogs, kStrings, {u"OK", u"Anuluj", u"< &Wstecz", u"&Dalej >", u"Zakończ", u"Pomo&c"}};

}  // namespace trellis
