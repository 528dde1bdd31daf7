// The launcher program: picks its language and resource file, honours the
// log-on switch "/s", keeps to one launcher per user session (a second start
// brings the first one forward instead) and runs the main window.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "launcher/clauncher_setting_data.h"
#include "launcher/launcher_resources.h"
#include "platform/single_instance.h"

namespace launcher {

// Whether the command line (the arguments after the program's name) is the
// log-on switch: exactly "/s" in any case, nothing more.
bool IsStartupSwitch(const QStringList& arguments, const QString& switchText);

// Where the resource file `fileName` of the program in `exeDir` is: beside
// the program when it is there (a build tree), else in the installed
// tree's share/quorin-launcher.
QString LanguageFilePath(const QString& exeDir, const QString& fileName);

class CLauncherApp {
 public:
  CLauncherApp();
  ~CLauncherApp();

  // What InitInstance decided before any window exists.
  enum class Start {
    Run,            // this process is the launcher: run the window
    StartupOff,     // "/s" with "Startup" off: ends at once
    OtherInstance,  // a launcher runs already and was brought forward
    Failed,         // the lock or the socket could not be had
  };

  // Everything up to the window: language and resource file, the "/s"
  // switch, the single-instance lock and socket. `exeDir` is the folder
  // with the resource files.
  Start InitInstance(const QStringList& arguments, const QString& exeDir);

  // Runs the main window until it ends (needs a QApplication); returns the
  // program's exit code.
  int RunMainWindow();

  // Releases the lock and the socket.
  void ExitInstance();

  const CLauncherResources& Resources() const { return m_resources; }
  const QString& ClassName() const { return m_strClassName; }
  const QString& MutexName() const { return m_strMutexName; }
  const std::string& Error() const { return m_error; }

 private:
  void LoadLanguageFile(const QString& exeDir);
  bool BringOtherInstanceForward();

  CLauncherResources m_resources;
  CLauncherSettingData m_settings;
  QString m_strClassName;
  QString m_strMutexName;
  std::unique_ptr<platform::CInstanceLock> m_mutex;
  std::unique_ptr<platform::CInstanceServer> m_server;
  std::string m_error;
};

}  // namespace launcher
