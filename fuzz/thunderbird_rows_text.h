// Thunderbird's rows as the fuzz targets take them from their input.
#pragma once
#include <QString>
#include <string_view>
#include <vector>

#include "trellis/sources/thunderbird_rows.h"

namespace fuzzinput {

inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

inline QString Field(const std::vector<std::string_view>& fields, size_t i) {
  if (i >= fields.size()) return QString();
  return QString::fromUtf8(fields[i].data(), static_cast<qsizetype>(fields[i].size()));
}

// Rows separated by 0x1E, their fields by 0x1F, each row's first field
// naming its table: "c" cards (uid), "p" properties (card, name, value), "l"
// lists (uid, name, description), "m" list_cards (list, card). Texts are
// UTF-8, as SQLite hands them out.
inline void AddRows(trellis::CThunderbirdRows& rows, std::string_view text) {
  for (const std::string_view row : Split(text, '\x1E')) {
    const std::vector<std::string_view> f = Split(row, '\x1F');
    if (f[0] == "c") {
      rows.AddCard(Field(f, 1));
    } else if (f[0] == "p") {
      rows.AddProperty(Field(f, 1), Field(f, 2), Field(f, 3));
    } else if (f[0] == "l") {
      rows.AddList(Field(f, 1), Field(f, 2), Field(f, 3));
    } else if (f[0] == "m") {
      rows.AddListMember(Field(f, 1), Field(f, 2));
    }
  }
}

}  // namespace fuzzinput
