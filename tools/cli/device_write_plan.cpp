#include "device_write_plan.h"

namespace cli {

WritePlan PlanDeviceWrite(const std::vector<CategoryState>& categories, bool force) {
  WritePlan plan;
  for (const CategoryState& c : categories) {
    if (c.listed.empty()) continue;
    // Equal to the device: writing it changes nothing, whatever the base.
    // Without a base nothing tells an edit from a change on the device, and
    // the JSON is what was asked for.
    const bool deviceChanged = c.edited != c.current && c.base && *c.base != c.current;
    if (deviceChanged && *c.base == c.edited) {
      plan.kept.push_back(c.name);
      continue;
    }
    if (deviceChanged) plan.conflicts.push_back(c.name);
    for (const std::string& list : c.lists) {
      if (c.listed.count(list) != 0) plan.fromJson.insert(list);
    }
  }
  plan.refused = !plan.conflicts.empty() && !force;
  return plan;
}

}  // namespace cli
