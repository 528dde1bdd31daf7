#include "platform/reg_file.h"

#include <algorithm>
#include <cstdio>

#include "platform/ascii.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr std::string_view kHeader4 = "REGEDIT4";
constexpr std::string_view kHeader5 = "Windows Registry Editor Version 5.00";

// A line may end in the CR of a Windows line end.
std::string_view TrimLine(std::string_view s) { return TrimRight(TrimLeft(s), " \t\r"); }

// A quoted text at the start of `s` with regedit's two escapes (\\ and \");
// any other backslash stands for itself. Returns false when the closing
// quote is missing; `rest` is what follows it.
bool ReadQuoted(std::string_view s, std::string* out, std::string_view* rest) {
  if (s.empty() || s.front() != '"') return false;
  out->clear();
  for (size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
      out->push_back(s[++i]);
    } else if (c == '"') {
      *rest = s.substr(i + 1);
      return true;
    } else {
      out->push_back(c);
    }
  }
  return false;
}

// "01,00,ff" (spaces allowed around the bytes, a trailing comma too).
bool ReadHexList(std::string_view s, std::vector<uint8_t>* out) {
  out->clear();
  s = TrimLine(s);
  while (!s.empty()) {
    s = TrimLine(s);
    if (s.size() < 2) return false;
    const int hi = HexDigitValue(s[0]);
    const int lo = HexDigitValue(s[1]);
    if (hi < 0 || lo < 0) return false;
    out->push_back(static_cast<uint8_t>(hi * 16 + lo));
    s = TrimLine(s.substr(2));
    if (s.empty()) break;
    if (s.front() != ',') return false;
    s.remove_prefix(1);
  }
  return true;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

// The text of a string value, when it is one that a quoted line can carry
// (complete UTF-16 with its terminator, no line breaks or NULs inside).
bool PrintableString(const RegValue& v, std::string* text) {
  if (v.type != kRegSz || v.data.size() < 2 || v.data.size() % 2 != 0) return false;
  std::u16string units;
  for (size_t i = 0; i + 1 < v.data.size(); i += 2) {
    units.push_back(static_cast<char16_t>(v.data[i] | (v.data[i + 1] << 8)));
  }
  if (units.back() != u'\0') return false;
  units.pop_back();
  if (units.find_first_of(u"\r\n", 0, 3) != std::u16string::npos) return false;
  *text = Utf16ToUtf8(units);
  return true;
}

std::string HexLine(std::string line, const std::vector<uint8_t>& bytes) {
  // regedit wraps long lists after about 76 columns, the next line indented
  // by two spaces.
  size_t column = line.size();
  for (size_t i = 0; i < bytes.size(); ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    line += hex;
    column += 2;
    if (i + 1 < bytes.size()) {
      line += ',';
      ++column;
      if (column > 76) {
        line += "\\\n  ";
        column = 2;
      }
    }
  }
  return line;
}

std::string SerializeValue(const RegValue& v) {
  std::string line = v.name.empty() ? std::string("@") : Quote(v.name);
  line += '=';
  std::string text;
  if (PrintableString(v, &text)) return line + Quote(text);
  if (v.type == kRegDword && v.data.size() == 4) {
    char hex[16];
    const uint32_t n = v.data[0] | (v.data[1] << 8) | (v.data[2] << 16) | (static_cast<uint32_t>(v.data[3]) << 24);
    std::snprintf(hex, sizeof hex, "dword:%08x", n);
    return line + hex;
  }
  if (v.type == kRegBinary) return HexLine(line + "hex:", v.data);
  char prefix[24];
  std::snprintf(prefix, sizeof prefix, "hex(%x):", v.type);
  return HexLine(line + prefix, v.data);
}

// The file's bytes as UTF-8 text.
std::string DecodeText(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xFE) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      units.push_back(
          static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
    }
    return Utf16ToUtf8(units);
  }
  if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xEF && static_cast<uint8_t>(bytes[1]) == 0xBB &&
      static_cast<uint8_t>(bytes[2]) == 0xBF) {
    bytes.remove_prefix(3);
  }
  return std::string(bytes);
}

}  // namespace

bool RegNamesEqual(std::string_view a, std::string_view b) { return EqualsNoCase(a, b); }

void CRegFile::Fail(int line, std::string problem) {
  if (m_nBadLine != 0) return;
  m_nBadLine = line;
  m_problem = std::move(problem);
}

bool CRegFile::Parse(std::string_view bytes) {
  m_keys.clear();
  m_nBadLine = 0;
  m_problem.clear();
  const std::string text = DecodeText(bytes);

  bool sawHeader = false;
  RegKey* current = nullptr;
  bool inSkippedKey = false;  // values of a key that could not be read are skipped with it
  size_t pos = 0;
  int lineNo = 0;
  while (pos <= text.size()) {
    // One logical line: a trailing backslash continues a value on the next.
    const int firstLine = lineNo + 1;
    std::string logical;
    bool more = true;
    while (more && pos <= text.size()) {
      const size_t end = std::min(text.find('\n', pos), text.size());
      std::string_view physical = std::string_view(text).substr(pos, end - pos);
      pos = end + 1;
      ++lineNo;
      physical = TrimLine(physical);
      const char first = logical.empty() ? (physical.empty() ? '\0' : physical.front()) : logical.front();
      more = !physical.empty() && physical.back() == '\\' && (first == '"' || first == '@');
      if (more) physical.remove_suffix(1);
      logical += physical;
    }
    const std::string_view line = TrimLine(logical);
    if (line.empty() || line.front() == ';') continue;

    if (!sawHeader) {
      if (line != kHeader4 && line != kHeader5) {
        Fail(firstLine, "the file does not start with REGEDIT4");
        m_keys.clear();
        return false;
      }
      sawHeader = true;
      continue;
    }

    if (line.front() == '[') {
      current = nullptr;
      inSkippedKey = true;
      if (line.back() != ']') {
        Fail(firstLine, "a key line without its closing bracket");
        continue;
      }
      std::string_view name = line.substr(1, line.size() - 2);
      const bool remove = !name.empty() && name.front() == '-';
      if (remove) name.remove_prefix(1);
      if (!StartsWithNoCase(name, m_hiveName) || (name.size() > m_hiveName.size() && name[m_hiveName.size()] != '\\')) {
        Fail(firstLine, "a key of another hive than " + m_hiveName);
        continue;
      }
      name.remove_prefix(std::min(name.size(), m_hiveName.size() + 1));
      inSkippedKey = false;
      if (remove) {
        std::erase_if(m_keys, [&](const RegKey& k) {
          return RegNamesEqual(k.path, name) ||
                 (k.path.size() > name.size() && StartsWithNoCase(k.path, name) && k.path[name.size()] == '\\');
        });
        continue;
      }
      current = FindKey(name);
      if (current == nullptr) {
        m_keys.push_back(RegKey{std::string(name), {}});
        current = &m_keys.back();
      }
      continue;
    }

    if (line.front() != '"' && line.front() != '@') {
      Fail(firstLine, "a line that is neither a key nor a value");
      continue;
    }
    if (current == nullptr) {
      if (!inSkippedKey) Fail(firstLine, "a value outside any key");
      continue;
    }
    RegValue value;
    std::string_view rest;
    if (line.front() == '@') {
      rest = line.substr(1);
    } else if (!ReadQuoted(line, &value.name, &rest)) {
      Fail(firstLine, "a value name without its closing quote");
      continue;
    }
    rest = TrimLine(rest);
    if (rest.empty() || rest.front() != '=') {
      Fail(firstLine, "a value without '='");
      continue;
    }
    rest = TrimLine(rest.substr(1));
    bool ok = true;
    if (rest == "-") {
      std::erase_if(current->values, [&](const RegValue& v) { return RegNamesEqual(v.name, value.name); });
      continue;
    }
    if (!rest.empty() && rest.front() == '"') {
      std::string textValue;
      std::string_view after;
      ok = ReadQuoted(rest, &textValue, &after) && TrimLine(after).empty();
      if (ok) value = StringValue(std::move(value.name), Utf8ToUtf16(textValue));
    } else if (StartsWithNoCase(rest, "dword:")) {
      const std::string_view digits = TrimLine(rest.substr(6));
      uint32_t n = 0;
      ok = !digits.empty() && digits.size() <= 8;
      for (const char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0) ok = false;
        n = n * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
      }
      value.type = kRegDword;
      value.data = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                    static_cast<uint8_t>(n >> 24)};
    } else if (StartsWithNoCase(rest, "hex:")) {
      value.type = kRegBinary;
      ok = ReadHexList(rest.substr(4), &value.data);
    } else if (StartsWithNoCase(rest, "hex(")) {
      const size_t close = rest.find("):");
      uint32_t type = 0;
      ok = close != std::string_view::npos && close > 4 && close <= 12;
      for (size_t i = 4; ok && i < close; ++i) {
        const int d = HexDigitValue(rest[i]);
        if (d < 0) ok = false;
        type = type * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
      }
      value.type = type;
      ok = ok && ReadHexList(rest.substr(close + 2), &value.data);
    } else {
      ok = false;
    }
    if (!ok) {
      Fail(firstLine, "a value whose data cannot be read");
      continue;
    }
    auto same = std::find_if(current->values.begin(), current->values.end(),
                             [&](const RegValue& v) { return RegNamesEqual(v.name, value.name); });
    if (same != current->values.end()) {
      value.name = std::move(same->name);
      *same = std::move(value);
    } else current->values.push_back(std::move(value));
  }
  if (!sawHeader && m_nBadLine == 0) {
    // An empty file is an empty hive, not a broken one.
    return true;
  }
  return m_nBadLine == 0;
}

RegKey* CRegFile::FindKey(std::string_view path) {
  for (RegKey& k : m_keys) {
    if (RegNamesEqual(k.path, path)) return &k;
  }
  return nullptr;
}

const RegKey* CRegFile::FindKey(std::string_view path) const { return const_cast<CRegFile*>(this)->FindKey(path); }

bool CRegFile::KeyExists(std::string_view path) const {
  for (const RegKey& k : m_keys) {
    if (RegNamesEqual(k.path, path)) return true;
    if (path.empty() ||
        (k.path.size() > path.size() && StartsWithNoCase(k.path, path) && k.path[path.size()] == '\\')) {
      return true;
    }
  }
  return false;
}

const RegValue* CRegFile::FindValue(std::string_view path, std::string_view name) const {
  const RegKey* key = FindKey(path);
  if (key == nullptr) return nullptr;
  for (const RegValue& v : key->values) {
    if (RegNamesEqual(v.name, name)) return &v;
  }
  return nullptr;
}

void CRegFile::SetValue(std::string_view path, const RegValue& value) {
  RegKey* key = FindKey(path);
  if (key == nullptr) {
    m_keys.push_back(RegKey{std::string(path), {}});
    key = &m_keys.back();
  }
  for (RegValue& v : key->values) {
    if (RegNamesEqual(v.name, value.name)) {
      // The registry keeps the name as it was first written.
      std::string name = std::move(v.name);
      v = value;
      v.name = std::move(name);
      return;
    }
  }
  key->values.push_back(value);
}

bool CRegFile::DeleteValue(std::string_view path, std::string_view name) {
  RegKey* key = FindKey(path);
  if (key == nullptr) return false;
  return std::erase_if(key->values, [&](const RegValue& v) { return RegNamesEqual(v.name, name); }) > 0;
}

std::string CRegFile::Serialize() const {
  std::string out(kHeader4);
  out += "\n\n";
  for (const RegKey& k : m_keys) {
    out += '[';
    out += m_hiveName;
    if (!k.path.empty()) {
      out += '\\';
      out += k.path;
    }
    out += "]\n";
    for (const RegValue& v : k.values) {
      out += SerializeValue(v);
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

RegValue CRegFile::StringValue(std::string name, std::u16string_view text) {
  RegValue v;
  v.name = std::move(name);
  v.type = kRegSz;
  for (const char16_t c : text) {
    v.data.push_back(static_cast<uint8_t>(c & 0xFF));
    v.data.push_back(static_cast<uint8_t>(c >> 8));
  }
  v.data.push_back(0);
  v.data.push_back(0);
  return v;
}

RegValue CRegFile::BinaryValue(std::string name, std::vector<uint8_t> bytes) {
  RegValue v;
  v.name = std::move(name);
  v.type = kRegBinary;
  v.data = std::move(bytes);
  return v;
}

}  // namespace platform
