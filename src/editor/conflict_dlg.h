// When the device (or the PC-fax file) changed since it was read: which
// lists changed there and which here, both versions side by side, and per
// list the choice between the other side's version and the person's own.
// Nothing is written until the person has seen and chosen.
#pragma once
#include <QDialog>
#include <QMap>

#include "address_book.h"

class QListWidget;
class QRadioButton;
class QTreeWidget;
class QLabel;

namespace editor {

struct CConflictTexts {
  QString title;         // "Device Changed"
  QString intro;         // what happened
  QString theirs;        // "On the device"
  QString takeTheirs;    // "Take the device's version"
  QString theirsInText;  // "on the device", as it stands inside a sentence
};

class CConflictDlg : public QDialog {
  Q_OBJECT
 public:
  // `lists`: the list bits that take part.
  CConflictDlg(const CConflictTexts& texts, const CAddressBook& base, const CAddressBook& theirs,
               const CAddressBook& mine, unsigned lists, QWidget* parent = nullptr);

  // The lists that changed on either side, in list order.
  QList<ListId> Lists() const { return m_lists; }
  // Per list: true to take the other side's version.
  bool TakesTheirs(ListId id) const { return m_takeTheirs.value(id, false); }
  // The book that results: per list the chosen version.
  CAddressBook Merged() const;
  // The lists in which the chosen versions differ from the person's own:
  // what the working copy takes as one step.
  QMap<ListId, QList<Record>> ChangeToMine() const;
  // Chooses for the list shown (as the radio buttons do).
  QRadioButton* TheirsButton() const { return m_pTheirs; }
  QRadioButton* MineButton() const { return m_pMine; }
  QListWidget* ListChoice() const { return m_pListView; }

 private:
  void ShowList(int index);
  void FillTree(QTreeWidget* tree, const CAddressBook& book, ListId id);
  void UpdateItemText(int index);

  CConflictTexts m_texts;
  const CAddressBook& m_base;
  const CAddressBook& m_theirs;
  const CAddressBook& m_mine;
  QList<ListId> m_lists;
  QMap<ListId, bool> m_takeTheirs;
  QMap<ListId, QString> m_where;
  QListWidget* m_pListView;
  QTreeWidget* m_pTheirTree;
  QTreeWidget* m_pMyTree;
  QRadioButton* m_pTheirs;
  QRadioButton* m_pMine;
  QLabel* m_pTheirLabel;
  QLabel* m_pMyLabel;
};

}  // namespace editor
