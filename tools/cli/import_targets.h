// Where the entries of an import go, and what fits there: the entries that
// repeat one of the target list (or an earlier one of the import) are left
// out as duplicates, the rest take the list's free numbers, and the list's
// room is measured before anything is written.
#pragma once
#include <QJsonObject>
#include <cstdint>
#include <string>
#include <vector>

#include "device_session.h"
#include "import_report.h"
#include "record_fields.h"

namespace cli {

enum class TargetKind { output, file, device };

// The entries to add to a list and the list's room for them.
struct AddPlan {
  const Kind* kind = nullptr;
  std::vector<Record> adding;  // with the numbers they take
  int32_t held = 0;            // entries the target list holds
  int32_t capacity = -1;       // entries it can hold; -1: no limit
  int32_t room() const { return capacity < 0 ? -1 : capacity - held; }
  bool Fits() const { return capacity < 0 || static_cast<int64_t>(adding.size()) <= room(); }
};

// Plans adding the `kind` entries of `imported` to those of `target` (null:
// nothing to add to, the entries are printed). With `skipDuplicates`, an
// entry whose name and number or address stand in the target list or
// earlier in the import is left out, and told to `report` with the place it
// came from. New entries take the smallest numbers the target list leaves
// free, up to `capacity` (-1: no limit, numbers up to 65535); printed ones
// are numbered from 1.
AddPlan PlanAdding(void* target, void* imported, const Kind& kind, int32_t capacity, bool skipDuplicates,
                   CImportReport& report);

// `target` with the plan's entries added, into `out` (empty). False when
// `out` takes no more.
bool WithAdded(void* target, const AddPlan& plan, void* out);

// "target" of the report: where the entries go and what fits there.
QJsonObject TargetJson(TargetKind where, const std::string& file, const AddPlan& plan);

// "the device's fax list holds 195 of 200 entries: room for 5, and 12 are
// to be added".
std::string RoomText(TargetKind where, const AddPlan& plan);

}  // namespace cli
