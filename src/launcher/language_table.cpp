#include "launcher/language_table.h"

#include "platform/registry.h"

namespace launcher {
namespace {

constexpr CLanguageRow kLanguages[] = {
    {"eng", 1033, 9}, {"dan", 1030, 7}, {"ger", 1031, 7}, {"spa", 3082, 7}, {"fre", 1036, 7},
    {"ita", 1040, 7}, {"dut", 1043, 7}, {"swe", 1053, 7}, {"epo", 1046, 7}, {"rus", 1049, 7},
    {"hun", 1038, 7}, {"cze", 1029, 7}, {"pol", 1045, 7}, {"tur", 1055, 7},
};

constexpr char kEditorKey[] = "Software\\Varno\\Roster Desk";
constexpr char kLanguageValue[] = "RDKLANG";
// The value is read into room for three characters and the terminator.
constexpr size_t kLongestCode = 3;

}  // namespace

std::span<const CLanguageRow> LanguageTable() { return kLanguages; }

const CLanguageRow& LanguageOfCode(const QString& code) {
  const QString lower = code.toLower();
  for (const CLanguageRow& row : kLanguages) {
    if (lower == QLatin1String(row.code)) return row;
  }
  return kLanguages[0];
}

const CLanguageRow& LookupLanguage() {
  platform::CRegKey key;
  if (key.Open(platform::RegistryHive::LocalMachine, kEditorKey) != 0) return kLanguages[0];
  std::u16string code;
  if (key.QueryString(kLanguageValue, kLongestCode, &code) != 0) return kLanguages[0];
  return LanguageOfCode(QString::fromStdU16String(code));
}

QString ResourceFileName(const CLanguageRow& row) {
  return QStringLiteral("LauncherRes_%1.rcc").arg(QLatin1String(row.code));
}

}  // namespace launcher
