/*
 * Works out how imported entries would join an existing list, then builds the joined lists.
 * PlanAdding drops repeats, gives each remaining entry a number and moves it into an AddPlan;
 * WithAdded carries that plan out, while TargetJson and RoomText only describe it. A null target
 * means there is no list to join, as when entries are printed. The plan keeps a pointer to its
 * Kind, which must outlive it.
 */
#include "import_targets.h"

#include <set>

#include "book_text.h"
#include "entry_keys.h"

namespace cli {

namespace {

// Entries are the same by name and by number or address.
EntryKey KeyOf(const Record& r, const Kind& kind) {
  // The fields are used without a null check: a kind needs "name", and "phone" when it has no
  // "address".
  const Field* name = FindField(kind, "name");
  const Field* address = FindField(kind, "address");
  const Field* phone = FindField(kind, "phone");
  EntryKey key;
  key.name = ComparableName(GetText(r, *name));
  key.value = address != nullptr ? ComparableAddress(GetText(r, *address)) : ComparableNumber(GetText(r, *phone));
  return key;
}

// The text as entered, for the report, not the comparable form that KeyOf builds.
std::u16string ValueOf(const Record& r, const Kind& kind) {
  const Field* address = FindField(kind, "address");
  return GetText(r, address != nullptr ? *address : *FindField(kind, "phone"));
}

const char* ListWords(const Kind& kind) {
  const std::string key = kind.key;
  return key == "pcfax" ? "PC-fax list" : key == "email" ? "e-mail list" : "fax list";
}

}  // namespace

// A negative `capacity` means the list has no limit of its own. Repeats are added to `report`,
// which must already hold the positions from the import.
AddPlan PlanAdding(void* target, void* imported, const Kind& kind, int32_t capacity, bool skipDuplicates,
                   CImportReport& report) {
  AddPlan plan;
  plan.kind = &kind;
  plan.capacity = capacity;
  const std::vector<Record> present = target != nullptr ? RecordsOf(target, kind) : std::vector<Record>{};
  std::vector<Record> incoming = RecordsOf(imported, kind);
  plan.held = static_cast<int32_t>(present.size());

  std::set<size_t> repeated;
  if (skipDuplicates) {
    std::vector<EntryKey> presentKeys, incomingKeys;
    for (const Record& r : present) presentKeys.push_back(KeyOf(r, kind));
    for (const Record& r : incoming) incomingKeys.push_back(KeyOf(r, kind));
    // The results index `incoming`, and the same index finds the source row or contact in the
    // report.
    for (size_t i : RepeatedEntries(presentKeys, incomingKeys)) {
      repeated.insert(i);
      report.Add({TRELLIS_REASON_DUPLICATE, report.PositionOf(i), GetText(incoming[i], *FindField(kind, "name")),
                  ValueOf(incoming[i], kind)});
    }
  }

  const Field& number = *FindField(kind, "number");
  std::set<uint16_t> used;
  for (const Record& r : present) used.insert(static_cast<uint16_t>(GetUnsigned(r, number)));
  const size_t count = incoming.size() - repeated.size();
  // Numbers already present are kept out of the choice. When an unlimited list gets too few, the
  // capacity is set from what was found: 65530 held and 5 free for 8 entries gives 65535.
  const std::vector<uint16_t> free =
      target != nullptr ? FreeNumbers(used, capacity < 0 ? 65535u : static_cast<uint32_t>(capacity), count)
                        : std::vector<uint16_t>{};
  // Counts only the entries kept, so a repeat leaves no gap: if the second of four is dropped, the
  // printed numbers are 1, 2, 3. With free numbers 4 and 7 for three entries, the third gets 0.
  size_t next = 0;
  for (size_t i = 0; i < incoming.size(); ++i) {
    if (repeated.count(i) != 0) continue;
    // Each is taken once: an import of many entries is not held twice.
    Record r = std::move(incoming[i]);
    // Printed entries are numbered as the import numbers them, from 1;
    // beyond the free numbers the entries do not fit, and are not written.
    SetUnsigned(r, number, target == nullptr ? static_cast<uint16_t>(next + 1) : next < free.size() ? free[next] : 0);
    ++next;
    plan.adding.push_back(std::move(r));
  }
  // Numbers run out before the room does only at 65535 entries.
  if (target != nullptr && plan.capacity < 0 && free.size() < count)
    plan.capacity = plan.held + static_cast<int32_t>(free.size());
  return plan;
}

bool WithAdded(void* target, const AddPlan& plan, void* out) {
  // Every kind is copied, not just the one being added to, so `out` keeps the target's other
  // lists. After false, `out` may be partly filled.
  for (const Kind& kind : Kinds()) {
    if (target != nullptr && !CopyList(target, out, kind.key)) return false;
  }
  for (const Record& r : plan.adding) {
    if (AddRecord(out, *plan.kind, r) != 0) return false;
  }
  return true;
}

QJsonObject TargetJson(TargetKind where, const std::string& file, const AddPlan& plan) {
  // Indexed by the value of TargetKind, so the order must match that enum.
  static const char* const kWhere[] = {"output", "file", "device"};
  QJsonObject o{{"to", QString::fromStdString(plan.kind->key)},
                {"where", kWhere[static_cast<int>(where)]},
                {"adding", static_cast<qint64>(plan.adding.size())},
                {"fits", plan.Fits()}};
  if (where == TargetKind::file) o["file"] = QString::fromStdString(file);
  // Plain output has no list to fill, so these keys are absent there; for a file or device, null
  // stands for no limit.
  if (where != TargetKind::output) {
    o["held"] = plan.held;
    o["capacity"] = plan.capacity < 0 ? QJsonValue() : QJsonValue(plan.capacity);
    o["room"] = plan.room() < 0 ? QJsonValue() : QJsonValue(plan.room());
  }
  return o;
}

// For a file or device whose plan has a capacity of zero or more, since that number is printed as
// it stands. Negative room is shown as 0.
std::string RoomText(TargetKind where, const AddPlan& plan) {
  const std::string list =
      std::string(where == TargetKind::device ? "the device's " : "the file's ") + ListWords(*plan.kind);
  return list + " holds " + std::to_string(plan.held) + " of " + std::to_string(plan.capacity) + " entries: room for " +
         std::to_string(std::max(plan.room(), 0)) + ", and " + std::to_string(plan.adding.size()) +
         (plan.adding.size() == 1 ? " is" : " are") + " to be added";
}

}  // namespace cli
