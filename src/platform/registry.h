// The registry, kept as one .reg text file per hive: the current user's in
// $XDG_CONFIG_HOME/varno/HKEY_CURRENT_USER.reg (~/.config when unset), the
// machine's in /etc/varno/HKEY_LOCAL_MACHINE.reg; VARNO_REGISTRY_DIR puts
// both in one folder. A key is opened by reading its hive's file once;
// writes rewrite the whole file atomically under a lock, so a reader always
// sees the old or the new file, and two writers never lose each other's
// values. A file that cannot be read completely is never rewritten: the
// write is refused with a log line, and the file stays as it is.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/reg_file.h"

namespace platform {

enum class RegistryHive { CurrentUser, LocalMachine };

// Windows codes of registry results (and kErrorInvalidData of errors.h).
constexpr uint32_t kErrorMoreData = 234;

class CRegistry {
 public:
  // The hive's file as the environment names it now.
  static std::string HivePath(RegistryHive hive);
  static const char* HiveName(RegistryHive hive);

  // Where problems with the files are reported (one line each); stderr
  // unless replaced. Pass an empty function to restore stderr.
  static void SetLogSink(std::function<void(const std::string&)> sink);
  static void Log(const std::string& line);
};

// An open key: a snapshot of its hive taken when it was opened, like a
// handle that is read through and closed.
class CRegKey {
 public:
  // 0, or 2 when the key (or its hive's file) does not exist.
  uint32_t Open(RegistryHive hive, std::string_view path);
  bool IsOpen() const { return m_file != nullptr; }
  void Close() { m_file.reset(); }

  // A string value of at most `maxChars` characters: 0, 2 when missing,
  // 234 when longer, 13 when the value is not a string.
  uint32_t QueryString(std::string_view name, size_t maxChars, std::u16string* out) const;
  // A binary (or double-word) value of exactly `size` bytes: 0, 2 when
  // missing, 234 when longer, 13 when shorter or of another type.
  uint32_t QueryBinary(std::string_view name, size_t size, std::vector<uint8_t>* out) const;

  // Creates the key when needed and writes the value under the hive's lock.
  // 0, or the Windows code of the failure (13 when the present file cannot
  // be read completely and so is left alone).
  static uint32_t SetValue(RegistryHive hive, std::string_view path, const RegValue& value);
  // Removes the value under the hive's lock: 0 (also when there was none,
  // and then the file is left untouched), or the code as for SetValue.
  static uint32_t DeleteValue(RegistryHive hive, std::string_view path, std::string_view name);
  // Several changes in one replacement of the file: reads the hive's file
  // under its lock, lets `change` edit it, and writes it back when `change`
  // returns true. 0 or the code as for SetValue.
  static uint32_t Update(RegistryHive hive, const std::function<bool(CRegFile&)>& change);

 private:
  std::shared_ptr<const CRegFile> m_file;
  std::string m_path;  // the hive's file
  std::string m_key;   // the key below the hive
};

}  // namespace platform
