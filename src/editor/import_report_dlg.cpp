/*
 * Builds the window that accounts for a finished import: a summary sentence, a table of added
 * records and a table of skipped entries. The constructor fills everything once from its arguments
 * and keeps none of them, so later changes to the list do not show. Titles and columns come from
 * the list's spec, with the fax number or the e-mail address as the value column.
 */
#include "import_report_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace editor {

namespace {

QString ListTitle(ListId id) { return QCoreApplication::translate("editor::Lists", Spec(id).name); }

// An unknown key gives an empty title instead of a null access.
QString FieldTitle(const ListSpec& spec, const char* key) {
  const FieldSpec* f = spec.Field(key);
  return f ? QCoreApplication::translate("editor::Fields", f->label) : QString();
}

const char* ValueKey(ListId list) { return list == ListId::EMail ? "address" : "phone"; }

}  // namespace

// The list must have a number, a name and the field ValueKey names, since the rows below
// dereference those specs.
CImportReportDlg::CImportReportDlg(ListId list, const RecordList& added, const QList<QPair<int, uint16_t>>& renumbered,
                                   const CImportResult& result, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("importReport"));
  setWindowTitle(tr("Import Report"));
  const ListSpec& spec = Spec(list);
  auto* layout = new QVBoxLayout(this);

  // tr() puts the count in for %n and picks the plural form by it; arg() then fills in the list's
  // title. Further sentences are added only where they apply, so an import that added nothing does
  // not mention Undo.
  QString summary = tr("%n entries added to %1.", nullptr, static_cast<int>(added.size())).arg(ListTitle(list));
  if (!result.skipped.isEmpty()) {
    summary += QLatin1Char(' ') + tr("%n of the source's entries left out, each with the reason below.", nullptr,
                                     static_cast<int>(result.skipped.size()));
  }
  if (!renumbered.isEmpty()) {
    summary += QLatin1Char(' ') +
               tr("%n entries got another number, as theirs was taken.", nullptr, static_cast<int>(renumbered.size()));
  }
  if (!added.isEmpty()) summary += QLatin1Char(' ') + tr("Undo takes the import back; nothing is written yet.");
  m_pSummary = new QLabel(summary, this);
  m_pSummary->setObjectName(QStringLiteral("summary"));
  m_pSummary->setWordWrap(true);
  layout->addWidget(m_pSummary);

  auto* addedLabel = new QLabel(tr("&Added"), this);
  layout->addWidget(addedLabel);
  m_pAdded = new QTreeWidget(this);
  m_pAdded->setObjectName(QStringLiteral("added"));
  m_pAdded->setAccessibleName(tr("Added"));
  // The buddy makes the label's shortcut key move the focus to the table, as a label takes no
  // focus itself.
  addedLabel->setBuddy(m_pAdded);
  m_pAdded->setRootIsDecorated(false);
  m_pAdded->setHeaderLabels(
      {FieldTitle(spec, "number"), FieldTitle(spec, "name"), FieldTitle(spec, ValueKey(list)), tr("Note")});
  for (int i = 0; i < added.size(); ++i) {
    const Record& r = added[i];
    QString note;
    // renumbered refers to records by their index in added, so both must be in the same order. A
    // pair (0, 5) puts "number 5 was taken" beside the first record, whose number column shows the
    // new number.
    for (const auto& [index, old] : renumbered) {
      if (index == i) note = tr("number %1 was taken").arg(old);
    }
    // Creating an item with the tree as parent appends it and hands over its ownership.
    new QTreeWidgetItem(m_pAdded, {QString::number(NumberOf(r, spec)), GetText(r, *spec.Field("name")),
                                   GetText(r, *spec.Field(ValueKey(list))), note});
  }
  m_pAdded->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(m_pAdded, 1);

  auto* leftLabel = new QLabel(tr("&Left out"), this);
  layout->addWidget(leftLabel);
  m_pLeftOut = new QTreeWidget(this);
  m_pLeftOut->setObjectName(QStringLiteral("leftOut"));
  m_pLeftOut->setAccessibleName(tr("Left out"));
  leftLabel->setBuddy(m_pLeftOut);
  m_pLeftOut->setRootIsDecorated(false);
  m_pLeftOut->setHeaderLabels({tr("Place"), FieldTitle(spec, "name"), FieldTitle(spec, ValueKey(list)), tr("Why")});
  for (const CSkippedEntry& s : result.skipped) {
    // Position 0 means the source gave no place, so the cell stays blank.
    auto* item = new QTreeWidgetItem(
        m_pLeftOut, {s.position > 0 ? QString::number(s.position) : QString(), s.name, s.value, ReasonText(s.reason)});
    // Column 3 holds the reason, which can be long, so it can also be read as a tooltip.
    item->setToolTip(3, item->text(3));
  }
  if (result.skipped.isEmpty()) {
    // This row is only a message: the table has one item even when nothing was skipped, so its
    // item count is not the count of skipped entries.
    new QTreeWidgetItem(m_pLeftOut, {QString(), tr("Nothing was left out.")});
  }
  // The reasons are sentences: every column as wide as its text, the list
  // scrolls sideways rather than cutting a reason off.
  m_pLeftOut->header()->setStretchLastSection(false);
  m_pLeftOut->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_pLeftOut->setTextElideMode(Qt::ElideNone);
  layout->addWidget(m_pLeftOut, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::AcceptRole);
  close->setObjectName(QStringLiteral("close"));
  close->setDefault(true);
  // The button has the accept role, so a click reaches accept() through the box's accepted signal.
  // As the default button it also answers Enter.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  resize(760, 500);
}

QString CImportReportDlg::Summary() const { return m_pSummary->text(); }

}  // namespace editor
