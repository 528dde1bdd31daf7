// Dutch, 1043.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Annuleren"},
};
constexpr ControlText k102[] = {
    {1034, u"&Wachtwoord:"},
    {1, u"OK"},
    {2, u"Annuleren"},
    {1018, u"&Help"},
};
constexpr ControlText k103[] = {
    {1034, u"&Wachtwoord:"},
    {1, u"OK"},
    {2, u"Annuleren"},
    {1018, u"&Help"},
};
constexpr ControlText k104[] = {
    {1039, u"Te importeren bestand selecteren"},
    {1040, u"Selecteer een bestandstype, geef het te importeren bestand op en klik op Volgende."},
    {1031, u"Bestands&type:"},
    {1020, u"Standaard-&WAB-bestand gebruiken"},
    {1023, u"&Bestand:"},
    {1022, u"B&laderen..."},
};
constexpr ControlText k105[] = {
    {1039, u"Bestemming selecteren"},
    {1040, u"Selecteer de bestemming waarnaar het bestand wordt geïmporteerd.\nVerbind de pc met het apparaat als u het adresboek van de printer kiest."},
    {1041, u"Bestemming selecteren"},
    {1042, u"&Fax"},
    {1043, u"&E-mail"},
    {1044, u"&Pc-fax-adresboek"},
};
constexpr ControlText k107[] = {
    {1040, u"Wijs aan elk veld een item toe en klik op Volgende."},
    {1030, u"Te &importeren items:"},
    {1007, u"Eerste rij als titel &gebruiken."},
};
constexpr ControlText k109[] = {
    {1039, u"Te importeren gegevens bevestigen"},
    {1040, u"Bevestig de te importeren gegevens. Klik op Voltooien om het importeren te starten."},
    {1038, u"Records opnieuw selecteren..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Beschikbare gegevens:"},
    {1027, u"&Toevoegen >>"},
    {1012, u"<< &Verwijderen"},
    {1029, u"Te &importeren gegevens:"},
    {1, u"OK"},
    {2, u"Annuleren"},
    {1018, u"&Help"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Typ een naam of selecteer uit de lijst:"},
    {1047, u"Type"},
    {1051, u"&Verwijderen"},
    {1, u"OK"},
    {2, u"Annuleren"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Even geduld...", k101, {}},
    {102, u"Wachtwoord invoeren", k102, {}},
    {103, u"Wachtwoord invoeren", k103, {}},
    {104, u"Wizard Importeren", k104, {}},
    {105, u"Wizard Importeren", k105, {}},
    {107, u"Wizard Importeren", k107, {}},
    {109, u"Wizard Importeren", k109, {}},
    {110, u"Te importeren gegevens selecteren", k110, {}},
    {111, u"Importeren naar adresboek", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Het bestand wordt overschreven. Weet u het zeker?"},
    {2, u"Ongeldig wachtwoord. Voer het opnieuw in."},
    {3, u"Ongeldig wachtwoord. Voer het opnieuw in."},
    {4, u"De gegevens in het apparaat worden overschreven. Weet u het zeker?"},
    {5, u"Status ophalen..."},
    {6, u"Wachtwoord controleren..."},
    {7, u"Lezen..."},
    {8, u"Bijwerken..."},
    {9, u"Annuleren..."},
    {10, u"%d%%"},
    {11, u"Geschatte resterende tijd: %d seconden"},
    {12, u"Voor het bestand kan een wachtwoord worden ingesteld.\nStel zo nodig een wachtwoord in."},
    {13, u"Voor het bestand is een wachtwoord ingesteld.\nVoer het wachtwoord in."},
    {14, u"Op het apparaat is een wachtwoord voor de paneelvergrendeling ingesteld.\nVoer het wachtwoord in."},
    {15, u"Op het apparaat is een wachtwoord voor de scan-/faxvergrendeling ingesteld.\nVoer het wachtwoord in."},
    {16, u"Toewijzen"},
    {17, u"Annuleren"},
    {18, u"Naam"},
    {19, u"N&aam:"},
    {20, u"Telefoonnummer"},
    {21, u"&Telefoonnummer:"},
    {22, u"Bedrijfsnaam"},
    {23, u"&Bedrijfsnaam:"},
    {24, u"Notitie"},
    {25, u"N&otitie:"},
    {26, u"Communicatiemodus"},
    {27, u"Co&mmunicatiemodus:"},
    {28, u"Naam"},
    {29, u"N&aam:"},
    {30, u"Telefoonnummer"},
    {31, u"&Telefoonnummer:"},
    {32, u"Naam"},
    {33, u"N&aam:"},
    {34, u"E-mailadres"},
    {35, u"&E-mailadres:"},
    {36, u"Naam"},
    {37, u"N&aam:"},
    {38, u"Telefoonnummer"},
    {39, u"&Telefoonnummer:"},
    {43, u"Er worden %d items geïmporteerd."},
    {47, u"Selecteren"},
    {48, u"Importeren naar adresboek"},
    {49, u"Te importeren adressen"},
    {50, u"Contactpersoon"},
    {51, u"Groep"},
    {52, u"Voer een getal van 4 cijfers in."},
    {53, u"CSV-bestand"},
    {54, u"WAB-bestand"},
    {55, u"MAPI gebruiken"},
    {56, u"CSV-bestand (*.csv)|*.csv|Alle bestanden (*.*)|*.*||"},
    {57, u"WAB-bestand (*.wab)|*.wab|Alle bestanden (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Kan het opgegeven bestand niet vinden."},
    {61, u"U kunt maximaal %d items importeren."},
    {62, u"U kunt maximaal %d items importeren. De items boven deze limiet zijn geannuleerd."},
    {63, u"Kan het CSV-bestand niet lezen."},
    {64, u"Kan niet importeren."},
    {65, u"Items toewijzen (pc-fax-adresboek)"},
    {66, u"Items toewijzen (fax)"},
    {67, u"Items toewijzen (e-mail)"},
    {68, u"Wijs het volgende toe:\n\n"},
    {69, u"%s\n"},
    {70, u"Waarschuwing"},
};

}  // namespace

const LanguageResources kResourcesNl = {
    1043,
    kDialogs,
    kStrings,
    {u"OK", u"Annuleren", u"< Vo&rige", u"&Volgende >", u"Voltooien", u"&Help"}};

}  // namespace trellis
