/*
 * Shows what a write would change and asks whether to go on. The constructor builds a tree from
 * the finished comparison: one branch per list with its counts, below it the entries, and below a
 * changed entry its differences line by line. The dialog writes nothing itself; the caller learns
 * the choice from its accepted or rejected result.
 */
#include "write_preview_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace editor {

namespace {

// The name is looked up at run time in the "editor::Lists" context, so its translations must be
// filed under exactly that context.
QString ListTitle(ListId id) { return QCoreApplication::translate("editor::Lists", Spec(id).name); }

}  // namespace

CWritePreviewDlg::CWritePreviewDlg(const CAddressBook& base, const CAddressBook& mine, const QList<CListDiff>& diffs,
                                   const QString& backupFolder, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("writePreview"));
  setWindowTitle(tr("Write to Device"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("These changes will be written to the device. Its address book as it is now is backed "
                              "up first to %1.")
                               .arg(backupFolder),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  m_pTree = new QTreeWidget(this);
  m_pTree->setObjectName(QStringLiteral("changes"));
  m_pTree->setAccessibleName(tr("Changes to write"));
  m_pTree->setHeaderLabels({tr("Change"), tr("Entry")});
  m_pTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  m_pTree->setRootIsDecorated(true);
  // `diffs` should come from comparing these same two books, since the entries are described with
  // them.
  for (const CListDiff& d : diffs) {
    auto* top = new QTreeWidgetItem(m_pTree);
    top->setText(0, ListTitle(d.list));
    top->setText(
        1, tr("%1 added, %2 changed, %3 removed").arg(d.added.size()).arg(d.changed.size()).arg(d.removed.size()));
    for (const Record& r : d.added) {
      // Added and changed entries are described from the person's book, which holds them as they
      // will be.
      auto* item = new QTreeWidgetItem(top, {tr("Added"), DescribeRecord(mine, d.list, r)});
      item->setForeground(0, QColor(0x1b, 0x5e, 0x20));
    }
    for (const auto& [before, after] : d.changed) {
      auto* item = new QTreeWidgetItem(top, {tr("Changed"), DescribeRecord(mine, d.list, after)});
      for (const QString& line : DescribeChange(base, mine, d.list, before, after)) {
        // The first column stays empty, so the line stands under the entry's text and not under
        // the kind of change.
        new QTreeWidgetItem(item, {QString(), line});
      }
      item->setExpanded(true);
    }
    for (const Record& r : d.removed) {
      // A removed entry is no longer in the person's book, so the base describes it.
      auto* item = new QTreeWidgetItem(top, {tr("Removed"), DescribeRecord(base, d.list, r)});
      item->setForeground(0, QColor(0xb0, 0x00, 0x20));
    }
    top->setExpanded(true);
  }
  layout->addWidget(m_pTree, 1);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* write = buttons->addButton(tr("&Write"), QDialogButtonBox::AcceptRole);
  write->setObjectName(QStringLiteral("write"));
  // Enter confirms the write, unless another button has the focus.
  write->setDefault(true);
  QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  // The box turns the buttons' roles into these two signals; without the connections neither
  // button would close the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(640, 420);
}

}  // namespace editor
