/*
 * Keeps the editor's settings in one INI file under the user's configuration folder. Each access
 * opens the file anew through Open, and a setter's changes are written out at the latest when its
 * QSettings object goes out of scope. The object itself therefore holds no state, and separate
 * instances share the same values.
 */
#include "editor_settings.h"

#include <QSettings>

#include "platform/user_dirs.h"

namespace editor {

namespace {

QSettings Open() { return QSettings(CEditorSettings::Path(), QSettings::IniFormat); }

}  // namespace

QString CEditorSettings::Path() {
  return QString::fromStdString(platform::XdgConfigHome()) + QStringLiteral("/varno/roster-desk.conf");
}

// A key that was never written gives an empty string, which callers take as the default file.
QString CEditorSettings::PcFaxFile() const { return Open().value(QStringLiteral("files/pcfax")).toString(); }

void CEditorSettings::SetPcFaxFile(const QString& path) {
  QSettings s = Open();
  s.setValue(QStringLiteral("files/pcfax"), path);
}

QString CEditorSettings::Folder() const { return Open().value(QStringLiteral("files/folder")).toString(); }

void CEditorSettings::SetFolder(const QString& folder) {
  QSettings s = Open();
  s.setValue(QStringLiteral("files/folder"), folder);
}

QByteArray CEditorSettings::Geometry() const { return Open().value(QStringLiteral("window/geometry")).toByteArray(); }

QByteArray CEditorSettings::State() const { return Open().value(QStringLiteral("window/state")).toByteArray(); }

void CEditorSettings::SetWindow(const QByteArray& geometry, const QByteArray& state) {
  QSettings s = Open();
  s.setValue(QStringLiteral("window/geometry"), geometry);
  s.setValue(QStringLiteral("window/state"), state);
}

}  // namespace editor
