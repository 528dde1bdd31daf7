// Hungarian, 1038.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

// Mégse is also the text of IDS_UNASSIGN further down, where it belongs to undoing an assignment.
// Equal words don't make the entries interchangeable: the id tells them apart.
constexpr ControlText kProgress[] = {
    {IDCANCEL, u"Mégse"},
};
// J and S are the mnemonics here. S stands for &Súgó in each dialog list that has a help row and
// in kResourcesHu, so the help key stays the same throughout.
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Jelszó:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Mégse"},
    {IDC_HELP_BUTTON, u"&Súgó"},
};
// Holds the same four texts as kPasswordText and serves IDD_PASSWORD. Keep the two in step when
// the wording changes.
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Jelszó:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Mégse"},
    {IDC_HELP_BUTTON, u"&Súgó"},
};
// The wizard buttons take V for < &Vissza, T for &Tovább > and S for &Súgó, which rules out the
// letters English uses for the file type and the vCard option. Hence P in Fájltí&pus, H in
// &használata and L in Ta&llózás. The subtitle names Tovább and must follow that caption.
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"Az importálandó fájl kiválasztása"},
    {IDC_PAGE_SUBTITLE, u"Válassza ki a fájltípust, adja meg az importálandó fájlt, majd kattintson a Tovább gombra."},
    {IDC_FILE_TYPE_LABEL, u"Fájltí&pus:"},
    {IDC_DEFAULT_WAB, u"Az alapértelmezett vCard-fájl &használata"},
    {IDC_FILE_LABEL, u"&Fájl:"},
    {IDC_BROWSE, u"Ta&llózás..."},
};
// F, E and P mark the three options and leave V, T and S to the wizard buttons. The line break in
// the subtitle separates the choice from the advice about the cable or network link to the device.
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Cél kiválasztása"},
    {IDC_PAGE_SUBTITLE,
     u"Válassza ki, hová szeretné importálni a fájlt.\nA Fax vagy az E-mail választásakor csatlakoztassa a PC-t a készülékhez."},
    {IDC_DESTINATION_GROUP, u"Válasszon célt"},
    {IDC_DESTINATION_FAX, u"&Fax"},
    {IDC_DESTINATION_EMAIL, u"&E-mail"},
    {IDC_DESTINATION_PCFAX, u"&PC-fax címjegyzék"},
};
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Rendeljen egy elemet minden bejegyzéshez, majd kattintson a Tovább gombra."},
    {IDC_COLUMNS_LABEL, u"&Importálandó elemek:"},
    {IDC_FIRST_ROW_TITLE, u"Az első sor címsorként &kezelése."},
};
// Befejezés is quoted from the fifth caption in kResourcesHu. It has no & there either, so the two
// spellings can be compared letter for letter.
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"Az importálandó adatok megerősítése"},
    {IDC_PAGE_SUBTITLE,
     u"Erősítse meg az importálandó adatokat. Az importálás indításához kattintson a Befejezés gombra."},
    {IDC_RESELECT, u"Rekordok újbóli kiválasztása..."},
};
// T is used for &Törlés although &Tovább > has it too. That works because mnemonics only compete
// within one window, and this dialog brings its own OK, Cancel and Help instead of the wizard
// buttons.
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Elérhető adatok:"},
    {IDC_ADD_RECORDS, u"&Hozzáadás >>"},
    {IDC_DELETE_RECORDS, u"<< &Törlés"},
    {IDC_CHOSEN_LABEL, u"&Importálandó adatok:"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Mégse"},
    {IDC_HELP_BUTTON, u"&Súgó"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Írjon be egy nevet, vagy válasszon a listából:"},
    {IDC_ADDRESS_ENTRIES, u"Típus"},
    {IDC_ADDRESS_REMOVE, u"&Eltávolítás"},
    {IDOK, u"OK"},
    {IDCANCEL, u"Mégse"},
};

// The rows hold references to the lists by name, so a renamed list must be renamed here as well.
// Importálási varázsló is repeated for each wizard page, and a missed row would make the title bar
// change as the user moves between pages.
constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Kérem, várjon...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Jelszó megadása", kPasswordText, {}},
    {IDD_PASSWORD, u"Jelszó megadása", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"Importálási varázsló", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"Importálási varázsló", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"Importálási varázsló", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"Importálási varázsló", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"Importálandó adatok kiválasztása", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Importálás címjegyzékbe", kAddressSelection, {}},
};

// A Hungarian noun stays singular after a number, so "%d elem" is right for any count: 1 gives "1
// elem" and 25 gives "25 elem", with no plural form needed. The ő in texts such as
// IDS_REMAINING_TIME lies outside Latin-1, so converting these strings to a Western code page
// would lose it. File patterns and the csv and vcf extensions are data and stay untranslated; the
// extensions are stored without a dot. The PC fax labels use N, F, C, M and K.
constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"A fájl felülíródik. Biztosan folytatja?"},
    {IDS_INVALID_PASSWORD, u"Érvénytelen jelszó. Adja meg újra."},
    {IDS_INVALID_PASSWORD_RETRY, u"Érvénytelen jelszó. Adja meg újra."},
    {IDS_OVERWRITE_DEVICE, u"A készülék adatai felülíródnak. Biztosan folytatja?"},
    {IDS_STATUS_GET_STATUS, u"Állapot lekérdezése..."},
    {IDS_STATUS_PASSWORD, u"Jelszó ellenőrzése folyamatban..."},
    {IDS_STATUS_READING, u"Olvasás..."},
    {IDS_STATUS_UPDATING, u"Frissítés..."},
    {IDS_STATUS_CANCELING, u"Megszakítás..."},
    {IDS_PERCENT, u"%d%%"},
    {IDS_REMAINING_TIME, u"Becsült hátralévő idő: %d másodperc"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"A fájlhoz jelszó állítható be.\nSzükség esetén adjon meg jelszót."},
    {IDS_FILE_PASSWORD_SET, u"A fájlhoz jelszó van beállítva.\nAdja meg a jelszót."},
    {IDS_PANEL_LOCK_PASSWORD, u"A készüléken kezelőpanel-zárolási jelszó van beállítva.\nAdja meg a jelszót."},
    {IDS_SCAN_FAX_LOCK_PASSWORD, u"A készüléken szkennelési/faxzárolási jelszó van beállítva.\nAdja meg a jelszót."},
    {IDS_ASSIGN, u"Társít"},
    {IDS_UNASSIGN, u"Mégse"},
    {IDS_PCFAX_NAME, u"Név"},
    {IDS_PCFAX_NAME_LABEL, u"&Név:"},
    {IDS_PCFAX_PHONE, u"Telefonszám"},
    {IDS_PCFAX_PHONE_LABEL, u"Tele&fonszám:"},
    {IDS_PCFAX_COMPANY, u"Cégnév"},
    {IDS_PCFAX_COMPANY_LABEL, u"&Cégnév:"},
    {IDS_PCFAX_NOTE, u"Megjegyzés"},
    {IDS_PCFAX_NOTE_LABEL, u"&Megjegyzés:"},
    {IDS_PCFAX_COMM_MODE, u"Kommunikációs mód"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"&Kommunikációs mód:"},
    {IDS_FAX_NAME, u"Név"},
    {IDS_FAX_NAME_LABEL, u"&Név:"},
    {IDS_FAX_PHONE, u"Telefonszám"},
    {IDS_FAX_PHONE_LABEL, u"Tele&fonszám:"},
    {IDS_EMAIL_NAME, u"Név"},
    {IDS_EMAIL_NAME_LABEL, u"&Név:"},
    {IDS_EMAIL_ADDRESS, u"E-mail-cím"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&E-mail-cím:"},
    {IDS_FAX_ONLY_NAME, u"Név"},
    {IDS_FAX_ONLY_NAME_LABEL, u"&Név:"},
    {IDS_FAX_ONLY_PHONE, u"Telefonszám"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"Tele&fonszám:"},
    {IDS_ITEMS_TO_IMPORT, u"%d elem lesz importálva."},
    {IDS_SOURCE_SELECT_BUTTON, u"Kiválasztás"},
    {IDS_SOURCE_SELECT_CAPTION, u"Importálás címjegyzékbe"},
    {IDS_SOURCE_SELECT_WELL, u"Importálandó címek"},
    {IDS_CONTACT, u"Névjegy"},
    {IDS_GROUP, u"Csoport"},
    {IDS_ENTER_FOUR_DIGITS, u"Adjon meg egy 4 jegyű számot."},
    {IDS_TYPE_CSV, u"CSV-fájl"},
    {IDS_TYPE_WAB, u"vCard-fájl"},
    {IDS_TYPE_MAPI, u"Thunderbird-címjegyzék"},
    {IDS_FILTER_CSV, u"CSV-fájl (*.csv)|*.csv|Minden fájl (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"vCard-fájl (*.vcf)|*.vcf|Minden fájl (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"A megadott fájl nem található."},
    {IDS_IMPORT_LIMIT, u"Legfeljebb %d elem importálható."},
    {IDS_IMPORT_LIMIT_CUT, u"Legfeljebb %d elem importálható. A korlátot meghaladó elemek kimaradtak."},
    {IDS_CSV_UNREADABLE, u"A CSV-fájl nem olvasható."},
    {IDS_UNABLE_TO_IMPORT, u"Az importálás nem sikerült."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Elemek társítása (PC-fax címjegyzék)"},
    {IDS_ASSIGN_TITLE_FAX, u"Elemek társítása (fax)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Elemek társítása (e-mail)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Társítsa a következőket:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Figyelmeztetés"},
};

}  // namespace

// As a Windows language identifier 1038 is 1 * 1024 + 14, with 14 as the primary language. The
// braces at the end fill the button captions by position, so a caption left out in the middle
// would shift the later ones by one place. A changed mnemonic here must be checked against the
// four wizard page lists, whose letters were picked around V, T and S.
const LanguageResources kResourcesHu = {
    1038, kDialogs, kStrings, {u"OK", u"Mégse", u"< &Vissza", u"&Tovább >", u"Befejezés", u"&Súgó"}};

}  // namespace trellis
