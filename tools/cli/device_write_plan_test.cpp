// What a device write takes from the JSON and what it keeps of the device,
// for every way the JSON, its base and the device can stand to each other.
#include "device_write_plan.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

// One category of two lists, with fingerprints named for what they stand
// for: "A" as read, "B" and "C" two later states.
CategoryState Fax(std::set<std::string> listed, std::optional<std::string> base, std::string edited,
                  std::string current) {
  return CategoryState{"fax",           {"fax", "fax_groups"}, std::move(listed),
                       std::move(base), std::move(edited),     std::move(current)};
}
CategoryState Subject(std::optional<std::string> base, std::string edited, std::string current) {
  return CategoryState{"subject", {"subject"}, {"subject"}, std::move(base), std::move(edited), std::move(current)};
}

TEST(DeviceWritePlan, DecidesEachCategoryFromItsBaseTheJsonAndTheDevice) {
  const std::set<std::string> both{"fax", "fax_groups"};
  struct Case {
    const char* name;
    std::vector<CategoryState> categories;
    bool force;
    std::set<std::string> fromJson;
    std::vector<std::string> kept, conflicts;
    bool refused;
  } cases[] = {
      {"a category the JSON leaves out stays the device's", {Fax({}, "A", "A", "B")}, false, {}, {}, {}, false},
      {"an edit nobody else made is written", {Fax(both, "A", "B", "A")}, false, both, {}, {}, false},
      {"a category as read is written as read (nothing changes)",
       {Fax(both, "A", "A", "A")},
       false,
       both,
       {},
       {},
       false},
      {"within a category, a list the JSON leaves out is the device's",
       {Fax({"fax"}, "A", "B", "A")},
       false,
       {"fax"},
       {},
       {},
       false},
      {"changed on the device only: the device's is kept", {Fax(both, "A", "A", "B")}, false, {}, {"fax"}, {}, false},
      {"changed on both sides: a conflict refuses the write",
       {Fax(both, "A", "B", "C")},
       false,
       both,
       {},
       {"fax"},
       true},
      {"changed on both sides, --force: the JSON's is written",
       {Fax(both, "A", "B", "C")},
       true,
       both,
       {},
       {"fax"},
       false},
      {"changed on both sides to the same: no conflict", {Fax(both, "A", "B", "B")}, false, both, {}, {}, false},
      {"no base known: the JSON's is written", {Fax(both, std::nullopt, "B", "C")}, false, both, {}, {}, false},
      {"--force takes only the conflicting lists: a kept one stays the device's",
       {Fax(both, "A", "B", "C"), Subject("A", "A", "B")},
       true,
       both,
       {"subject"},
       {"fax"},
       false},
      {"one conflict refuses the whole write, also the edits that do not conflict",
       {Fax(both, "A", "B", "A"), Subject("A", "B", "C")},
       false,
       {"fax", "fax_groups", "subject"},
       {},
       {"subject"},
       true},
      {"--force without conflicts changes nothing",
       {Fax(both, "A", "A", "B"), Subject("A", "B", "A")},
       true,
       {"subject"},
       {"fax"},
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WritePlan plan = PlanDeviceWrite(c.categories, c.force);
    EXPECT_EQ(plan.fromJson, c.fromJson);
    EXPECT_EQ(plan.kept, c.kept);
    EXPECT_EQ(plan.conflicts, c.conflicts);
    EXPECT_EQ(plan.refused, c.refused);
  }
}

}  // namespace
}  // namespace cli
