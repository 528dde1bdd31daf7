#include "platform/ui/desktop_open.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

namespace platform {

bool OpenWithDesktop(const std::string& path) {
  if (QGuiApplication::instance() == nullptr || path.empty()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool OpenUrlWithDesktop(const std::string& url) {
  if (QGuiApplication::instance() == nullptr || url.empty()) return false;
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace platform
