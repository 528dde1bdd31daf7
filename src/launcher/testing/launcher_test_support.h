// Helpers shared by the launcher's tests: a private folder for the
// registry and the session files, registry fixtures, and a driver for
// modal dialogs.
#pragma once
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "testing/test_folder.h"

namespace launcher::testing {

// The launcher's own keys in the two hives, as a hive file's section line.
inline constexpr char kMachineSettings[] = "[HKEY_LOCAL_MACHINE\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n";
inline constexpr char kUserSettings[] = "[HKEY_CURRENT_USER\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n";

// A temporary folder standing in for the user's home, configuration,
// runtime folder and both registry hives.
class CLauncherTestDir : public trellis::testing::CTestFolder {
 public:
  std::string UserHive() const { return File("HKEY_CURRENT_USER.reg"); }
  std::string MachineHive() const { return File("HKEY_LOCAL_MACHINE.reg"); }

  // Writes a hive file: "REGEDIT4" and the given keys and values.
  void WriteUserHive(const std::string& body) const;
  void WriteMachineHive(const std::string& body) const;
  // The editor's install data naming the two companions, and its language.
  void InstallCompanions(const std::string& editor, const std::string& scanner, const std::string& language = "") const;
};

// Runs `action` on the next modal dialog that opens (waiting at most a few
// seconds for it); use before the call that opens it.
void WhenModal(std::function<void(QWidget*)> action);

// The text of every NUL-separated argument a companion probe recorded.
std::vector<std::string> ReadProbeArguments(const std::string& file);
// The probe files written below `prefix` (one per start), waiting up to a
// few seconds for `count` of them.
std::vector<std::string> WaitForProbeFiles(const std::string& prefix, size_t count);

// Escapes a path for a quoted .reg string.
std::string RegQuote(const std::string& text);

}  // namespace launcher::testing
