// Reader for Windows-style INI settings files (GetPrivateProfileInt).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The text of a settings file, parsed once: its sections and their keys,
// for callers that ask it more than one thing. Section and key names
// compare without regard to case; a repeated section adds its keys to the
// first, and the first occurrence of a key wins. Lines end at CR or LF;
// ';' starts a comment line; UTF-8 and UTF-16 with a byte-order mark are
// read as Notepad writes them.
class CProfileText {
 public:
  explicit CProfileText(std::string_view rawText);

  // The sections' names, trimmed, in the order they first appear.
  std::vector<std::string> Sections() const;
  // The text of `key` in `section`, trimmed and without one pair of
  // enclosing quotes; empty for a key written without '='; nothing when
  // the section or the key is not there.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
  };
  std::vector<Section> m_sections;
};

// A settings file by its path. Values are decimal or 0x-prefixed
// hexadecimal integers, optionally signed; anything else, and a missing
// file, section or key, yields the default. Like Windows, a value that
// starts with digits and continues with other text takes the digits. A
// file larger than a settings file can be is not read at all.
class CProfile {
 public:
  explicit CProfile(std::string path) : m_path(std::move(path)) {}

  int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
  // Raw text of a key, trimmed; `found` tells whether it was present.
  std::string GetString(std::string_view section, std::string_view key, const std::string& defaultValue,
                        bool* found = nullptr) const;
  // The whole file, parsed; nothing when it cannot be read.
  std::optional<CProfileText> Read() const;

  const std::string& Path() const { return m_path; }

  // Parsing on a text held in memory, for callers and fuzzing that already have the bytes.
  static std::string Lookup(std::string_view text, std::string_view section, std::string_view key, bool* found);
  static bool ParseInt(std::string_view value, int* out);

 private:
  std::string m_path;
};

}  // namespace platform
