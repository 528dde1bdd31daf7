#include "csv_charset.h"

#include "file_io.h"
#include "messages.h"
#include "platform/text.h"
#include "record_fields.h"
#include "terminal_text.h"

namespace cli {

std::vector<std::string> EntriesLosingCharacters(void* book, const std::string& kindKey, std::string* charset) {
  *charset = platform::AnsiCodePageName();
  std::vector<std::string> losing;
  const Kind* kind = FindKind(kindKey);
  if (kind == nullptr) return losing;
  for (const Record& r : RecordsOf(book, *kind)) {
    bool lost = false;
    std::u16string name;
    for (const Field& f : kind->fields) {
      if (f.type != FieldType::text) continue;
      const std::u16string text = GetText(r, f);
      if (std::string(f.key) == "name") name = text;
      // The same conversion the CSV writer makes, and back: what does not
      // come back was replaced.
      if (!lost && platform::AnsiToUtf16(platform::Utf16ToAnsi(text)) != text) lost = true;
    }
    if (!lost) continue;
    const Field* number = kind->fields.empty() ? nullptr : &kind->fields.front();
    std::string label = name.empty() ? "(no name)" : Printable(name);
    if (number != nullptr && number->type == FieldType::number) {
      label.insert(0, "No. " + std::to_string(GetUnsigned(r, *number)) + " (");
      label += ')';
    }
    losing.push_back(label);
  }
  return losing;
}

void WarnAboutReplacedCharacters(void* book, const std::string& kindKey, const std::string& csvPath) {
  std::string charset;
  const std::vector<std::string> losing = EntriesLosingCharacters(book, kindKey, &charset);
  if (losing.empty()) return;
  std::string list;
  for (size_t i = 0; i < losing.size() && i < 5; ++i) list += (i ? ", " : "") + losing[i];
  if (losing.size() > 5) list += ", and " + std::to_string(losing.size() - 5) + " more";
  Warn("", "warning: " + ShownOutput(csvPath) + ": " + Counted(losing.size(), "entry", "entries") +
               " hold characters that " + charset + " cannot hold; they were written as '?': " + list +
               " (a UTF-8 locale, such as LANG=C.UTF-8, keeps them)");
}

}  // namespace cli
