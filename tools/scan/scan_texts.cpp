/*
 * Holds the translated messages in one constant table and picks a row, either by language code or
 * from the user's environment. UserTexts turns the environment into a code and leaves the table
 * search to TextsOf, so both share one fallback to English. The strings are UTF-8 and are decoded
 * as such when the message is built. Each notStarted text must keep both %1 and %2, in whatever
 * order the language wants, because NotStartedText fills them by number. Long texts are split into
 * adjacent literals that the compiler joins, so the space before a break is part of the sentence.
 */
#include "scan_texts.h"

#include "dialogkit/language_codes.h"
#include "platform/environment.h"

namespace scan {
namespace {

// The package names and the command stay as they are in every language.
constexpr ScanTexts kTexts[] = {
    {"eng", "No scanning application is installed.",
     "Install one of the packages simple-scan, skanlite or xsane, for example with \"sudo apt install "
     "simple-scan\"; Rapid Capture Hub then starts it.",
     "%1 could not be started: %2."},
    {"dan", "Der er ikke installeret noget scanningsprogram.",
     "Installer en af pakkerne simple-scan, skanlite eller xsane, for eksempel med \"sudo apt install "
     "simple-scan\"; Rapid Capture Hub starter det derefter.",
     "%1 kunne ikke startes: %2."},
    {"ger", "Es ist kein Scanprogramm installiert.",
     "Installieren Sie eines der Pakete simple-scan, skanlite oder xsane, zum Beispiel mit „sudo apt "
     "install simple-scan“; Rapid Capture Hub startet es dann.",
     "%1 konnte nicht gestartet werden: %2."},
    {"spa", "No hay ninguna aplicación de escaneo instalada.",
     "Instale uno de los paquetes simple-scan, skanlite o xsane, por ejemplo con «sudo apt install "
     "simple-scan»; después Rapid Capture Hub la iniciará.",
     "No se pudo iniciar %1: %2."},
    {"fre", "Aucune application de numérisation n’est installée.",
     "Installez l’un des paquets simple-scan, skanlite ou xsane, par exemple avec « sudo apt install "
     "simple-scan » ; Rapid Capture Hub la lancera ensuite.",
     "Impossible de lancer %1 : %2."},
    {"ita", "Non è installata alcuna applicazione di scansione.",
     "Installare uno dei pacchetti simple-scan, skanlite o xsane, ad esempio con «sudo apt install "
     "simple-scan»; Rapid Capture Hub la avvierà poi.",
     "Impossibile avviare %1: %2."},
    {"dut", "Er is geen scanprogramma geïnstalleerd.",
     "Installeer een van de pakketten simple-scan, skanlite of xsane, bijvoorbeeld met ‘sudo apt install "
     "simple-scan’; Rapid Capture Hub start het daarna.",
     "%1 kon niet worden gestart: %2."},
    {"swe", "Inget skanningsprogram är installerat.",
     "Installera ett av paketen simple-scan, skanlite eller xsane, till exempel med ”sudo apt install "
     "simple-scan”; Rapid Capture Hub startar det sedan.",
     "%1 kunde inte startas: %2."},
    {"epo", "Nenhum aplicativo de digitalização está instalado.",
     "Instale um dos pacotes simple-scan, skanlite ou xsane, por exemplo com \"sudo apt install "
     "simple-scan\"; o Rapid Capture Hub o iniciará depois.",
     "Não foi possível iniciar %1: %2."},
    {"rus", "Не установлено ни одной программы для сканирования.",
     "Установите один из пакетов simple-scan, skanlite или xsane, например командой «sudo apt install "
     "simple-scan»; затем Rapid Capture Hub будет запускать её.",
     "Не удалось запустить %1: %2."},
    {"hun", "Nincs telepítve szkennelőalkalmazás.",
     "Telepítse a simple-scan, a skanlite vagy az xsane csomag egyikét, például ezzel: „sudo apt install "
     "simple-scan”; ezután a Rapid Capture Hub elindítja.",
     "A(z) %1 nem indítható el: %2."},
    {"cze", "Není nainstalována žádná aplikace pro skenování.",
     "Nainstalujte jeden z balíčků simple-scan, skanlite nebo xsane, například příkazem „sudo apt install "
     "simple-scan“; Rapid Capture Hub ji pak spustí.",
     "%1 nelze spustit: %2."},
    {"pol", "Nie zainstalowano żadnej aplikacji do skanowania.",
     "Zainstaluj jeden z pakietów simple-scan, skanlite lub xsane, na przykład poleceniem „sudo apt "
     "install simple-scan”; Rapid Capture Hub będzie ją wtedy uruchamiać.",
     "Nie można uruchomić %1: %2."},
    {"tur", "Yüklü bir tarama uygulaması yok.",
     "simple-scan, skanlite veya xsane paketlerinden birini yükleyin, örneğin \"sudo apt install "
     "simple-scan\" ile; Rapid Capture Hub daha sonra onu başlatır.",
     "%1 başlatılamadı: %2."},
};

}  // namespace

// Searches the table from the top and compares whole codes, case included: "rus" passes nine rows
// and stops at the tenth, while "xyz" or an empty code matches none of the 14. The reference
// points into the constant table, so it stays valid and callers need not copy the row.
const ScanTexts& TextsOf(std::string_view code) {
  for (const ScanTexts& texts : kTexts) {
    if (code == texts.code) return texts;
  }
  // The fallback goes by position, so the eng row has to stay first when rows are added or sorted.
  return kTexts[0];
}

const ScanTexts& UserTexts() {
  // The first function supplies environment variables by name. The second accepts every language
  // offered, so a language in kLanguageCodes without a row here would still be chosen and then
  // shown in English.
  const trellis::LanguageCode* row = trellis::PreferredLanguage([](const char* name) { return platform::GetEnv(name); },
                                                                [](const trellis::LanguageCode&) { return true; });
  // A null row means no language was settled on, as with LANG "C.UTF-8" and an empty LANGUAGE; it
  // must be tested before code is read.
  return TextsOf(row != nullptr ? row->code : "eng");
}

}  // namespace scan
