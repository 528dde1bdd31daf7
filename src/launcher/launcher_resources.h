// The launcher resource set: its templates' texts, its menu texts, its
// pictures and its string table. The program carries the English set; a
// language's resource file (LauncherRes_<code>.rcc beside the program)
// carries the same numbers translated, and once it is loaded every resource
// of the set comes from it alone (what it lacks comes out empty, never
// English). The About icon and the home-page address always come from the
// program itself.
#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "dialogkit/resource_types.h"

namespace launcher {

class CLauncherResources {
 public:
  CLauncherResources();
  ~CLauncherResources();
  CLauncherResources(const CLauncherResources&) = delete;
  CLauncherResources& operator=(const CLauncherResources&) = delete;

  // Loads a language's resource file; false (and the program's own set
  // stays) when it cannot be read.
  bool LoadFile(const QString& path);
  bool FileLoaded() const { return !m_registeredFile.isEmpty(); }

  QString String(uint32_t id) const;     // empty when the set lacks it
  QString OwnString(uint32_t id) const;  // from the program's own copy
  QPixmap Bitmap(int id) const;          // null when the set lacks it
  QIcon Icon(int id) const;
  QPixmap OwnIcon(int id) const;

  // The texts of a dialog template; null when the set has none.
  const trellis::DialogTexts* DialogTexts(int templateId) const;
  // A menu entry's text: by command number, or by the name of a pop-up
  // ("start").
  QString MenuText(int menuId, const QString& key) const;

  // Where a picture of the set lives (for tests and the artwork check).
  QString PicturePath(int id) const;

 private:
  struct TextSet;
  static std::unique_ptr<TextSet> ReadTexts(const QString& root);

  QString m_root;
  std::unique_ptr<TextSet> m_active;
  std::unique_ptr<TextSet> m_own;
  QString m_registeredFile;
};

}  // namespace launcher
