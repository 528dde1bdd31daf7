// Swedish, 1053.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Avbryt"},
};
constexpr ControlText k102[] = {
    {1034, u"&Lösenord:"},
    {1, u"OK"},
    {2, u"Avbryt"},
    {1018, u"&Hjälp"},
};
constexpr ControlText k103[] = {
    {1034, u"&Lösenord:"},
    {1, u"OK"},
    {2, u"Avbryt"},
    {1018, u"&Hjälp"},
};
constexpr ControlText k104[] = {
    {1039, u"Välj fil att importera"},
    {1040, u"Välj en filtyp och ange filen som ska importeras. Klicka sedan på Nästa."},
    {1031, u"Fil&typ:"},
    {1020, u"Använd standardfilen för &WAB"},
    {1023, u"&Fil:"},
    {1022, u"B&läddra..."},
};
constexpr ControlText k105[] = {
    {1039, u"Välj mål"},
    {1040, u"Välj ett mål som filen ska importeras till.\nOm du väljer skrivarens adressbok måste datorn vara ansluten till enheten."},
    {1041, u"Välj ett mål"},
    {1042, u"&Fax"},
    {1043, u"&E-post"},
    {1044, u"&Adressbok för PC-fax"},
};
constexpr ControlText k107[] = {
    {1040, u"Tilldela ett objekt till varje post och klicka sedan på Nästa."},
    {1030, u"Objekt att &importera:"},
    {1007, u"Använd &första raden som rubrik."},
};
constexpr ControlText k109[] = {
    {1039, u"Bekräfta data att importera"},
    {1040, u"Bekräfta data som ska importeras. Klicka på Slutför för att starta importen."},
    {1038, u"Välj poster igen..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Tillgängliga data:"},
    {1027, u"&Lägg till >>"},
    {1012, u"<< Ta &bort"},
    {1029, u"Data att &importera:"},
    {1, u"OK"},
    {2, u"Avbryt"},
    {1018, u"&Hjälp"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Skriv namn eller välj i listan:"},
    {1047, u"Typ"},
    {1051, u"&Ta bort"},
    {1, u"OK"},
    {2, u"Avbryt"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Vänta...", k101, {}},
    {102, u"Ange lösenord", k102, {}},
    {103, u"Ange lösenord", k103, {}},
    {104, u"Importguiden", k104, {}},
    {105, u"Importguiden", k105, {}},
    {107, u"Importguiden", k107, {}},
    {109, u"Importguiden", k109, {}},
    {110, u"Välj data att importera", k110, {}},
    {111, u"Importera till adressboken", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Filen kommer att skrivas över. Vill du fortsätta?"},
    {2, u"Ogiltigt lösenord. Ange det igen."},
    {3, u"Ogiltigt lösenord. Ange det igen."},
    {4, u"Data i enheten kommer att skrivas över. Vill du fortsätta?"},
    {5, u"Hämtar status..."},
    {6, u"Lösenordet kontrolleras..."},
    {7, u"Läser..."},
    {8, u"Uppdaterar..."},
    {9, u"Avbryter..."},
    {10, u"%d %%"},
    {11, u"Beräknad återstående tid: %d sekunder"},
    {12, u"Ett lösenord kan anges för filen.\nAnge ett lösenord vid behov."},
    {13, u"Ett lösenord har angetts för filen.\nAnge lösenordet."},
    {14, u"Ett lösenord för panellåset har angetts i enheten.\nAnge lösenordet."},
    {15, u"Ett lösenord för skanner-/faxlåset har angetts i enheten.\nAnge lösenordet."},
    {16, u"Tilldela"},
    {17, u"Ångra"},
    {18, u"Namn"},
    {19, u"N&amn:"},
    {20, u"Telefonnummer"},
    {21, u"&Telefonnummer:"},
    {22, u"Företag"},
    {23, u"Fö&retag:"},
    {24, u"Anteckning"},
    {25, u"Ant&eckning:"},
    {26, u"Kommunikationsläge"},
    {27, u"&Kommunikationsläge:"},
    {28, u"Namn"},
    {29, u"N&amn:"},
    {30, u"Telefonnummer"},
    {31, u"&Telefonnummer:"},
    {32, u"Namn"},
    {33, u"N&amn:"},
    {34, u"E-postadress"},
    {35, u"&E-postadress:"},
    {36, u"Namn"},
    {37, u"N&amn:"},
    {38, u"Telefonnummer"},
    {39, u"&Telefonnummer:"},
    {43, u"%d objekt kommer att importeras."},
    {47, u"Välj"},
    {48, u"Importera till adressboken"},
    {49, u"Adresser att importera"},
    {50, u"Kontakt"},
    {51, u"Grupp"},
    {52, u"Ange ett 4-siffrigt nummer."},
    {53, u"CSV-fil"},
    {54, u"WAB-fil"},
    {55, u"Använd MAPI"},
    {56, u"CSV-fil (*.csv)|*.csv|Alla filer (*.*)|*.*||"},
    {57, u"WAB-fil (*.wab)|*.wab|Alla filer (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Det går inte att hitta den angivna filen."},
    {61, u"Du kan importera högst %d objekt."},
    {62, u"Du kan importera högst %d objekt. Objekt utöver gränsen har tagits bort."},
    {63, u"Det går inte att läsa CSV-filen."},
    {64, u"Det gick inte att importera."},
    {65, u"Tilldela objekt (adressbok för PC-fax)"},
    {66, u"Tilldela objekt (fax)"},
    {67, u"Tilldela objekt (e-post)"},
    {68, u"Tilldela följande:\n\n"},
    {69, u"%s\n"},
    {70, u"Varning"},
};

}  // namespace

const LanguageResources kResourcesSv = {
    1053,
    kDialogs,
    kStrings,
    {u"OK", u"Avbryt", u"< F&öregående", u"&Nästa >", u"Slutför", u"&Hjälp"}};

}  // namespace trellis
