// Czech, 1029.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Storno"},
};
constexpr ControlText k102[] = {
    {1034, u"&Heslo:"},
    {1, u"OK"},
    {2, u"Storno"},
    {1018, u"&Nápověda"},
};
constexpr ControlText k103[] = {
    {1034, u"&Heslo:"},
    {1, u"OK"},
    {2, u"Storno"},
    {1018, u"&Nápověda"},
};
constexpr ControlText k104[] = {
    {1039, u"Výběr souboru k importu"},
    {1040, u"Vyberte typ souboru a zadejte soubor, který chcete importovat. Potom klikněte na tlačítko Další."},
    {1031, u"&Typ souboru:"},
    {1020, u"Použít výchozí soubor &WAB"},
    {1023, u"&Soubor:"},
    {1022, u"P&rocházet..."},
};
constexpr ControlText k105[] = {
    {1039, u"Výběr cíle"},
    {1040, u"Vyberte cíl, do kterého chcete soubor importovat.\nPokud vyberete adresář tiskárny, musí být počítač připojen k zařízení."},
    {1041, u"Vyberte cíl"},
    {1042, u"&Fax"},
    {1043, u"&E-mail"},
    {1044, u"&Adresář faxu PC"},
};
constexpr ControlText k107[] = {
    {1040, u"Přiřaďte ke každé položce pole a potom klikněte na tlačítko Další."},
    {1030, u"Položky k &importu:"},
    {1007, u"Považovat p&rvní řádek za nadpis."},
};
constexpr ControlText k109[] = {
    {1039, u"Potvrzení dat k importu"},
    {1040, u"Potvrďte data k importu. Import spustíte kliknutím na tlačítko Dokončit."},
    {1038, u"Znovu vybrat záznamy..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Dostupná data:"},
    {1027, u"Přid&at >>"},
    {1012, u"<< &Odebrat"},
    {1029, u"Data k &importu:"},
    {1, u"OK"},
    {2, u"Storno"},
    {1018, u"&Nápověda"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Zadejte jméno nebo vyberte ze seznamu:"},
    {1047, u"Typ"},
    {1051, u"&Odebrat"},
    {1, u"OK"},
    {2, u"Storno"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Čekejte prosím...", k101, {}},
    {102, u"Zadání hesla", k102, {}},
    {103, u"Zadání hesla", k103, {}},
    {104, u"Průvodce importem", k104, {}},
    {105, u"Průvodce importem", k105, {}},
    {107, u"Průvodce importem", k107, {}},
    {109, u"Průvodce importem", k109, {}},
    {110, u"Výběr dat k importu", k110, {}},
    {111, u"Import do adresáře", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Soubor bude přepsán. Chcete pokračovat?"},
    {2, u"Neplatné heslo. Zadejte je znovu."},
    {3, u"Neplatné heslo. Zadejte je znovu."},
    {4, u"Data v zařízení budou přepsána. Chcete pokračovat?"},
    {5, u"Zjišťování stavu..."},
    {6, u"Probíhá ověřování hesla..."},
    {7, u"Načítání..."},
    {8, u"Aktualizace..."},
    {9, u"Rušení..."},
    {10, u"%d %%"},
    {11, u"Odhadovaný zbývající čas: %d s"},
    {12, u"Pro soubor lze nastavit heslo.\nPodle potřeby heslo nastavte."},
    {13, u"Pro soubor bylo nastaveno heslo.\nZadejte heslo."},
    {14, u"V zařízení je nastaveno heslo zámku panelu.\nZadejte heslo."},
    {15, u"V zařízení je nastaveno heslo zámku skenování/faxu.\nZadejte heslo."},
    {16, u"Přiřadit"},
    {17, u"Zrušit"},
    {18, u"Jméno"},
    {19, u"&Jméno:"},
    {20, u"Telefonní číslo"},
    {21, u"&Telefonní číslo:"},
    {22, u"Název firmy"},
    {23, u"Název &firmy:"},
    {24, u"Poznámka"},
    {25, u"&Poznámka:"},
    {26, u"Režim komunikace"},
    {27, u"&Režim komunikace:"},
    {28, u"Jméno"},
    {29, u"&Jméno:"},
    {30, u"Telefonní číslo"},
    {31, u"&Telefonní číslo:"},
    {32, u"Jméno"},
    {33, u"&Jméno:"},
    {34, u"E-mailová adresa"},
    {35, u"&E-mailová adresa:"},
    {36, u"Jméno"},
    {37, u"&Jméno:"},
    {38, u"Telefonní číslo"},
    {39, u"&Telefonní číslo:"},
    {43, u"Počet položek k importu: %d."},
    {47, u"Vybrat"},
    {48, u"Import do adresáře"},
    {49, u"Adresy k importu"},
    {50, u"Kontakt"},
    {51, u"Skupina"},
    {52, u"Zadejte 4místné číslo."},
    {53, u"Soubor CSV"},
    {54, u"Soubor WAB"},
    {55, u"Použít MAPI"},
    {56, u"Soubor CSV (*.csv)|*.csv|Všechny soubory (*.*)|*.*||"},
    {57, u"Soubor WAB (*.wab)|*.wab|Všechny soubory (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Zadaný soubor nebyl nalezen."},
    {61, u"Maximální počet položek, které lze importovat, je %d."},
    {62, u"Maximální počet položek, které lze importovat, je %d. Položky nad tento limit byly zrušeny."},
    {63, u"Soubor CSV nelze načíst."},
    {64, u"Import se nezdařil."},
    {65, u"Přiřazení položek (adresář faxu PC)"},
    {66, u"Přiřazení položek (fax)"},
    {67, u"Přiřazení položek (e-mail)"},
    {68, u"Přiřaďte tato pole:\n\n"},
    {69, u"%s\n"},
    {70, u"Varování"},
};

}  // namespace

const LanguageResources kResourcesCs = {
    1029,
    kDialogs,
    kStrings,
    {u"OK", u"Storno", u"< &Zpět", u"&Další >", u"Dokončit", u"&Nápověda"}};

}  // namespace trellis
