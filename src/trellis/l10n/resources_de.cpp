// German, 1031.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Abbrechen"},
};
constexpr ControlText k102[] = {
    {1034, u"&Kennwort:"},
    {1, u"OK"},
    {2, u"Abbrechen"},
    {1018, u"&Hilfe"},
};
constexpr ControlText k103[] = {
    {1034, u"&Kennwort:"},
    {1, u"OK"},
    {2, u"Abbrechen"},
    {1018, u"&Hilfe"},
};
constexpr ControlText k104[] = {
    {1039, u"Zu importierende Datei auswählen"},
    {1040, u"Wählen Sie einen Dateityp aus, geben Sie die zu importierende Datei an, und klicken Sie dann auf „Weiter“."},
    {1031, u"Datei&typ:"},
    {1020, u"Standard-WAB-Datei &verwenden"},
    {1023, u"&Datei:"},
    {1022, u"Durch&suchen..."},
};
constexpr ControlText k105[] = {
    {1039, u"Ziel auswählen"},
    {1040, u"Wählen Sie das Ziel aus, in das die Datei importiert werden soll.\nFür das Adressbuch des Druckers muss der PC mit dem Gerät verbunden sein."},
    {1041, u"Ziel auswählen"},
    {1042, u"&Fax"},
    {1043, u"&E-Mail"},
    {1044, u"&PC-Fax-Adressbuch"},
};
constexpr ControlText k107[] = {
    {1040, u"Ordnen Sie jedem Eintrag ein Element zu, und klicken Sie dann auf „Weiter“."},
    {1030, u"Zu &importierende Elemente:"},
    {1007, u"Erste Zeile als &Überschrift behandeln."},
};
constexpr ControlText k109[] = {
    {1039, u"Zu importierende Daten bestätigen"},
    {1040, u"Bestätigen Sie die zu importierenden Daten. Klicken Sie auf „Fertig stellen“, um den Import zu starten."},
    {1038, u"Datensätze erneut auswählen..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Verfügbare Daten:"},
    {1027, u"Hin&zufügen >>"},
    {1012, u"<< &Entfernen"},
    {1029, u"Zu &importierende Daten:"},
    {1, u"OK"},
    {2, u"Abbrechen"},
    {1018, u"&Hilfe"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Namen eingeben oder aus Liste auswählen:"},
    {1047, u"Typ"},
    {1051, u"&Entfernen"},
    {1, u"OK"},
    {2, u"Abbrechen"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Bitte warten...", k101, {}},
    {102, u"Kennwort eingeben", k102, {}},
    {103, u"Kennwort eingeben", k103, {}},
    {104, u"Import-Assistent", k104, {}},
    {105, u"Import-Assistent", k105, {}},
    {107, u"Import-Assistent", k107, {}},
    {109, u"Import-Assistent", k109, {}},
    {110, u"Zu importierende Daten auswählen", k110, {}},
    {111, u"In Adressbuch importieren", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Die Datei wird überschrieben. Möchten Sie fortfahren?"},
    {2, u"Ungültiges Kennwort. Bitte erneut eingeben."},
    {3, u"Ungültiges Kennwort. Bitte erneut eingeben."},
    {4, u"Die Daten im Gerät werden überschrieben. Möchten Sie fortfahren?"},
    {5, u"Status wird abgerufen..."},
    {6, u"Kennwort wird überprüft..."},
    {7, u"Wird gelesen..."},
    {8, u"Wird aktualisiert..."},
    {9, u"Wird abgebrochen..."},
    {10, u"%d%%"},
    {11, u"Geschätzte Restzeit: %d Sekunden"},
    {12, u"Für die Datei kann ein Kennwort festgelegt werden.\nLegen Sie bei Bedarf ein Kennwort fest."},
    {13, u"Für die Datei wurde ein Kennwort festgelegt.\nGeben Sie das Kennwort ein."},
    {14, u"Im Gerät ist ein Kennwort für die Bedienfeldsperre festgelegt.\nGeben Sie das Kennwort ein."},
    {15, u"Im Gerät ist ein Kennwort für die Scan-/Faxsperre festgelegt.\nGeben Sie das Kennwort ein."},
    {16, u"Zuordnen"},
    {17, u"Aufheben"},
    {18, u"Name"},
    {19, u"N&ame:"},
    {20, u"Telefonnummer"},
    {21, u"&Telefonnummer:"},
    {22, u"Firmenname"},
    {23, u"&Firmenname:"},
    {24, u"Notiz"},
    {25, u"N&otiz:"},
    {26, u"Übertragungsmodus"},
    {27, u"Über&tragungsmodus:"},
    {28, u"Name"},
    {29, u"N&ame:"},
    {30, u"Telefonnummer"},
    {31, u"&Telefonnummer:"},
    {32, u"Name"},
    {33, u"N&ame:"},
    {34, u"E-Mail-Adresse"},
    {35, u"&E-Mail-Adresse:"},
    {36, u"Name"},
    {37, u"N&ame:"},
    {38, u"Telefonnummer"},
    {39, u"&Telefonnummer:"},
    {43, u"%d Elemente werden importiert."},
    {47, u"Auswählen"},
    {48, u"In Adressbuch importieren"},
    {49, u"Zu importierende Adressen"},
    {50, u"Kontakt"},
    {51, u"Gruppe"},
    {52, u"Geben Sie eine 4-stellige Zahl ein."},
    {53, u"CSV-Datei"},
    {54, u"WAB-Datei"},
    {55, u"MAPI verwenden"},
    {56, u"CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*||"},
    {57, u"WAB-Datei (*.wab)|*.wab|Alle Dateien (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Die angegebene Datei wurde nicht gefunden."},
    {61, u"Es können höchstens %d Elemente importiert werden."},
    {62, u"Es können höchstens %d Elemente importiert werden. Die Elemente über dieser Grenze wurden verworfen."},
    {63, u"Die CSV-Datei kann nicht gelesen werden."},
    {64, u"Der Import ist fehlgeschlagen."},
    {65, u"Elemente zuordnen (PC-Fax-Adressbuch)"},
    {66, u"Elemente zuordnen (Fax)"},
    {67, u"Elemente zuordnen (E-Mail)"},
    {68, u"Bitte ordnen Sie Folgendes zu:\n\n"},
    {69, u"%s\n"},
    {70, u"Warnung"},
};

}  // namespace

const LanguageResources kResourcesDe = {
    1031,
    kDialogs,
    kStrings,
    {u"OK", u"Abbrechen", u"< &Zurück", u"&Weiter >", u"Fertig stellen", u"&Hilfe"}};

}  // namespace trellis
