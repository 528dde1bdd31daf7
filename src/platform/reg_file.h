// One registry hive held in the text form regedit exports ("REGEDIT4" or
// "Windows Registry Editor Version 5.00"): keys in brackets with the hive's
// full name, then their values as "name"="text", "name"=hex:..,
// "name"=dword:........ or "name"=hex(n):... Parsing never throws and never
// guesses: what it cannot read is reported with its line, so a writer can
// refuse to overwrite a file it would otherwise lose parts of.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Value types, numbered as the registry numbers them.
constexpr uint32_t kRegSz = 1;
constexpr uint32_t kRegExpandSz = 2;
constexpr uint32_t kRegBinary = 3;
constexpr uint32_t kRegDword = 4;
constexpr uint32_t kRegMultiSz = 7;

struct RegValue {
  std::string name;  // UTF-8; empty for the default value ("@")
  uint32_t type = kRegBinary;
  std::vector<uint8_t> data;  // as the registry stores it (strings UTF-16LE with terminator)
};

struct RegKey {
  std::string path;  // below the hive, UTF-8: "Software\Varno\Roster Desk"
  std::vector<RegValue> values;
};

class CRegFile {
 public:
  // `hiveName` is the full name that every key of the file starts with
  // ("HKEY_CURRENT_USER").
  explicit CRegFile(std::string hiveName) : m_hiveName(std::move(hiveName)) {}

  // Reads the text of a .reg file (UTF-8 with or without byte-order mark, or
  // UTF-16LE with one). Lines that cannot be read are skipped; the first of
  // them is remembered (BadLine, Problem). Returns false when anything was
  // skipped.
  bool Parse(std::string_view bytes);

  // Line number (1-based) of the first line that could not be read, 0 when
  // the whole file was read.
  int BadLine() const { return m_nBadLine; }
  const std::string& Problem() const { return m_problem; }

  // Key names compare without regard to case, as the registry does. A key
  // exists when it or one of its subkeys is listed.
  bool KeyExists(std::string_view path) const;
  const RegValue* FindValue(std::string_view path, std::string_view name) const;

  // Creates the key when needed and sets the value (replacing one of the same
  // name).
  void SetValue(std::string_view path, const RegValue& value);
  // Removes the value (the key stays, as the registry keeps a key whose
  // last value goes); false when there was none.
  bool DeleteValue(std::string_view path, std::string_view name);

  // The file's text in the REGEDIT4 form, UTF-8.
  std::string Serialize() const;

  const std::vector<RegKey>& Keys() const { return m_keys; }

  // Helpers for callers that build values.
  static RegValue StringValue(std::string name, std::u16string_view text);
  static RegValue BinaryValue(std::string name, std::vector<uint8_t> bytes);

 private:
  RegKey* FindKey(std::string_view path);
  const RegKey* FindKey(std::string_view path) const;
  void Fail(int line, std::string problem);

  std::string m_hiveName;
  std::vector<RegKey> m_keys;
  int m_nBadLine = 0;
  std::string m_problem;
};

// Compares two key or value names as the registry does (ASCII letters
// without regard to case).
bool RegNamesEqual(std::string_view a, std::string_view b);

}  // namespace platform
