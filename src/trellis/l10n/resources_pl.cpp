// Polish, 1045.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Anuluj"},
};
constexpr ControlText k102[] = {
    {1034, u"&Hasło:"},
    {1, u"OK"},
    {2, u"Anuluj"},
    {1018, u"Pomo&c"},
};
constexpr ControlText k103[] = {
    {1034, u"&Hasło:"},
    {1, u"OK"},
    {2, u"Anuluj"},
    {1018, u"Pomo&c"},
};
constexpr ControlText k104[] = {
    {1039, u"Wybierz plik do zaimportowania"},
    {1040, u"Wybierz typ pliku i wskaż plik do zaimportowania, a następnie kliknij przycisk Dalej."},
    {1031, u"&Typ pliku:"},
    {1020, u"Użyj domyś&lnego pliku WAB"},
    {1023, u"&Plik:"},
    {1022, u"P&rzeglądaj..."},
};
constexpr ControlText k105[] = {
    {1039, u"Wybierz miejsce docelowe"},
    {1040, u"Wybierz miejsce docelowe, do którego ma zostać zaimportowany plik.\nDla książki adresowej drukarki podłącz komputer do urządzenia."},
    {1041, u"Wybierz miejsce docelowe"},
    {1042, u"&Faks"},
    {1043, u"&E-mail"},
    {1044, u"&Książka adresowa faksu PC"},
};
constexpr ControlText k107[] = {
    {1040, u"Przypisz element do każdego wpisu, a następnie kliknij przycisk Dalej."},
    {1030, u"Elementy do &zaimportowania:"},
    {1007, u"Traktuj &pierwszy wiersz jako tytuł."},
};
constexpr ControlText k109[] = {
    {1039, u"Potwierdź dane do zaimportowania"},
    {1040, u"Potwierdź dane do zaimportowania. Kliknij przycisk Zakończ, aby rozpocząć import."},
    {1038, u"Wybierz rekordy ponownie..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Dostępne dane:"},
    {1027, u"Dod&aj >>"},
    {1012, u"<< &Usuń"},
    {1029, u"Dane do &zaimportowania:"},
    {1, u"OK"},
    {2, u"Anuluj"},
    {1018, u"Pomo&c"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Wpisz nazwę lub wybierz z listy:"},
    {1047, u"Typ"},
    {1051, u"&Usuń"},
    {1, u"OK"},
    {2, u"Anuluj"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Proszę czekać...", k101, {}},
    {102, u"Wprowadź hasło", k102, {}},
    {103, u"Wprowadź hasło", k103, {}},
    {104, u"Kreator importu", k104, {}},
    {105, u"Kreator importu", k105, {}},
    {107, u"Kreator importu", k107, {}},
    {109, u"Kreator importu", k109, {}},
    {110, u"Wybierz dane do zaimportowania", k110, {}},
    {111, u"Importuj do książki adresowej", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Plik zostanie zastąpiony. Czy chcesz kontynuować?"},
    {2, u"Nieprawidłowe hasło. Wprowadź je ponownie."},
    {3, u"Nieprawidłowe hasło. Wprowadź je ponownie."},
    {4, u"Dane w urządzeniu zostaną zastąpione. Czy chcesz kontynuować?"},
    {5, u"Pobieranie stanu..."},
    {6, u"Trwa weryfikacja hasła..."},
    {7, u"Odczytywanie..."},
    {8, u"Aktualizowanie..."},
    {9, u"Anulowanie..."},
    {10, u"%d%%"},
    {11, u"Szacowany czas do zakończenia: %d s"},
    {12, u"Dla pliku można ustawić hasło.\nUstaw hasło, jeśli to potrzebne."},
    {13, u"Plik jest chroniony hasłem.\nWprowadź hasło."},
    {14, u"W urządzeniu ustawiono hasło blokady panelu.\nWprowadź hasło."},
    {15, u"W urządzeniu ustawiono hasło blokady skanowania/faksu.\nWprowadź hasło."},
    {16, u"Przypisz"},
    {17, u"Anuluj"},
    {18, u"Nazwa"},
    {19, u"N&azwa:"},
    {20, u"Numer telefonu"},
    {21, u"&Numer telefonu:"},
    {22, u"Nazwa firmy"},
    {23, u"Nazwa &firmy:"},
    {24, u"Notatka"},
    {25, u"N&otatka:"},
    {26, u"Tryb komunikacji"},
    {27, u"&Tryb komunikacji:"},
    {28, u"Nazwa"},
    {29, u"N&azwa:"},
    {30, u"Numer telefonu"},
    {31, u"&Numer telefonu:"},
    {32, u"Nazwa"},
    {33, u"N&azwa:"},
    {34, u"Adres e-mail"},
    {35, u"Adres &e-mail:"},
    {36, u"Nazwa"},
    {37, u"N&azwa:"},
    {38, u"Numer telefonu"},
    {39, u"&Numer telefonu:"},
    {43, u"Liczba elementów do zaimportowania: %d."},
    {47, u"Wybierz"},
    {48, u"Importuj do książki adresowej"},
    {49, u"Adresy do zaimportowania"},
    {50, u"Kontakt"},
    {51, u"Grupa"},
    {52, u"Wprowadź liczbę 4-cyfrową."},
    {53, u"Plik CSV"},
    {54, u"Plik WAB"},
    {55, u"Użyj MAPI"},
    {56, u"Plik CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*||"},
    {57, u"Plik WAB (*.wab)|*.wab|Wszystkie pliki (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Nie można znaleźć określonego pliku."},
    {61, u"Maksymalna liczba elementów, które można zaimportować, wynosi %d."},
    {62, u"Maksymalna liczba elementów, które można zaimportować, wynosi %d. Elementy przekraczające limit zostały pominięte."},
    {63, u"Nie można odczytać pliku CSV."},
    {64, u"Nie można zaimportować."},
    {65, u"Przypisz elementy (książka adresowa faksu PC)"},
    {66, u"Przypisz elementy (faks)"},
    {67, u"Przypisz elementy (e-mail)"},
    {68, u"Przypisz następujące pola:\n\n"},
    {69, u"%s\n"},
    {70, u"Ostrzeżenie"},
};

}  // namespace

const LanguageResources kResourcesPl = {
    1045,
    kDialogs,
    kStrings,
    {u"OK", u"Anuluj", u"< &Wstecz", u"&Dalej >", u"Zakończ", u"Pomo&c"}};

}  // namespace trellis
