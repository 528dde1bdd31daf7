#include "skipped_entries.h"

#include "file_io.h"
#include "terminal_text.h"

namespace cli {

void CSkippedEntries::Add(const TrellisSkippedEntry& entry) {
  for (Reason& r : m_reasons) {
    if (r.reason == entry.reason) {
      ++r.count;
      return;
    }
  }
  const std::u16string name = entry.name != nullptr ? entry.name : u"";
  const std::u16string value = entry.value != nullptr ? entry.value : u"";
  std::u16string first;
  if (m_bRows) {
    first = u"row " + ToUtf16(std::to_string(entry.position)) + u": " + name + u", " + value;
  } else if (entry.reason == TRELLIS_REASON_LIST_IN_ITSELF) {
    first = u"(list)";
  } else {
    first = name.empty() ? u"(no name)" : name;
  }
  m_reasons.push_back({entry.reason, 1, std::move(first)});
}

void CSkippedEntries::OnSkipped(void* context, const TrellisSkippedEntry* entry) {
  if (context != nullptr && entry != nullptr) static_cast<CSkippedEntries*>(context)->Add(*entry);
}

std::vector<std::string> CSkippedEntries::Lines() const {
  const char* one = m_bRows ? "row" : "contact";
  const char* many = m_bRows ? "rows" : "contacts";
  std::vector<std::string> lines;
  for (const Reason& r : m_reasons) {
    const char16_t* text = Trellis_ReasonText(r.reason);
    lines.push_back("skipped " + Counted(r.count, one, many) + ": " +
                    (text != nullptr ? ToUtf8(text) : std::string("unknown reason")) +
                    " (first: " + Printable(r.first) + ")");
  }
  return lines;
}

}  // namespace cli
