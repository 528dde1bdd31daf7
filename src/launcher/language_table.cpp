#include "launcher/language_table.h"

#include <array>

#include "dialogkit/language_codes.h"
#include "platform/registry.h"

namespace launcher {
namespace {

// The product's languages in their order; English captions are drawn at 9
// points, all others at 7.
constexpr auto kLanguages = [] {
  std::array<CLanguageRow, std::size(trellis::kLanguageCodes)> rows{};
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i] = {trellis::kLanguageCodes[i].code, trellis::kLanguageCodes[i].langId, i == 0 ? 9 : 7};
  }
  return rows;
}();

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
