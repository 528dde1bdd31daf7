/*
 * Gathers what the library reports through callbacks during an import and renders it as lines or
 * JSON. ForLibrary hands out a struct whose context points at this object, so the object must stay
 * alive and in place while the library uses it. The callbacks fill the list of left-out entries
 * and the table of positions, and Take then copies the entry count. Lines and Json both read the
 * list through InOrder, so they agree on the order.
 */
#include "import_report.h"

#include <QJsonObject>
#include <algorithm>
#include <climits>

#include "file_io.h"
#include "platform/qt_text.h"
#include "skipped_entries.h"
#include "terminal_text.h"

namespace cli {

namespace {

// The index is the reason code, so the order must follow the codes: a key inserted in the middle
// would rename every later reason for scripts that read the JSON.
constexpr const char* kReasonKeys[] = {"none",
                                       "no_name",
                                       "no_fax_number",
                                       "no_email_address",
                                       "name_not_ascii",
                                       "fax_number_characters",
                                       "email_characters",
                                       "column_missing",
                                       "not_a_contact",
                                       "list_in_itself",
                                       "unreadable_card",
                                       "other_mail_system",
                                       "mail_recipient",
                                       "not_found",
                                       "list_full",
                                       "control_character",
                                       "broken_character",
                                       "too_long",
                                       "too_many_bytes",
                                       "duplicate"};

std::string ReasonWords(uint32_t reason) {
  const char16_t* text = Trellis_ReasonText(reason);
  return text != nullptr ? ToUtf8(text) : std::string("unknown reason");
}

}  // namespace

// A code beyond the table still gets a usable key: the table ends at 19, so 20 gives "reason_20".
std::string ReasonKey(uint32_t reason) {
  return reason < std::size(kReasonKeys) ? kReasonKeys[reason] : "reason_" + std::to_string(reason);
}

TrellisImportReport CImportReport::ForLibrary() {
  TrellisImportReport report{};
  report.cbSize = sizeof report;
  report.onSkipped = &CImportReport::OnSkipped;
  report.onImported = &CImportReport::OnImported;
  report.context = this;
  return report;
}

void CImportReport::Take(const TrellisImportReport& report) { m_nEntries = report.entries; }

void CImportReport::OnSkipped(void* context, const TrellisSkippedEntry* e) {
  if (context == nullptr || e == nullptr) return;
  // The texts are copied into strings of our own, with null taken as empty, so nothing here points
  // into the library's memory after the callback returns.
  static_cast<CImportReport*>(context)->m_leftOut.push_back(
      {e->reason, e->position, e->name != nullptr ? e->name : u"", e->value != nullptr ? e->value : u""});
}

void CImportReport::OnImported(void* context, int32_t index, int32_t position) {
  auto* self = static_cast<CImportReport*>(context);
  if (self == nullptr || index < 0) return;
  // Indexes may come in any order. A first call with index 2 and position 5 leaves {0, 0, 5},
  // where 0 reads as not known.
  if (self->m_positions.size() <= static_cast<size_t>(index)) self->m_positions.resize(static_cast<size_t>(index) + 1);
  self->m_positions[static_cast<size_t>(index)] = position;
}

std::vector<LeftOut> CImportReport::InOrder() const {
  std::vector<LeftOut> sorted = m_leftOut;
  // Sorts a copy, so Entries keeps the order of arrival. Positions 4, 0, 2 come out as 2, 4, 0;
  // the stable sort keeps entries of equal position as they arrived.
  std::stable_sort(sorted.begin(), sorted.end(), [](const LeftOut& a, const LeftOut& b) {
    // Those without a place (a name that matched nothing) come last.
    return (a.position > 0 ? a.position : INT32_MAX) < (b.position > 0 ? b.position : INT32_MAX);
  });
  return sorted;
}

std::vector<std::string> CImportReport::Lines(size_t most) const {
  std::vector<std::string> lines;
  CSkippedEntries summary(m_bRows);
  const std::vector<LeftOut> sorted = InOrder();
  for (size_t i = 0; i < sorted.size(); ++i) {
    const LeftOut& e = sorted[i];
    const TrellisSkippedEntry entry{sizeof entry, e.reason, e.position, e.name.c_str(), e.value.c_str()};
    // Counted before the cut below, so the totals per reason cover the entries that get no line of
    // their own. With 53 left out and `most` at 50, there are 50 lines, one saying 3 more, then
    // the totals.
    summary.Add(entry);
    if (i >= most) continue;
    std::string where;
    if (m_bRows) {
      where = "row " + std::to_string(e.position) + " (" + Printable(e.name) + ", " + Printable(e.value) + ")";
    } else {
      where = (e.position > 0 ? "contact " + std::to_string(e.position) + " " : std::string()) +
              (e.name.empty() ? std::string("(no name)") : Printable(e.name)) +
              (e.value.empty() ? std::string() : " (" + Printable(e.value) + ")");
    }
    lines.push_back("left out " + where + ": " + ReasonWords(e.reason));
  }
  if (m_leftOut.size() > most) {
    lines.push_back("... and " + std::to_string(m_leftOut.size() - most) + " more (--json lists every one)");
  }
  for (const std::string& line : summary.Lines()) lines.push_back(line);
  return lines;
}

// Unlike Lines, this has no cut: every entry left out is listed.
QJsonArray CImportReport::Json() const {
  QJsonArray array;
  for (const LeftOut& e : InOrder()) {
    array.append(QJsonObject{{"position", e.position},
                             {"reason", QString::fromStdString(ReasonKey(e.reason))},
                             {"text", QString::fromStdString(ReasonWords(e.reason))},
                             {"name", platform::ToQString(e.name)},
                             {"value", platform::ToQString(e.value)}});
  }
  return array;
}

}  // namespace cli
