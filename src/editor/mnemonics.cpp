#include "mnemonics.h"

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
  // File, Edit, Device, Help menus; the Lists, Entries and Find labels.
  return {QLatin1Char('f'), QLatin1Char('e'), QLatin1Char('d'), QLatin1Char('h'),
          QLatin1Char('l'), QLatin1Char('t'), QLatin1Char('i')};
}

}  // namespace editor
