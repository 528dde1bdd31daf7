// The layouts of the launcher's dialog templates and of its tray menu,
// shared by every language; the texts come from the resource set.
#pragma once
#include <span>

#include "dialogkit/resource_types.h"

namespace launcher {

// Template 102 (main window), 187 (settings) or 188 (About); null for others.
const trellis::DialogTemplate* FindTemplate(int id);

// One entry of menu 185's pop-up: a command, a separator, or a pop-up with
// its own entries, named by the key of its text.
struct MenuEntry {
  enum class Kind { Command, Separator, Popup } kind;
  int command;           // Command
  const char* popupKey;  // Popup
  std::span<const MenuEntry> entries;
};

std::span<const MenuEntry> TrayMenuEntries();

}  // namespace launcher
