// What `trellis device write` does with each device category (e-mail, fax,
// servers, subject, body), decided from fingerprints alone: the book the
// JSON was read from (its base), the JSON as edited, and what the device
// holds now. A category someone changed on the device since the JSON was
// read, and the JSON did not, stays as the device has it; one both changed
// conflicts, and is written only with --force. A list the JSON leaves out
// is always the device's.
#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cli {

struct CategoryState {
  std::string name;                 // "email", "fax", ...
  std::vector<std::string> lists;   // its lists: "email", "email_groups"
  std::set<std::string> listed;     // those the JSON holds
  std::optional<std::string> base;  // fingerprint as read, when known
  std::string edited;               // fingerprint of the JSON's book
  std::string current;              // fingerprint of the device's book now
};

struct WritePlan {
  // The lists taken from the JSON should the write go ahead; all others
  // are the device's.
  std::set<std::string> fromJson;
  // Categories the JSON holds as read while the device changed them: the
  // device's stay.
  std::vector<std::string> kept;
  // Categories changed both in the JSON and on the device since it was
  // read: with --force the JSON's are written over the device's changes.
  std::vector<std::string> conflicts;
  // Conflicts without --force: nothing is written.
  bool refused = false;
};

// In the order of `categories`.
WritePlan PlanDeviceWrite(const std::vector<CategoryState>& categories, bool force);

}  // namespace cli
