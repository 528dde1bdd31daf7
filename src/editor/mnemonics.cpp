#include "mnemonics.h"

#include <QCoreApplication>

namespace editor {

QString CMnemonics::Mark(const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i].toLower();
    if (!c.isLetterOrNumber() || m_taken.contains(c)) continue;
    m_taken.insert(c);
    QString out = text;
    out.insert(i, QLatin1Char('&'));
    return out;
  }
  return text;
}

QSet<QChar> ReservedWindowKeys() {
  // File, Edit, Device, Help menus; the Lists, Entries and Find labels: in
  // the language the window speaks, as it marks them.
  QSet<QChar> keys;
  for (const char* text : {"&File", "&Edit", "&Device", "&Help", "&Lists", "En&tries", "F&ind:"}) {
    const QString shown = QCoreApplication::translate("editor::CMainWindow", text);
    const qsizetype at = shown.indexOf(QLatin1Char('&'));
    if (at >= 0 && at + 1 < shown.size()) keys.insert(shown[at + 1].toLower());
  }
  return keys;
}

}  // namespace editor
