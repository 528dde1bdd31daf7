/*
 * Turns the text of a locale file into a language code, checks program paths, and stores both
 * kinds of value in the registry. The locale text is first split into a map of assignments, from
 * which the shared language lookup then asks for the variables it wants. Write does not check its
 * paths itself, so callers pass them through CheckPath first.
 */
#include "install_data.h"

#include <map>

#include "dialogkit/language_codes.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace installdata {
namespace {

// Returns a view into the same text, valid only as long as that text lives. The carriage return is
// cut at the end only, where a Windows line end leaves it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// NAME=value lines as pam_env and the shell read /etc/default/locale:
// comments, blank lines, "export", and values in single or double quotes.
std::map<std::string, std::string> ReadAssignments(std::string_view text) {
  std::map<std::string, std::string> values;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // A last line without a line feed has no `end`: npos + 1 would wrap to 0, remove nothing and
    // loop forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.substr(0, 7) == "export ") line = Trim(line.substr(7));
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    std::string_view value = Trim(line.substr(eq + 1));
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    // A name assigned twice keeps its last value, as in a shell.
    values[std::string(Trim(line.substr(0, eq)))] = std::string(value);
  }
  return values;
}

}  // namespace

std::optional<std::string> SystemLanguage(std::string_view localeFile) {
  const std::map<std::string, std::string> values = ReadAssignments(localeFile);
  const trellis::LanguageCode* row = trellis::PreferredLanguage(
      [&](const char* name) -> std::optional<std::string> {
        // A variable set to nothing is passed on as an empty text, distinct from one that is
        // absent. The filter after this lookup accepts every language row.
        const auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
      },
      [](const trellis::LanguageCode&) { return true; });
  if (row == nullptr) return std::nullopt;
  return std::string(row->code);
}

std::string CheckPath(const std::string& path) {
  if (path.empty() || path.front() != '/') return "is not a full path";
  // Counts UTF-16 units, not bytes: a two-byte umlaut counts once, a character beyond U+FFFF
  // twice.
  if (platform::Utf8ToUtf16(path).size() > kLongestPath) {
    return "is longer than the " + std::to_string(kLongestPath) + " characters the launcher reads";
  }
  return {};
}

uint32_t Write(const InstallData& data) {
  using platform::CRegFile;
  // One replacement of the file: a failure leaves the old install data whole.
  return platform::CRegKey::Update(platform::RegistryHive::LocalMachine, [&](CRegFile& file) {
    const auto text = [](const char* name, const std::string& value) {
      return CRegFile::StringValue(name, platform::Utf8ToUtf16(value));
    };
    file.SetValue(kInstallKey, text("RDKNAME", data.editor));
    file.SetValue(kInstallKey, text("SCHNAME", data.scanner));
    if (data.language) {
      file.SetValue(kEditorKey, text("RDKLANG", *data.language));
    } else {
      file.DeleteValue(kEditorKey, "RDKLANG");
    }
    return true;
  });
}

}  // namespace installdata
