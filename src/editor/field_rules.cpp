/*
 * Checks texts, entry numbers and group members against the list specs and words each fault for
 * the person; an empty string means no fault. RecordFaults walks the fields of one record, sends
 * texts to TextFault and numbers to NumberFault, and checks members itself. ListFault compares a
 * whole list with its capacity and has to be asked separately. Nothing here changes the book, so a
 * result holds only for the book and the limits passed in.
 */
#include "field_rules.h"

#include <QCoreApplication>
#include <set>

#include "trellis/companion.h"

namespace editor {

namespace {

QString RuleText(TextRule rule) {
  switch (rule) {
    case TextRule::Plain:
    case TextRule::Multiline:
      return QCoreApplication::translate("editor::FieldRules", "holds a control character, which cannot be stored");
    case TextRule::DeviceName:
      return QCoreApplication::translate(
          "editor::FieldRules",
          "the device shows only plain ASCII: letters without accents, digits, spaces and punctuation");
    case TextRule::Dialable:
      return QCoreApplication::translate("editor::FieldRules", "a fax number holds only the digits 0-9 and * # : = -");
    case TextRule::EMailAddress:
      return QCoreApplication::translate("editor::FieldRules",
                                         "an e-mail address holds only A-Z, a-z, 0-9 and @ . - _");
  }
  return {};
}

}  // namespace

// Of() finds a limit through Index(id), so ListAt must give the lists in that same order.
CCapacities::CCapacities() {
  for (int i = 0; i < kListCount; ++i) of[i] = Spec(ListAt(i)).defaultLimit;
}

QString TextFault(const ListSpec& list, const FieldSpec& field, const QString& text) {
  // Blank counts as missing: two spaces in a required name give "Name is needed". An optional
  // field goes on to the library even when it is empty.
  if (field.required && text.trimmed().isEmpty()) {
    return QCoreApplication::translate("editor::FieldRules", "%1 is needed")
        .arg(QCoreApplication::translate("editor::Fields", field.label));
  }
  // The library checks with the rules the device and the file apply; the
  // editor says the fault in the person's words, with the character at fault.
  const std::u16string units = text.toStdU16String();
  uint32_t reason = TRELLIS_REASON_NONE;
  int32_t position = -1;
  // A nonzero return means the text passes. Otherwise the cause is in reason, and position is used
  // below as an index in UTF-16 units.
  if (Trellis_CheckFieldText(list.libraryKind, field.libraryField, TRELLIS_CHECK_WRITE, units.c_str(), &reason,
                             &position) != 0) {
    return {};
  }
  // position starts at -1, hence the range check before indexing. An unprintable character is
  // shown by its code: a tab is 9 in hex, padded to four digits as U+0009.
  const QChar c = position >= 0 && position < text.size() ? text[position] : QChar();
  const QString shown =
      c.isPrint() ? QStringLiteral("\"%1\"").arg(c)
                  : QStringLiteral("U+%1").arg(QString::number(c.unicode(), 16).toUpper(), 4, QLatin1Char('0'));
  switch (reason) {
    case TRELLIS_REASON_NONE: return {};
    case TRELLIS_REASON_CONTROL_CHARACTER:
      return QCoreApplication::translate("editor::FieldRules", "%1: %2").arg(shown, RuleText(TextRule::Plain));
    case TRELLIS_REASON_BROKEN_CHARACTER:
      return QCoreApplication::translate("editor::FieldRules", "holds half of a character, which cannot be stored");
    case TRELLIS_REASON_TOO_LONG:
      return QCoreApplication::translate("editor::FieldRules", "too long: %1 characters, at most %2")
          .arg(text.size())
          .arg(field.maxUnits);
    case TRELLIS_REASON_TOO_MANY_BYTES:
      return QCoreApplication::translate("editor::FieldRules",
                                         "too long for the device: %1 bytes in UTF-8, it takes %2")
          .arg(text.toUtf8().size())
          .arg(field.maxDeviceBytes);
    case TRELLIS_REASON_NAME_NOT_ASCII:
      return QCoreApplication::translate("editor::FieldRules", "%1: %2").arg(shown, RuleText(TextRule::DeviceName));
    case TRELLIS_REASON_FAX_NUMBER_CHARACTERS:
      return QCoreApplication::translate("editor::FieldRules", "%1: %2").arg(shown, RuleText(TextRule::Dialable));
    case TRELLIS_REASON_EMAIL_CHARACTERS:
      return QCoreApplication::translate("editor::FieldRules", "%1: %2").arg(shown, RuleText(TextRule::EMailAddress));
    default: return QString::fromStdU16String(Trellis_ReasonText(reason) ? Trellis_ReasonText(reason) : u"");
  }
}

QString NumberFault(const CAddressBook& book, ListId list, int row, int number, const CCapacities& capacities) {
  const ListSpec& spec = Spec(list);
  // Groups refer to entries by 16-bit numbers, so a larger capacity does not raise the highest
  // number above 65535. With a capacity of 200, number 201 is refused.
  const int highest = std::min(capacities.Of(list), 65535);
  if (number < 1 || number > highest)
    return QCoreApplication::translate("editor::FieldRules", "the number must be from 1 to %1").arg(highest);
  const RecordList& records = book.List(list);
  for (int i = 0; i < records.size(); ++i) {
    // The record's own row is skipped, or it would clash with its own number. The name is filled
    // in last, so a percent sign in it is not taken for a placeholder.
    if (i != row && NumberOf(records[i], spec) == number) {
      return QCoreApplication::translate("editor::FieldRules", "number %1 is taken by \"%2\"")
          .arg(number)
          .arg(GetText(records[i], spec.NameField()));
    }
  }
  return {};
}

QList<CFieldFault> RecordFaults(const CAddressBook& book, ListId list, int row, const CCapacities& capacities) {
  QList<CFieldFault> faults;
  const ListSpec& spec = Spec(list);
  // row must be a valid index into the list; it is not checked here.
  const Record& r = book.List(list)[row];
  for (int i = 0; i < spec.fieldCount; ++i) {
    const FieldSpec& f = spec.fields[static_cast<size_t>(i)];
    QString reason;
    if (f.type == FieldType::Text) {
      reason = TextFault(spec, f, GetText(r, f));
    } else if (f.type == FieldType::Number) {
      reason = NumberFault(book, list, row, NumberOf(r, spec), capacities);
    } else if (f.type == FieldType::Members) {
      const ListSpec& entries = Spec(spec.memberList);
      const RecordList& pool = book.List(spec.memberList);
      // The first fault ends the walk through the members. With only entry 1 in the pool, members
      // 1, 7 report 7 as unknown, while 1, 1 report the second 1 as a repeat before the pool is
      // searched.
      std::set<uint16_t> seen;
      for (uint16_t m : GetMembers(r, spec)) {
        if (!seen.insert(m).second) {
          reason = QCoreApplication::translate("editor::FieldRules", "entry %1 is listed twice").arg(m);
          break;
        }
        if (IndexOfNumber(pool, entries, m) < 0) {
          reason = QCoreApplication::translate("editor::FieldRules", "member %1 is not in %2")
                       .arg(m)
                       .arg(QCoreApplication::translate("editor::Lists", entries.name));
          break;
        }
      }
    }
    // A field gives at most one fault, and the faults keep the order of the spec. The pointer
    // refers to the spec's field, not to a copy.
    if (!reason.isEmpty()) faults.append({&f, reason});
  }
  return faults;
}

QString ListFault(const CAddressBook& book, ListId list, const CCapacities& capacities) {
  const int held = static_cast<int>(book.List(list).size());
  if (held > capacities.Of(list)) {
    return QCoreApplication::translate("editor::FieldRules", "%1 entries, but only %2 fit")
        .arg(held)
        .arg(capacities.Of(list));
  }
  return {};
}

}  // namespace editor
