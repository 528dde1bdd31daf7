// Turkish, 1055.
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

constexpr ControlText kProgress[] = {
    {IDCANCEL, u"İptal"},
};
constexpr ControlText kPasswordText[] = {
    {IDC_PASSWORD_LABEL, u"&Parola:"},
    {IDOK, u"Tamam"},
    {IDCANCEL, u"İptal"},
    {IDC_HELP_BUTTON, u"&Yardım"},
};
constexpr ControlText kPassword[] = {
    {IDC_PASSWORD_LABEL, u"&Parola:"},
    {IDOK, u"Tamam"},
    {IDCANCEL, u"İptal"},
    {IDC_HELP_BUTTON, u"&Yardım"},
};
constexpr ControlText kFileTypePage[] = {
    {IDC_PAGE_TITLE, u"İçe Aktarılacak Dosyayı Seçin"},
    {IDC_PAGE_SUBTITLE, u"Bir dosya türü seçin ve içe aktarılacak dosyayı belirtin, ardından İleri'yi tıklatın."},
    {IDC_FILE_TYPE_LABEL, u"Dosya &türü:"},
    {IDC_DEFAULT_WAB, u"Varsayılan &vCard dosyasını kullan"},
    {IDC_FILE_LABEL, u"&Dosya:"},
    {IDC_BROWSE, u"Gö&zat..."},
};
constexpr ControlText kDestinationPage[] = {
    {IDC_PAGE_TITLE, u"Hedefi Seçin"},
    {IDC_PAGE_SUBTITLE,
     u"Dosyanın içe aktarılacağı hedefi seçin.\nFaks veya E-posta seçerseniz bilgisayarı cihaza bağlayın."},
    {IDC_DESTINATION_GROUP, u"Bir Hedef Seçin"},
    {IDC_DESTINATION_FAX, u"&Faks"},
    {IDC_DESTINATION_EMAIL, u"&E-posta"},
    {IDC_DESTINATION_PCFAX, u"&PC Faks Adres Defteri"},
};
constexpr ControlText kFieldPage[] = {
    {IDC_PAGE_SUBTITLE, u"Her girişe bir öğe atayın, ardından İleri'yi tıklatın."},
    {IDC_COLUMNS_LABEL, u"İçe aktarılacak ö&ğeler:"},
    {IDC_FIRST_ROW_TITLE, u"İlk &satırı başlık olarak kabul et."},
};
constexpr ControlText kConfirmPage[] = {
    {IDC_PAGE_TITLE, u"İçe Aktarılacak Verileri Onaylayın"},
    {IDC_PAGE_SUBTITLE, u"İçe aktarılacak verileri onaylayın. İçe aktarmayı başlatmak için Son'u tıklatın."},
    {IDC_RESELECT, u"Kayıtları yeniden seç..."},
};
constexpr ControlText kRecordSelection[] = {
    {IDC_AVAILABLE_LABEL, u"&Kullanılabilir veriler:"},
    {IDC_ADD_RECORDS, u"&Ekle >>"},
    {IDC_DELETE_RECORDS, u"<< &Sil"},
    {IDC_CHOSEN_LABEL, u"İçe aktarılacak &veriler:"},
    {IDOK, u"Tamam"},
    {IDCANCEL, u"İptal"},
    {IDC_HELP_BUTTON, u"&Yardım"},
};
// The address sources' own selection dialog: its caption, Select button
// and well title are the strings the source hands it.
constexpr ControlText kAddressSelection[] = {
    {IDC_ADDRESS_FIND_LABEL, u"&Ad yazın veya listeden seçin:"},
    {IDC_ADDRESS_ENTRIES, u"Tür"},
    {IDC_ADDRESS_REMOVE, u"&Kaldır"},
    {IDOK, u"Tamam"},
    {IDCANCEL, u"İptal"},
};

constexpr DialogTexts kDialogs[] = {
    {IDD_PROGRESS, u"Lütfen bekleyin...", kProgress, {}},
    {IDD_PASSWORD_TEXT, u"Parola Girin", kPasswordText, {}},
    {IDD_PASSWORD, u"Parola Girin", kPassword, {}},
    {IDD_IMPORT_FILE_TYPE, u"İçe Aktarma Sihirbazı", kFileTypePage, {}},
    {IDD_IMPORT_DESTINATION, u"İçe Aktarma Sihirbazı", kDestinationPage, {}},
    {IDD_IMPORT_FIELDS, u"İçe Aktarma Sihirbazı", kFieldPage, {}},
    {IDD_IMPORT_CONFIRM, u"İçe Aktarma Sihirbazı", kConfirmPage, {}},
    {IDD_SELECT_RECORDS, u"İçe Aktarılacak Verileri Seçin", kRecordSelection, {}},
    {IDD_ADDRESS_SELECT, u"Adres Defterine Aktar", kAddressSelection, {}},
};

constexpr StringEntry kStrings[] = {
    {IDS_OVERWRITE_FILE, u"Dosyanın üzerine yazılacak. Emin misiniz?"},
    {IDS_INVALID_PASSWORD, u"Geçersiz parola. Lütfen yeniden girin."},
    {IDS_INVALID_PASSWORD_RETRY, u"Geçersiz parola. Lütfen yeniden girin."},
    {IDS_OVERWRITE_DEVICE, u"Cihazdaki verilerin üzerine yazılacak. Emin misiniz?"},
    {IDS_STATUS_GET_STATUS, u"Durum alınıyor..."},
    {IDS_STATUS_PASSWORD, u"Parola doğrulanıyor..."},
    {IDS_STATUS_READING, u"Okunuyor..."},
    {IDS_STATUS_UPDATING, u"Güncelleştiriliyor..."},
    {IDS_STATUS_CANCELING, u"İptal ediliyor..."},
    {IDS_PERCENT, u"%%%d"},
    {IDS_REMAINING_TIME, u"Tahmini kalan süre: %d saniye"},
    {IDS_FILE_PASSWORD_OPTIONAL, u"Dosya için parola belirlenebilir.\nGerekirse bir parola belirleyin."},
    {IDS_FILE_PASSWORD_SET, u"Dosya için parola belirlenmiş.\nParolayı girin."},
    {IDS_PANEL_LOCK_PASSWORD, u"Cihazda Panel Kilidi Parolası belirlenmiş.\nParolayı girin."},
    {IDS_SCAN_FAX_LOCK_PASSWORD, u"Cihazda Tarama/Faks Kilidi Parolası belirlenmiş.\nParolayı girin."},
    {IDS_ASSIGN, u"Ata"},
    {IDS_UNASSIGN, u"İptal"},
    {IDS_PCFAX_NAME, u"Ad"},
    {IDS_PCFAX_NAME_LABEL, u"&Ad:"},
    {IDS_PCFAX_PHONE, u"Telefon Numarası"},
    {IDS_PCFAX_PHONE_LABEL, u"&Telefon Numarası:"},
    {IDS_PCFAX_COMPANY, u"Şirket Adı"},
    {IDS_PCFAX_COMPANY_LABEL, u"Ş&irket Adı:"},
    {IDS_PCFAX_NOTE, u"Not"},
    {IDS_PCFAX_NOTE_LABEL, u"&Not:"},
    {IDS_PCFAX_COMM_MODE, u"İletişim Modu"},
    {IDS_PCFAX_COMM_MODE_LABEL, u"İletişi&m Modu:"},
    {IDS_FAX_NAME, u"Ad"},
    {IDS_FAX_NAME_LABEL, u"&Ad:"},
    {IDS_FAX_PHONE, u"Telefon Numarası"},
    {IDS_FAX_PHONE_LABEL, u"&Telefon Numarası:"},
    {IDS_EMAIL_NAME, u"Ad"},
    {IDS_EMAIL_NAME_LABEL, u"&Ad:"},
    {IDS_EMAIL_ADDRESS, u"E-posta Adresi"},
    {IDS_EMAIL_ADDRESS_LABEL, u"&E-posta Adresi:"},
    {IDS_FAX_ONLY_NAME, u"Ad"},
    {IDS_FAX_ONLY_NAME_LABEL, u"&Ad:"},
    {IDS_FAX_ONLY_PHONE, u"Telefon Numarası"},
    {IDS_FAX_ONLY_PHONE_LABEL, u"&Telefon Numarası:"},
    {IDS_ITEMS_TO_IMPORT, u"%d öğe içe aktarılacak."},
    {IDS_SOURCE_SELECT_BUTTON, u"Seç"},
    {IDS_SOURCE_SELECT_CAPTION, u"Adres Defterine Aktar"},
    {IDS_SOURCE_SELECT_WELL, u"İçe Aktarılacak Adresler"},
    {IDS_CONTACT, u"Kişi"},
    {IDS_GROUP, u"Grup"},
    {IDS_ENTER_FOUR_DIGITS, u"4 basamaklı bir sayı girin."},
    {IDS_TYPE_CSV, u"CSV Dosyası"},
    {IDS_TYPE_WAB, u"vCard Dosyası"},
    {IDS_TYPE_MAPI, u"Thunderbird Adres Defteri"},
    {IDS_FILTER_CSV, u"CSV Dosyası (*.csv)|*.csv|Tüm Dosyalar (*.*)|*.*||"},
    {IDS_FILTER_WAB, u"vCard Dosyası (*.vcf)|*.vcf|Tüm Dosyalar (*.*)|*.*||"},
    {IDS_EXTENSION_CSV, u"csv"},
    {IDS_EXTENSION_WAB, u"vcf"},
    {IDS_FILE_NOT_FOUND, u"Belirtilen dosya bulunamadı."},
    {IDS_IMPORT_LIMIT, u"İçe aktarabileceğiniz en fazla öğe sayısı %d."},
    {IDS_IMPORT_LIMIT_CUT, u"İçe aktarabileceğiniz en fazla öğe sayısı %d. Sınırı aşan öğeler iptal edildi."},
    {IDS_CSV_UNREADABLE, u"CSV dosyası okunamıyor."},
    {IDS_UNABLE_TO_IMPORT, u"İçe aktarılamıyor."},
    {IDS_ASSIGN_TITLE_PCFAX, u"Öğeleri Ata (PC Faks Adres Defteri)"},
    {IDS_ASSIGN_TITLE_FAX, u"Öğeleri Ata (Faks)"},
    {IDS_ASSIGN_TITLE_EMAIL, u"Öğeleri Ata (E-posta)"},
    {IDS_ASSIGN_WARNING_HEAD, u"Şunları atayın:\n\n"},
    {IDS_ASSIGN_WARNING_LINE, u"%s\n"},
    {IDS_MESSAGE_CAPTION, u"Uyarı"},
};

}  // namespace

const LanguageResources kResourcesTr = {
    1055, kDialogs, kStrings, {u"Tamam", u"İptal", u"< &Geri", u"İ&leri >", u"Son", u"&Yardım"}};

}  // namespace trellis
