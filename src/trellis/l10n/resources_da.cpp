// Danish, 1030.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Annuller"},
};
constexpr ControlText k102[] = {
    {1034, u"&Kode:"},
    {1, u"OK"},
    {2, u"Annuller"},
    {1018, u"&Hjælp"},
};
constexpr ControlText k103[] = {
    {1034, u"&Kode:"},
    {1, u"OK"},
    {2, u"Annuller"},
    {1018, u"&Hjælp"},
};
constexpr ControlText k104[] = {
    {1039, u"Vælg den fil, der skal importeres"},
    {1040, u"Vælg en filtype, og angiv den fil, der skal importeres. Klik derefter på Næste."},
    {1031, u"Fil&type:"},
    {1020, u"Brug standardfilen til &WAB"},
    {1023, u"&Fil:"},
    {1022, u"&Gennemse..."},
};
constexpr ControlText k105[] = {
    {1039, u"Vælg destination"},
    {1040, u"Vælg den destination, som filen skal importeres til.\nHvis du vælger printerens adressebog, skal pc'en være tilsluttet enheden."},
    {1041, u"Vælg en destination"},
    {1042, u"&Fax"},
    {1043, u"&E-mail"},
    {1044, u"&Adressebog til pc-fax"},
};
constexpr ControlText k107[] = {
    {1040, u"Tildel et element til hver post, og klik derefter på Næste."},
    {1030, u"Elementer, der skal &importeres:"},
    {1007, u"Brug første &række som titel."},
};
constexpr ControlText k109[] = {
    {1039, u"Bekræft de data, der skal importeres"},
    {1040, u"Bekræft de data, der skal importeres. Klik på Udfør for at starte importen."},
    {1038, u"Vælg poster igen..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Tilgængelige data:"},
    {1027, u"Til&føj >>"},
    {1012, u"<< F&jern"},
    {1029, u"Data, der skal &importeres:"},
    {1, u"OK"},
    {2, u"Annuller"},
    {1018, u"&Hjælp"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Skriv navn, eller vælg på listen:"},
    {1047, u"Type"},
    {1051, u"&Fjern"},
    {1, u"OK"},
    {2, u"Annuller"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Vent venligst...", k101, {}},
    {102, u"Angiv adgangskode", k102, {}},
    {103, u"Angiv adgangskode", k103, {}},
    {104, u"Guiden Import", k104, {}},
    {105, u"Guiden Import", k105, {}},
    {107, u"Guiden Import", k107, {}},
    {109, u"Guiden Import", k109, {}},
    {110, u"Vælg data, der skal importeres", k110, {}},
    {111, u"Importér til adressebog", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Filen vil blive overskrevet. Vil du fortsætte?"},
    {2, u"Ugyldig adgangskode. Angiv den igen."},
    {3, u"Ugyldig adgangskode. Angiv den igen."},
    {4, u"Dataene i enheden vil blive overskrevet. Vil du fortsætte?"},
    {5, u"Henter status..."},
    {6, u"Kontrollerer adgangskode..."},
    {7, u"Læser..."},
    {8, u"Opdaterer..."},
    {9, u"Annullerer..."},
    {10, u"%d %%"},
    {11, u"Anslået resterende tid: %d sekunder"},
    {12, u"Der kan angives en adgangskode til filen.\nAngiv en adgangskode efter behov."},
    {13, u"Der er angivet en adgangskode til filen.\nAngiv adgangskoden."},
    {14, u"Der er angivet en adgangskode til panellåsen i enheden.\nAngiv adgangskoden."},
    {15, u"Der er angivet en adgangskode til scanner-/faxlåsen i enheden.\nAngiv adgangskoden."},
    {16, u"Tildel"},
    {17, u"Annuller"},
    {18, u"Navn"},
    {19, u"N&avn:"},
    {20, u"Telefonnummer"},
    {21, u"&Telefonnummer:"},
    {22, u"Firmanavn"},
    {23, u"&Firmanavn:"},
    {24, u"Note"},
    {25, u"N&ote:"},
    {26, u"Kommunikationstilstand"},
    {27, u"&Kommunikationstilstand:"},
    {28, u"Navn"},
    {29, u"N&avn:"},
    {30, u"Telefonnummer"},
    {31, u"&Telefonnummer:"},
    {32, u"Navn"},
    {33, u"N&avn:"},
    {34, u"E-mailadresse"},
    {35, u"&E-mailadresse:"},
    {36, u"Navn"},
    {37, u"N&avn:"},
    {38, u"Telefonnummer"},
    {39, u"&Telefonnummer:"},
    {43, u"%d elementer vil blive importeret."},
    {47, u"Vælg"},
    {48, u"Importér til adressebog"},
    {49, u"Adresser, der skal importeres"},
    {50, u"Kontakt"},
    {51, u"Gruppe"},
    {52, u"Angiv et 4-cifret tal."},
    {53, u"CSV-fil"},
    {54, u"WAB-fil"},
    {55, u"Brug MAPI"},
    {56, u"CSV-fil (*.csv)|*.csv|Alle filer (*.*)|*.*||"},
    {57, u"WAB-fil (*.wab)|*.wab|Alle filer (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Den angivne fil blev ikke fundet."},
    {61, u"Du kan højst importere %d elementer."},
    {62, u"Du kan højst importere %d elementer. De elementer, der oversteg grænsen, er blevet annulleret."},
    {63, u"CSV-filen kan ikke læses."},
    {64, u"Importen mislykkedes."},
    {65, u"Tildel elementer (adressebog til pc-fax)"},
    {66, u"Tildel elementer (fax)"},
    {67, u"Tildel elementer (e-mail)"},
    {68, u"Tildel følgende:\n\n"},
    {69, u"%s\n"},
    {70, u"Advarsel"},
};

}  // namespace

const LanguageResources kResourcesDa = {
    1030,
    kDialogs,
    kStrings,
    {u"OK", u"Annuller", u"< Til&bage", u"&Næste >", u"Udfør", u"&Hjælp"}};

}  // namespace trellis
