/*
 * Shows one record of the working copy as a column of editors and sends each change back to it as
 * an undoable edit. Show picks the record, Build creates the editors when the list or the copy
 * changes, and Refresh fills them from the book, also when the copy reports a changed list. Edits
 * run the other way: a handler copies the record, changes one field and applies the result. The
 * refresh flag keeps values set by the form from coming back as edits, and the visit counter
 * decides which edits share an undo step.
 */
#include "entry_form.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <set>

#include "book_edits.h"
#include "list_model.h"
#include "mnemonics.h"

namespace editor {

namespace {

QString FieldLabel(const FieldSpec& f) { return QCoreApplication::translate("editor::Fields", f.label); }

// Holds the member's number on its picker item, so that a tick is traced by number and not by
// position or text.
constexpr int kMemberRole = Qt::UserRole + 2;

}  // namespace

CEntryForm::CEntryForm(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  m_pTitle = new QLabel(this);
  m_pTitle->setObjectName(QStringLiteral("formTitle"));
  QFont bold = m_pTitle->font();
  bold.setBold(true);
  m_pTitle->setFont(bold);
  m_pTitle->setWordWrap(true);
  outer->addWidget(m_pTitle);
  // The editors sit in a widget of their own, so that Refresh can hide them all at once and leave
  // the title standing.
  m_pFields = new QWidget(this);
  m_pLayout = new QFormLayout(m_pFields);
  m_pLayout->setContentsMargins(0, 0, 0, 0);
  m_pLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  m_pLayout->setRowWrapPolicy(QFormLayout::WrapLongRows);
  outer->addWidget(m_pFields);
  outer->addStretch(1);
}

void CEntryForm::Show(CWorkingCopy* copy, ListId list, int row) {
  // Has to be worked out before m_copy is replaced below, or a change of copy would go unnoticed
  // and the editors would not be rebuilt.
  const bool otherList = !m_bBuiltFor || m_builtList != list || copy != m_copy;
  if (copy != m_copy) {
    // Without this the form would go on refreshing on changes to a copy it no longer shows.
    if (m_copy) disconnect(m_copy, nullptr, this, nullptr);
    m_copy = copy;
    if (copy) connect(copy, &CWorkingCopy::ListChanged, this, &CEntryForm::OnListChanged);
  }
  // Another record starts a new visit, so that typing in the same field of two records does not
  // merge into one undo step.
  if (row != m_nRow || otherList) ++m_nVisit;
  m_list = list;
  m_nRow = row;
  if (otherList) Build();
  Refresh();
}

QWidget* CEntryForm::FirstEditor() const {
  for (const CFieldRow& r : m_rows) {
    if (r.editor->isEnabled()) return r.editor;
  }
  return nullptr;
}

QWidget* CEntryForm::Editor(const char* key) const {
  for (const CFieldRow& r : m_rows) {
    if (qstrcmp(r.field->key, key) == 0) return r.editor;
  }
  return nullptr;
}

QString CEntryForm::FaultText(const char* key) const {
  for (const CFieldRow& r : m_rows) {
    // isHidden tells whether the label itself was hidden, whereas isVisible is also false while
    // the window is not shown; a fault is thus found even in a form that is not on screen.
    if (qstrcmp(r.field->key, key) == 0)
      return r.fault->isVisible() || !r.fault->isHidden() ? r.fault->text() : QString();
  }
  return {};
}

// Packs the visit, the list and the field into one number: visit 3, list index 2 and field 5 give
// 12288 + 512 + 5 = 12805. This stays unique while there are at most 16 lists and 256 fields in
// each. The field must be the element of the current list's own table, not a copy, because its
// index comes from its address.
quint64 CEntryForm::MergeKey(const FieldSpec& field) const {
  const ListSpec& spec = Spec(m_list);
  const auto fieldIndex = static_cast<quint64>(&field - &spec.fields[0]);
  return (m_nVisit << 12) | (static_cast<quint64>(Index(m_list)) << 8) | fieldIndex;
}

void CEntryForm::Build() {
  while (m_pLayout->rowCount() > 0) m_pLayout->removeRow(0);
  // Removing the layout rows deleted their widgets, so the pointers kept here must go as well.
  m_rows.clear();
  m_bBuiltFor = true;
  m_builtList = m_list;
  const ListSpec& spec = Spec(m_list);
  CMnemonics keys(ReservedWindowKeys());
  for (int i = 0; i < spec.fieldCount; ++i) {
    const FieldSpec& f = spec.fields[static_cast<size_t>(i)];
    // The handlers below capture the index i and not this row, which is a local that is only
    // copied into m_rows at the end of the pass. Each pass appends exactly one row, so field i and
    // m_rows[i] belong together.
    CFieldRow row{&f, nullptr, nullptr};
    const QString label = FieldLabel(f);
    switch (f.type) {
      case FieldType::Text:
        if (f.rule == TextRule::Multiline) {
          auto* edit = new QPlainTextEdit(m_pFields);
          edit->setTabChangesFocus(true);
          edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 5 + 12);
          connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, i] {
            // textChanged also fires when the program sets the text, unlike the line edit's
            // textEdited below, which needs no such check.
            if (m_bRefreshing) return;
            OnTextEdited(m_rows[i], edit->toPlainText());
          });
          row.editor = edit;
        } else {
          auto* edit = new QLineEdit(m_pFields);
          edit->setMaxLength(f.maxUnits);
          connect(edit, &QLineEdit::textEdited, this,
                  [this, i](const QString& text) { OnTextEdited(m_rows[i], text); });
          row.editor = edit;
        }
        break;
      case FieldType::Number:
      case FieldType::Byte:
      case FieldType::Word: {
        auto* spin = new QSpinBox(m_pFields);
        // An entry's number starts at 1, while plain bytes and words may be 0. Refresh lowers the
        // upper end for a number to the list's capacity.
        spin->setRange(f.type == FieldType::Number ? 1 : 0, f.type == FieldType::Byte ? 255 : 65535);
        // Holds valueChanged back until Enter or leaving the field; otherwise typing 12 would
        // first renumber the entry to 1.
        spin->setKeyboardTracking(false);
        connect(spin, &QSpinBox::valueChanged, this, [this, i](int v) {
          if (!m_bRefreshing) OnNumberEdited(m_rows[i], v);
        });
        if (f.type == FieldType::Number) {
          // Whether the typed number is free shows as it is typed; it is
          // taken on Enter or when the field is left.
          connect(spin, &QSpinBox::textChanged, this, [this, i, spin] {
            if (m_bRefreshing || !m_copy || m_nRow < 0) return;
            const QString why = NumberFault(m_copy->Book(), m_list, m_nRow, spin->value(), m_copy->Capacities());
            m_rows[i].fault->setText(why);
            m_rows[i].fault->setVisible(!why.isEmpty());
          });
          // Puts the record's own number back into the field when the typed one was refused.
          connect(spin, &QSpinBox::editingFinished, this, [this] { Refresh(); });
        }
        row.editor = spin;
        break;
      }
      case FieldType::Time: {
        auto* edit = new QDateTimeEdit(m_pFields);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        edit->setCalendarPopup(true);
        edit->setKeyboardTracking(false);
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this, i](const QDateTime& t) {
          if (m_bRefreshing || !m_copy || m_nRow < 0) return;
          // A copy of the record: the book itself changes only through Apply, which gets the whole
          // changed record from Commit.
          Record r = m_copy->Book().List(m_list)[m_nRow];
          SetTime(r, *m_rows[i].field, t.toSecsSinceEpoch());
          Commit(m_rows[i], r);
        });
        row.editor = edit;
        break;
      }
      case FieldType::Members: {
        auto* picker = new QListWidget(m_pFields);
        picker->setMinimumHeight(picker->fontMetrics().lineSpacing() * 8);
        connect(picker, &QListWidget::itemChanged, this, [this, i](QListWidgetItem* item) {
          // itemChanged reports any change to an item, including the ticks that FillMembers sets.
          if (!m_bRefreshing) OnMemberToggled(m_rows[i], item);
        });
        row.editor = picker;
        break;
      }
    }
    row.editor->setObjectName(QStringLiteral("field-%1").arg(QLatin1String(f.key)));
    row.editor->setAccessibleName(label);
    // The filter keeps undo and redo away from the editor and counts its visits.
    row.editor->installEventFilter(this);
    auto* labelWidget = new QLabel(keys.Mark(label) + QLatin1Char(':'), m_pFields);
    labelWidget->setBuddy(row.editor);
    row.fault = new QLabel(m_pFields);
    row.fault->setObjectName(QStringLiteral("fault-%1").arg(QLatin1String(f.key)));
    row.fault->setWordWrap(true);
    row.fault->setStyleSheet(QStringLiteral("color: #b00020;"));
    row.fault->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden explicitly, which is what FaultText looks at.
    row.fault->hide();
    auto* box = new QWidget(m_pFields);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(row.editor);
    v->addWidget(row.fault);
    m_pLayout->addRow(labelWidget, box);
    m_rows.append(row);
  }
}

void CEntryForm::OnListChanged(ListId id) {
  const ListSpec& spec = Spec(m_list);
  // A group also shows the names and numbers of the list its members come from, so a change there
  // alters the picker too.
  if (id == m_list || (spec.IsGroup() && spec.memberList == id)) Refresh();
}

// Lists the entries that could be members, with the group's own ticked. The row must be valid,
// which Refresh has checked before it calls this.
void CEntryForm::FillMembers(QListWidget* picker) {
  const ListSpec& spec = Spec(m_list);
  const ListSpec& entries = Spec(spec.memberList);
  const Record& r = m_copy->Book().List(m_list)[m_nRow];
  const QList<uint16_t> members = GetMembers(r, spec);
  const std::set<uint16_t> chosen(members.begin(), members.end());
  QList<QPair<uint16_t, QString>> items;
  std::set<uint16_t> present;
  for (const Record& e : m_copy->Book().List(spec.memberList)) {
    const uint16_t n = NumberOf(e, entries);
    present.insert(n);
    QString text = QStringLiteral("%1  %2").arg(n).arg(GetText(e, entries.NameField()));
    // The third field, when it is text and not empty, is added in brackets to tell entries of the
    // same name apart, as in "7  Office  (extra)".
    if (const FieldSpec* second = entries.fields[2].type == FieldType::Text ? &entries.fields[2] : nullptr) {
      const QString extra = GetText(e, *second);
      if (!extra.isEmpty()) text += QStringLiteral("  (%1)").arg(extra);
    }
    items.append({n, text});
  }
  // Members whose entry is gone stay in the picker, so that they can be seen and unticked. Noting
  // them as present keeps a number that the group holds twice from being listed twice.
  for (uint16_t m : members) {
    if (!present.count(m)) {
      items.append({m, QCoreApplication::translate("editor::CEntryForm", "%1  (no such entry)").arg(m)});
      present.insert(m);
    }
  }
  // Puts the missing members in their place by number instead of at the end.
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Rebuilt only when the entries changed, so that the picker keeps its place.
  bool same = picker->count() == items.size();
  for (int k = 0; same && k < items.size(); ++k) {
    same = picker->item(k)->data(kMemberRole).toInt() == items[k].first && picker->item(k)->text() == items[k].second;
  }
  if (!same) {
    picker->clear();
    for (const auto& [n, text] : items) {
      auto* item = new QListWidgetItem(text, picker);
      item->setData(kMemberRole, n);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
  }
  // Ticks are set on each call, even when the items were kept, since the membership can change
  // while the entries do not.
  for (int k = 0; k < picker->count(); ++k) {
    QListWidgetItem* item = picker->item(k);
    item->setCheckState(chosen.count(static_cast<uint16_t>(item->data(kMemberRole).toInt())) ? Qt::Checked
                                                                                             : Qt::Unchecked);
  }
}

void CEntryForm::Refresh() {
  // The row can lie past the end once entries have been removed, so it is checked against the list
  // as it is now.
  const bool has = m_copy && m_nRow >= 0 && m_nRow < m_copy->Book().List(m_list).size();
  const QString listName = QCoreApplication::translate("editor::Lists", Spec(m_list).name);
  m_pFields->setVisible(has);
  if (!has) {
    m_pTitle->setText(QCoreApplication::translate("editor::CEntryForm", "No entry chosen in %1.").arg(listName));
    return;
  }
  m_bRefreshing = true;
  const Record& r = m_copy->Book().List(m_list)[m_nRow];
  const ListSpec& spec = Spec(m_list);
  m_pTitle->setText(
      spec.hasNumber
          ? QCoreApplication::translate("editor::CEntryForm", "%1, number %2").arg(listName).arg(NumberOf(r, spec))
          : listName);
  for (const CFieldRow& row : m_rows) {
    const FieldSpec& f = *row.field;
    // Keeps the editor from sending signals while it is filled; the flag set above stops the
    // handlers as well.
    QSignalBlocker block(row.editor);
    if (auto* line = qobject_cast<QLineEdit*>(row.editor)) {
      const QString text = GetText(r, f);
      // Setting the text moves the cursor to the end, so it is left alone when equal; a refresh
      // while someone types in the middle then does not disturb them.
      if (line->text() != text) line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(row.editor)) {
      const QString text = GetText(r, f);
      if (plain->toPlainText() != text) plain->setPlainText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(row.editor)) {
      // The maximum lies between 1 and 65535: capacity 0 gives 1, 500 gives 500 and 70000 gives
      // 65535. It is set before the value, which an older, lower maximum would cut off.
      if (f.type == FieldType::Number) spin->setMaximum(std::max(1, std::min(m_copy->Capacities().Of(m_list), 65535)));
      spin->setValue(static_cast<int>(f.type == FieldType::Number ? NumberOf(r, spec) : GetUnsigned(r, f)));
    } else if (auto* time = qobject_cast<QDateTimeEdit*>(row.editor)) {
      time->setDateTime(QDateTime::fromSecsSinceEpoch(GetTime(r, f)));
    } else if (auto* picker = qobject_cast<QListWidget*>(row.editor)) {
      FillMembers(picker);
    }
  }
  m_bRefreshing = false;
  ShowFaults();
}

// Checks the whole record and clears the labels of fields without a fault, including a refusal
// that a handler wrote there. Of several faults in one field the last one shows. The copy and the
// row must be valid.
void CEntryForm::ShowFaults() {
  const QList<CFieldFault> faults = RecordFaults(m_copy->Book(), m_list, m_nRow, m_copy->Capacities());
  for (const CFieldRow& row : m_rows) {
    QString why;
    for (const CFieldFault& f : faults) {
      if (f.field == row.field) why = f.reason;
    }
    row.fault->setText(why);
    row.fault->setVisible(!why.isEmpty());
    // A screen reader hears the fault with the field.
    row.editor->setAccessibleDescription(why);
  }
}

void CEntryForm::Commit(const CFieldRow& row, const Record& changed) {
  const QString what = QCoreApplication::translate("editor::CEntryForm", "Edit %1").arg(FieldLabel(*row.field));
  // The merge key lets the edits of one visit to a field count as a single undo step.
  m_copy->Apply(what, SetRecord(m_copy->Book(), m_list, m_nRow, changed), MergeKey(*row.field));
}

void CEntryForm::OnTextEdited(const CFieldRow& row, const QString& text) {
  if (!m_copy || m_nRow < 0) return;
  QString kept = text;
  // Matters for the multi-line editor, which has no length limit of its own: with a limit of 100,
  // a paste that makes 120 units is cut to 100.
  if (kept.size() > row.field->maxUnits) {
    // As a line edit's length limit: what does not fit the record is not taken.
    kept.truncate(row.field->maxUnits);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(row.editor)) {
      // Without the flag, setting the shortened text would call this method again from within. The
      // text is set as a whole, which sends the cursor to the start, so it is moved to the end
      // afterwards.
      m_bRefreshing = true;
      plain->setPlainText(kept);
      plain->moveCursor(QTextCursor::End);
      m_bRefreshing = false;
    }
  }
  Record r = m_copy->Book().List(m_list)[m_nRow];
  SetText(r, *row.field, kept);
  // Text that leaves the record as it was makes no undo step; only the faults are brought up to
  // date.
  if (r == m_copy->Book().List(m_list)[m_nRow]) {
    ShowFaults();
    return;
  }
  Commit(row, r);
}

void CEntryForm::OnNumberEdited(const CFieldRow& row, int value) {
  if (!m_copy || m_nRow < 0) return;
  const FieldSpec& f = *row.field;
  const Record& current = m_copy->Book().List(m_list)[m_nRow];
  if (f.type == FieldType::Number) {
    // The number the entry already has is neither a clash nor a change.
    if (value == NumberOf(current, Spec(m_list))) return;
    const QString why = NumberFault(m_copy->Book(), m_list, m_nRow, value, m_copy->Capacities());
    // A refused number never reaches the book; it stands in the field with its reason until the
    // next refresh.
    if (!why.isEmpty()) {
      row.fault->setText(why);
      row.fault->show();
      return;
    }
    m_copy->Apply(QCoreApplication::translate("editor::CEntryForm", "Change number"),
                  Renumber(m_copy->Book(), m_list, m_nRow, static_cast<uint16_t>(value)), MergeKey(f));
    return;
  }
  Record r = current;
  SetUnsigned(r, f, static_cast<uint64_t>(value));
  // An unchanged value adds no undo step.
  if (r != current) Commit(row, r);
}

void CEntryForm::OnMemberToggled(const CFieldRow& row, QListWidgetItem* item) {
  if (!m_copy || m_nRow < 0) return;
  const ListSpec& spec = Spec(m_list);
  Record r = m_copy->Book().List(m_list)[m_nRow];
  QList<uint16_t> members = GetMembers(r, spec);
  const auto n = static_cast<uint16_t>(item->data(kMemberRole).toInt());
  if (item->checkState() == Qt::Checked) {
    // A tick for a number the group already holds changes nothing, so no number is added twice
    // here.
    if (members.contains(n)) return;
    if (members.size() >= spec.memberCapacity) {
      // Takes the tick back when the group is full. The flag keeps this from being handled as the
      // person removing a member.
      m_bRefreshing = true;
      item->setCheckState(Qt::Unchecked);
      m_bRefreshing = false;
      row.fault->setText(QCoreApplication::translate("editor::CEntryForm", "a group holds at most %1 members")
                             .arg(spec.memberCapacity));
      row.fault->show();
      return;
    }
    // New members go to the end, so the group keeps the order in which they were ticked, whatever
    // order the picker shows.
    members.append(n);
  } else {
    // Removes each occurrence, so that a number stored twice does not stay ticked after being
    // unticked.
    members.removeAll(n);
  }
  SetMembers(r, spec, members);
  // No merge key is passed here, unlike for the other fields.
  m_copy->Apply(QCoreApplication::translate("editor::CEntryForm", "Change members"),
                SetRecord(m_copy->Book(), m_list, m_nRow, r));
}

bool CEntryForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // Undo and redo are the book's, not the text field's own: every change
    // is on the book's stack already.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
      // Ignoring the event and stopping it here keeps the editor from claiming the key, so that it
      // can reach the window's own undo and redo shortcuts.
      event->ignore();
      return true;
    }
  } else if (event->type() == QEvent::FocusIn) {
    // Coming back to a field starts a new undo step: typing in a name, moving to another field and
    // returning to the name gives separate steps. The event still goes on to the editor.
    ++m_nVisit;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace editor
