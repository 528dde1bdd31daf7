// Hungarian, 1038.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Mégse"},
};
constexpr ControlText k102[] = {
    {1034, u"&Jelszó:"},
    {1, u"OK"},
    {2, u"Mégse"},
    {1018, u"&Súgó"},
};
constexpr ControlText k103[] = {
    {1034, u"&Jelszó:"},
    {1, u"OK"},
    {2, u"Mégse"},
    {1018, u"&Súgó"},
};
constexpr ControlText k104[] = {
    {1039, u"Az importálandó fájl kiválasztása"},
    {1040, u"Válassza ki a fájltípust, adja meg az importálandó fájlt, majd kattintson a Tovább gombra."},
    {1031, u"Fájltí&pus:"},
    {1020, u"Az alapértelmezett &WAB-fájl használata"},
    {1023, u"&Fájl:"},
    {1022, u"Ta&llózás..."},
};
constexpr ControlText k105[] = {
    {1039, u"Cél kiválasztása"},
    {1040, u"Válassza ki, hová szeretné importálni a fájlt.\nA nyomtató címjegyzékéhez csatlakoztassa a PC-t a készülékhez."},
    {1041, u"Válasszon célt"},
    {1042, u"&Fax"},
    {1043, u"&E-mail"},
    {1044, u"&PC-fax címjegyzék"},
};
constexpr ControlText k107[] = {
    {1040, u"Rendeljen egy elemet minden bejegyzéshez, majd kattintson a Tovább gombra."},
    {1030, u"&Importálandó elemek:"},
    {1007, u"Az első sor címsorként &kezelése."},
};
constexpr ControlText k109[] = {
    {1039, u"Az importálandó adatok megerősítése"},
    {1040, u"Erősítse meg az importálandó adatokat. Az importálás indításához kattintson a Befejezés gombra."},
    {1038, u"Rekordok újbóli kiválasztása..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Elérhető adatok:"},
    {1027, u"&Hozzáadás >>"},
    {1012, u"<< &Törlés"},
    {1029, u"&Importálandó adatok:"},
    {1, u"OK"},
    {2, u"Mégse"},
    {1018, u"&Súgó"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Írjon be egy nevet, vagy válasszon a listából:"},
    {1047, u"Típus"},
    {1051, u"&Eltávolítás"},
    {1, u"OK"},
    {2, u"Mégse"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Kérem, várjon...", k101, {}},
    {102, u"Jelszó megadása", k102, {}},
    {103, u"Jelszó megadása", k103, {}},
    {104, u"Importálási varázsló", k104, {}},
    {105, u"Importálási varázsló", k105, {}},
    {107, u"Importálási varázsló", k107, {}},
    {109, u"Importálási varázsló", k109, {}},
    {110, u"Importálandó adatok kiválasztása", k110, {}},
    {111, u"Importálás címjegyzékbe", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"A fájl felülíródik. Biztosan folytatja?"},
    {2, u"Érvénytelen jelszó. Adja meg újra."},
    {3, u"Érvénytelen jelszó. Adja meg újra."},
    {4, u"A készülék adatai felülíródnak. Biztosan folytatja?"},
    {5, u"Állapot lekérdezése..."},
    {6, u"Jelszó ellenőrzése folyamatban..."},
    {7, u"Olvasás..."},
    {8, u"Frissítés..."},
    {9, u"Megszakítás..."},
    {10, u"%d%%"},
    {11, u"Becsült hátralévő idő: %d másodperc"},
    {12, u"A fájlhoz jelszó állítható be.\nSzükség esetén adjon meg jelszót."},
    {13, u"A fájlhoz jelszó van beállítva.\nAdja meg a jelszót."},
    {14, u"A készüléken kezelőpanel-zárolási jelszó van beállítva.\nAdja meg a jelszót."},
    {15, u"A készüléken szkennelési/faxzárolási jelszó van beállítva.\nAdja meg a jelszót."},
    {16, u"Társít"},
    {17, u"Mégse"},
    {18, u"Név"},
    {19, u"&Név:"},
    {20, u"Telefonszám"},
    {21, u"Tele&fonszám:"},
    {22, u"Cégnév"},
    {23, u"&Cégnév:"},
    {24, u"Megjegyzés"},
    {25, u"&Megjegyzés:"},
    {26, u"Kommunikációs mód"},
    {27, u"&Kommunikációs mód:"},
    {28, u"Név"},
    {29, u"&Név:"},
    {30, u"Telefonszám"},
    {31, u"Tele&fonszám:"},
    {32, u"Név"},
    {33, u"&Név:"},
    {34, u"E-mail-cím"},
    {35, u"&E-mail-cím:"},
    {36, u"Név"},
    {37, u"&Név:"},
    {38, u"Telefonszám"},
    {39, u"Tele&fonszám:"},
    {43, u"%d elem lesz importálva."},
    {47, u"Kiválasztás"},
    {48, u"Importálás címjegyzékbe"},
    {49, u"Importálandó címek"},
    {50, u"Névjegy"},
    {51, u"Csoport"},
    {52, u"Adjon meg egy 4 jegyű számot."},
    {53, u"CSV-fájl"},
    {54, u"WAB-fájl"},
    {55, u"MAPI használata"},
    {56, u"CSV-fájl (*.csv)|*.csv|Minden fájl (*.*)|*.*||"},
    {57, u"WAB-fájl (*.wab)|*.wab|Minden fájl (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"A megadott fájl nem található."},
    {61, u"Legfeljebb %d elem importálható."},
    {62, u"Legfeljebb %d elem importálható. A korlátot meghaladó elemek kimaradtak."},
    {63, u"A CSV-fájl nem olvasható."},
    {64, u"Az importálás nem sikerült."},
    {65, u"Elemek társítása (PC-fax címjegyzék)"},
    {66, u"Elemek társítása (fax)"},
    {67, u"Elemek társítása (e-mail)"},
    {68, u"Társítsa a következőket:\n\n"},
    {69, u"%s\n"},
    {70, u"Figyelmeztetés"},
};

}  // namespace

const LanguageResources kResourcesHu = {
    1038,
    kDialogs,
    kStrings,
    {u"OK", u"Mégse", u"< &Vissza", u"&Tovább >", u"Befejezés", u"&Súgó"}};

}  // namespace trellis
