// The editor's own settings, per user, in $XDG_CONFIG_HOME/varno/roster-desk.conf:
// the PC-fax address book file last used and the window's geometry and state.
#pragma once
#include <QByteArray>
#include <QString>

namespace editor {

class CEditorSettings {
 public:
  static QString Path();

  QString PcFaxFile() const;  // empty: the default file
  void SetPcFaxFile(const QString& path);
  // The folder of the file last imported, exported, backed up or restored.
  QString Folder() const;
  void SetFolder(const QString& folder);
  QByteArray Geometry() const;
  QByteArray State() const;
  void SetWindow(const QByteArray& geometry, const QByteArray& state);
};

}  // namespace editor
