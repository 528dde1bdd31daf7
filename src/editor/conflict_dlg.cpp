/*
 * Compares two versions of an address book with the base they both came from and lets the person
 * choose, list by list, which version to keep. The constructor first works out the changed lists
 * and a default choice for each, then builds the widgets over them. Selecting a list fills both
 * trees and sets the radio buttons; the buttons write the choice back into m_takeTheirs. Merged
 * and ChangeToMine read that map, so they give the current state of the choices at any moment. A
 * choice covers a whole list, not single entries.
 */
#include "conflict_dlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "book_diff.h"

namespace editor {

// The three books are kept as references, not copies, so they must outlive the dialog and must not
// be temporaries.
CConflictDlg::CConflictDlg(const CConflictTexts& texts, const CAddressBook& base, const CAddressBook& theirs,
                           const CAddressBook& mine, unsigned lists, QWidget* parent)
    : QDialog(parent), m_texts(texts), m_base(base), m_theirs(theirs), m_mine(mine) {
  setObjectName(QStringLiteral("conflict"));
  setWindowTitle(texts.title);
  for (int i = 0; i < kListCount; ++i) {
    const ListId id = ListAt(i);
    if (!(lists & CAddressBook::Bit(id))) continue;
    const bool theirsChanged = !SameList(Spec(id), base.List(id), theirs.List(id));
    const bool mineChanged = !SameList(Spec(id), base.List(id), mine.List(id));
    // A list that is the same on both sides as in the base needs no choice and is left out of the
    // dialog.
    if (!theirsChanged && !mineChanged) continue;
    m_lists.append(id);
    // Where only one side changed a list, that side's version keeps every
    // change; where both did, the person's own stays unless they choose.
    m_takeTheirs[id] = theirsChanged && !mineChanged;
    m_where[id] = theirsChanged && mineChanged ? tr("changed on both sides")
                  : theirsChanged              ? tr("changed there")
                                               : tr("changed here");
  }

  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(texts.intro, this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* listLabel = new QLabel(tr("&Lists that changed:"), this);
  layout->addWidget(listLabel);
  m_pListView = new QListWidget(this);
  m_pListView->setObjectName(QStringLiteral("changedLists"));
  m_pListView->setAccessibleName(tr("Lists that changed"));
  listLabel->setBuddy(m_pListView);
  m_pListView->setMaximumHeight(m_pListView->fontMetrics().lineSpacing() * 6);
  for (int i = 0; i < m_lists.size(); ++i) {
    // Creating the item with the view as its parent appends it, so item `i` exists when
    // UpdateItemText looks it up. Rows of the view and indexes of m_lists must stay in step.
    new QListWidgetItem(m_pListView);
    UpdateItemText(i);
  }
  layout->addWidget(m_pListView);

  auto* choice = new QGroupBox(tr("Keep for this list"), this);
  auto* choiceLayout = new QVBoxLayout(choice);
  m_pTheirs = new QRadioButton(texts.takeTheirs, choice);
  m_pTheirs->setObjectName(QStringLiteral("takeTheirs"));
  m_pMine = new QRadioButton(tr("&Keep your version"), choice);
  m_pMine->setObjectName(QStringLiteral("keepMine"));
  // The group makes the buttons exclusive: turning one on turns the other off. That is why
  // listening to m_pTheirs alone is enough.
  auto* group = new QButtonGroup(this);
  group->addButton(m_pTheirs);
  group->addButton(m_pMine);
  choiceLayout->addWidget(m_pTheirs);
  choiceLayout->addWidget(m_pMine);
  layout->addWidget(choice);
  // Fires for both directions; `on` is false when the person switches to their own version, and
  // that is stored as well.
  connect(m_pTheirs, &QRadioButton::toggled, this, [this](bool on) {
    const int row = m_pListView->currentRow();
    if (row < 0) return;
    m_takeTheirs[m_lists[row]] = on;
    UpdateItemText(row);
  });

  auto* sides = new QGridLayout;
  m_pTheirLabel = new QLabel(texts.theirs, this);
  m_pMyLabel = new QLabel(tr("Yours"), this);
  m_pTheirTree = new QTreeWidget(this);
  m_pTheirTree->setObjectName(QStringLiteral("theirVersion"));
  m_pTheirTree->setAccessibleName(texts.theirs);
  m_pMyTree = new QTreeWidget(this);
  m_pMyTree->setObjectName(QStringLiteral("myVersion"));
  m_pMyTree->setAccessibleName(tr("Yours"));
  for (QTreeWidget* t : {m_pTheirTree, m_pMyTree}) {
    t->setHeaderLabels({tr("State"), tr("Entry")});
    t->setRootIsDecorated(false);
    t->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  }
  sides->addWidget(m_pTheirLabel, 0, 0);
  sides->addWidget(m_pMyLabel, 0, 1);
  sides->addWidget(m_pTheirTree, 1, 0);
  sides->addWidget(m_pMyTree, 1, 1);
  layout->addLayout(sides, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(tr("C&ontinue"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("continue"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Connected only once the trees and radio buttons exist, and before the first row is selected,
  // so that this selection already fills them.
  connect(m_pListView, &QListWidget::currentRowChanged, this, &CConflictDlg::ShowList);
  if (!m_lists.isEmpty()) m_pListView->setCurrentRow(0);
  resize(820, 560);
}

// The text includes the current choice, so it has to be set again after each change. A list
// changed on both sides starts out as "changed on both sides; keeping yours".
void CConflictDlg::UpdateItemText(int index) {
  const ListId id = m_lists[index];
  m_pListView->item(index)->setText(tr("%1: %2; keeping %3")
                                        .arg(QCoreApplication::translate("editor::Lists", Spec(id).name), m_where[id],
                                             m_takeTheirs[id] ? m_texts.theirsInText : tr("yours")));
}

void CConflictDlg::FillTree(QTreeWidget* tree, const CAddressBook& book, ListId id) {
  tree->clear();
  // Both sides are compared with the base, not with each other, so each tree shows what that side
  // did.
  const CListDiff d = DiffList(id, m_base.List(id), book.List(id));
  const ListSpec& spec = Spec(id);
  // Finds the record among the added ones, then among the new halves of the changed pairs. An
  // empty text means the entry is as it was in the base.
  auto state = [&](const Record& r) -> QString {
    for (const Record& a : d.added) {
      if (NumberOf(a, spec) == NumberOf(r, spec) && a == r) return tr("new");
    }
    for (const auto& c : d.changed) {
      if (c.second == r) return tr("changed");
    }
    return QString();
  };
  for (const Record& r : book.List(id)) {
    auto* item = new QTreeWidgetItem(tree, {state(r), DescribeRecord(book, id, r)});
    if (!item->text(0).isEmpty()) {
      QFont f = item->font(1);
      f.setBold(true);
      item->setFont(0, f);
      item->setFont(1, f);
    }
  }
  // Removed entries are no longer in `book`, so they are described from the base. They follow the
  // present entries, greyed.
  for (const Record& r : d.removed) {
    auto* item = new QTreeWidgetItem(tree, {tr("removed"), DescribeRecord(m_base, id, r)});
    item->setForeground(1, palette().color(QPalette::Disabled, QPalette::Text));
  }
}

void CConflictDlg::ShowList(int index) {
  // The view reports row -1 when nothing is selected.
  if (index < 0 || index >= m_lists.size()) return;
  const ListId id = m_lists[index];
  FillTree(m_pTheirTree, m_theirs, id);
  FillTree(m_pMyTree, m_mine, id);
  // Showing a list is not a choice. Without the blockers, setting the buttons would run the
  // toggled handler and write to m_takeTheirs.
  QSignalBlocker a(m_pTheirs), b(m_pMine);
  m_pTheirs->setChecked(m_takeTheirs[id]);
  // The checked button of an exclusive group cannot be unchecked directly, so going from theirs to
  // mine takes effect only here, when the other button is checked.
  m_pMine->setChecked(!m_takeTheirs[id]);
}

// Starts from the person's own book, so lists that are not offered in the dialog keep that
// version.
CAddressBook CConflictDlg::Merged() const {
  CAddressBook out = m_mine;
  for (ListId id : m_lists) {
    if (m_takeTheirs.value(id)) out.List(id) = m_theirs.List(id);
  }
  return out;
}

}  // namespace editor

namespace editor {

// Compares contents, not choices: if both sides made the same edit, taking theirs adds nothing.
// The map is empty when the person's own book stands as it is.
QMap<ListId, QList<Record>> CConflictDlg::ChangeToMine() const {
  const CAddressBook merged = Merged();
  QMap<ListId, QList<Record>> change;
  for (ListId id : m_lists) {
    if (!SameList(Spec(id), merged.List(id), m_mine.List(id))) change[id] = merged.List(id);
  }
  return change;
}

}  // namespace editor
