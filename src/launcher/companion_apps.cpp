#include "launcher/companion_apps.h"

#include <QMessageBox>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/launcher_ids.h"
#include "launcher/launcher_resources.h"
#include "platform/process.h"
#include "platform/registry.h"

namespace launcher {
namespace {

// The registry value is read into room for 260 characters and the terminator.
constexpr size_t kLongestPath = 260;

}  // namespace

QString CompanionPath(const CLauncherResources& resources, Companion app) {
  platform::CRegKey key;
  if (key.Open(platform::RegistryHive::LocalMachine, resources.String(IDS_INSTALL_KEY).toStdString()) != 0) return {};
  const uint32_t valueId = app == Companion::Editor ? IDS_RDK_VALUE : IDS_SCH_VALUE;
  std::u16string path;
  if (key.QueryString(resources.String(valueId).toStdString(), kLongestPath, &path) != 0) return {};
  return QString::fromStdU16String(path);
}

int StartCompanion(const QString& path, const QStringList& files) {
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<size_t>(files.size()));
  for (const QString& f : files) arguments.push_back(f.toStdString());
  return platform::StartProgram(path.toStdString(), arguments);
}

void ShowCannotStart(const CLauncherResources& resources, QWidget* parent, const QString& path, int error) {
  qWarning("quorin-launcher: cannot start \"%s\": %s", qUtf8Printable(path),
           path.isEmpty() ? "the application is not installed" : std::strerror(error));
  QMessageBox box(QMessageBox::Warning, resources.String(IDS_PRODUCT_NAME), resources.String(IDS_CANNOT_START),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("CannotStart"));
  box.exec();
}

}  // namespace launcher
