// Access keys for labels made at run time: each label gets the first of its
// letters that no other label of the window uses, so Alt+letter always
// leads to one field.
#pragma once
#include <QSet>
#include <QString>

namespace editor {

class CMnemonics {
 public:
  explicit CMnemonics(QSet<QChar> taken) : m_taken(std::move(taken)) {}
  // `text` with "&" before its access key (unchanged when none is left).
  QString Mark(const QString& text);

 private:
  QSet<QChar> m_taken;
};

// The keys the window's menus and fixed labels use.
QSet<QChar> ReservedWindowKeys();

}  // namespace editor
