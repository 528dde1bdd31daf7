// Where a user's own files live on this platform: the home folder, the XDG
// base folders and the per-user win.ini of the mail settings.
#pragma once
#include <string>

namespace platform {

// HOME when it is set and not empty, else the home folder of the user's
// account entry; empty when neither is known.
std::string HomeDirectory();

// XDG_CONFIG_HOME / XDG_DATA_HOME when set to an absolute path, else
// ~/.config and ~/.local/share.
std::string XdgConfigHome();
std::string XdgDataHome();
// XDG_STATE_HOME when set to an absolute path, else ~/.local/state.
std::string XdgStateHome();

// The per-user win.ini (its [Mail] section holds the mail settings):
// VARNO_REGISTRY_DIR/win.ini when that folder is set, else
// $XDG_CONFIG_HOME/varno/win.ini.
std::string WinIniPath();

}  // namespace platform
