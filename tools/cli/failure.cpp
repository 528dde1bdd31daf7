/*
 * Renders a failure as text for people; Lines builds on Text, and an empty command or subject
 * drops out with its separator.
 */
#include "failure.h"

namespace cli {

std::string Failure::Text() const { return subject.empty() ? reason.text : subject + ": " + reason.text; }

std::string Failure::Lines() const {
  const std::string who = command.empty() ? "trellis: " : "trellis " + command + ": ";
  std::string lines = who + Text() + "\n";
  for (const Note& n : notes) lines += (n.named ? who : std::string()) + n.text + "\n";
  return lines;
}

}  // namespace cli
