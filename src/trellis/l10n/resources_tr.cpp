// Turkish, 1055.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"İptal"},
};
constexpr ControlText k102[] = {
    {1034, u"&Parola:"},
    {1, u"Tamam"},
    {2, u"İptal"},
    {1018, u"&Yardım"},
};
constexpr ControlText k103[] = {
    {1034, u"&Parola:"},
    {1, u"Tamam"},
    {2, u"İptal"},
    {1018, u"&Yardım"},
};
constexpr ControlText k104[] = {
    {1039, u"İçe Aktarılacak Dosyayı Seçin"},
    {1040, u"Bir dosya türü seçin ve içe aktarılacak dosyayı belirtin, ardından İleri'yi tıklatın."},
    {1031, u"Dosya &türü:"},
    {1020, u"Varsayılan &WAB dosyasını kullan"},
    {1023, u"&Dosya:"},
    {1022, u"Gö&zat..."},
};
constexpr ControlText k105[] = {
    {1039, u"Hedefi Seçin"},
    {1040, u"Dosyanın içe aktarılacağı hedefi seçin.\nYazıcı adres defteri için bilgisayarı cihaza bağlayın."},
    {1041, u"Bir Hedef Seçin"},
    {1042, u"&Faks"},
    {1043, u"&E-posta"},
    {1044, u"&PC Faks Adres Defteri"},
};
constexpr ControlText k107[] = {
    {1040, u"Her girişe bir öğe atayın, ardından İleri'yi tıklatın."},
    {1030, u"İçe aktarılacak ö&ğeler:"},
    {1007, u"İlk &satırı başlık olarak kabul et."},
};
constexpr ControlText k109[] = {
    {1039, u"İçe Aktarılacak Verileri Onaylayın"},
    {1040, u"İçe aktarılacak verileri onaylayın. İçe aktarmayı başlatmak için Son'u tıklatın."},
    {1038, u"Kayıtları yeniden seç..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Kullanılabilir veriler:"},
    {1027, u"&Ekle >>"},
    {1012, u"<< &Sil"},
    {1029, u"İçe aktarılacak &veriler:"},
    {1, u"Tamam"},
    {2, u"İptal"},
    {1018, u"&Yardım"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Ad yazın veya listeden seçin:"},
    {1047, u"Tür"},
    {1051, u"&Kaldır"},
    {1, u"Tamam"},
    {2, u"İptal"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Lütfen bekleyin...", k101, {}},
    {102, u"Parola Girin", k102, {}},
    {103, u"Parola Girin", k103, {}},
    {104, u"İçe Aktarma Sihirbazı", k104, {}},
    {105, u"İçe Aktarma Sihirbazı", k105, {}},
    {107, u"İçe Aktarma Sihirbazı", k107, {}},
    {109, u"İçe Aktarma Sihirbazı", k109, {}},
    {110, u"İçe Aktarılacak Verileri Seçin", k110, {}},
    {111, u"Adres Defterine Aktar", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Dosyanın üzerine yazılacak. Emin misiniz?"},
    {2, u"Geçersiz parola. Lütfen yeniden girin."},
    {3, u"Geçersiz parola. Lütfen yeniden girin."},
    {4, u"Cihazdaki verilerin üzerine yazılacak. Emin misiniz?"},
    {5, u"Durum alınıyor..."},
    {6, u"Parola doğrulanıyor..."},
    {7, u"Okunuyor..."},
    {8, u"Güncelleştiriliyor..."},
    {9, u"İptal ediliyor..."},
    {10, u"%%%d"},
    {11, u"Tahmini kalan süre: %d saniye"},
    {12, u"Dosya için parola belirlenebilir.\nGerekirse bir parola belirleyin."},
    {13, u"Dosya için parola belirlenmiş.\nParolayı girin."},
    {14, u"Cihazda Panel Kilidi Parolası belirlenmiş.\nParolayı girin."},
    {15, u"Cihazda Tarama/Faks Kilidi Parolası belirlenmiş.\nParolayı girin."},
    {16, u"Ata"},
    {17, u"İptal"},
    {18, u"Ad"},
    {19, u"&Ad:"},
    {20, u"Telefon Numarası"},
    {21, u"&Telefon Numarası:"},
    {22, u"Şirket Adı"},
    {23, u"Ş&irket Adı:"},
    {24, u"Not"},
    {25, u"&Not:"},
    {26, u"İletişim Modu"},
    {27, u"İletişi&m Modu:"},
    {28, u"Ad"},
    {29, u"&Ad:"},
    {30, u"Telefon Numarası"},
    {31, u"&Telefon Numarası:"},
    {32, u"Ad"},
    {33, u"&Ad:"},
    {34, u"E-posta Adresi"},
    {35, u"&E-posta Adresi:"},
    {36, u"Ad"},
    {37, u"&Ad:"},
    {38, u"Telefon Numarası"},
    {39, u"&Telefon Numarası:"},
    {43, u"%d öğe içe aktarılacak."},
    {47, u"Seç"},
    {48, u"Adres Defterine Aktar"},
    {49, u"İçe Aktarılacak Adresler"},
    {50, u"Kişi"},
    {51, u"Grup"},
    {52, u"4 basamaklı bir sayı girin."},
    {53, u"CSV Dosyası"},
    {54, u"WAB Dosyası"},
    {55, u"MAPI Kullan"},
    {56, u"CSV Dosyası (*.csv)|*.csv|Tüm Dosyalar (*.*)|*.*||"},
    {57, u"WAB Dosyası (*.wab)|*.wab|Tüm Dosyalar (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Belirtilen dosya bulunamadı."},
    {61, u"İçe aktarabileceğiniz en fazla öğe sayısı %d."},
    {62, u"İçe aktarabileceğiniz en fazla öğe sayısı %d. Sınırı aşan öğeler iptal edildi."},
    {63, u"CSV dosyası okunamıyor."},
    {64, u"İçe aktarılamıyor."},
    {65, u"Öğeleri Ata (PC Faks Adres Defteri)"},
    {66, u"Öğeleri Ata (Faks)"},
    {67, u"Öğeleri Ata (E-posta)"},
    {68, u"Şunları atayın:\n\n"},
    {69, u"%s\n"},
    {70, u"Uyarı"},
};

}  // namespace

const LanguageResources kResourcesTr = {
    1055,
    kDialogs,
    kStrings,
    {u"Tamam", u"İptal", u"< &Geri", u"İ&leri >", u"Son", u"&Yardım"}};

}  // namespace trellis
