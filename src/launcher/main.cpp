// The launcher program.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "launcher/clauncher_app.h"
#include "launcher/launcher_ids.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  const QString exe = QString::fromStdString(platform::ExecutablePath());
  const QString exeDir = exe.isEmpty() ? QString() : QFileInfo(exe).absolutePath();

  launcher::CLauncherApp app;
  // Decided before any window system is contacted: a second start or a
  // log-on start that is switched off costs next to nothing.
  switch (app.InitInstance(arguments, exeDir)) {
    case launcher::CLauncherApp::Start::Run: break;
    case launcher::CLauncherApp::Start::StartupOff:
    case launcher::CLauncherApp::Start::OtherInstance: return 0;
    case launcher::CLauncherApp::Start::Failed:
      std::fprintf(stderr, "quorin-launcher: cannot start: %s\n", app.Error().c_str());
      return 1;
  }
  // The window class: other programs see it as the window's X11 class.
  QCoreApplication::setApplicationName(app.ClassName());
  QApplication qapp(argc, argv);
  const int code = app.RunMainWindow();
  app.ExitInstance();
  return code;
}
