#include "trellis/l10n/ui_host.h"

#include <QApplication>
#include <QThread>
#include <mutex>
#include <optional>
#include <string>

#include "platform/environment.h"
#include "platform/runtime_dir.h"

namespace trellis {
namespace {

std::mutex g_mutex;
QApplication* g_ownApp = nullptr;  // lives as long as the process
bool g_ownAppInvisible = false;

bool EnvSet(const char* name) {
  const std::optional<std::string> value = platform::GetEnv(name);
  return value && !value->empty();
}

bool UsableHere(QCoreApplication* app) {
  return qobject_cast<QApplication*>(app) != nullptr && app->thread() == QThread::currentThread();
}

bool IsInvisiblePlatform(const QString& name) {
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

}  // namespace

bool EnsureUiHost() {
  if (QCoreApplication* app = QCoreApplication::instance()) return UsableHere(app);
  std::lock_guard lock(g_mutex);
  if (QCoreApplication* app = QCoreApplication::instance()) return UsableHere(app);

  // Without a display only the offscreen platform can start. With one, the
  // desktop's platform is tried first and offscreen is the fallback, so a
  // display that refuses the connection does not end the host process.
  static std::string platforms;
  if (!EnvSet("QT_QPA_PLATFORM")) {
    if (EnvSet("WAYLAND_DISPLAY")) platforms += "wayland;";
    if (EnvSet("DISPLAY")) platforms += "xcb;";
    platforms += "offscreen";
  }
  const bool hasDisplay = EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY");
  if (!hasDisplay) platforms = "offscreen";

  static char arg0[] = "trellis";
  static char arg1[] = "-platform";
  static char* argv[] = {arg0, arg1, nullptr, nullptr};
  static int argc = 1;
  if (!platforms.empty()) {
    argv[2] = platforms.data();
    argc = 3;
  }
  // Qt wants a private runtime folder and warns on standard error without
  // one; give it one rather than let it guess.
  platform::EnsurePrivateRuntimeDir();
  g_ownApp = new QApplication(argc, argv);
  g_ownAppInvisible = IsInvisiblePlatform(QGuiApplication::platformName());
  return true;
}

bool UnattendedUi() {
  if (!EnsureUiHost()) return true;
  std::lock_guard lock(g_mutex);
  return g_ownApp != nullptr && QCoreApplication::instance() == g_ownApp && g_ownAppInvisible;
}

}  // namespace trellis
