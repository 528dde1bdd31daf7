// Where the library's settings file and log are. Beside the library, named
// after its module ("libtrellis.INI", "libtrellis.Log"), as the library has
// always kept them; but a user who cannot write beside an installed library
// keeps his own: when $XDG_CONFIG_HOME/varno/<module>.INI exists, it is read
// instead, and the log goes to $XDG_STATE_HOME/varno/<module>.Log, which
// only its owner may read.
#pragma once
#include <string>

namespace trellis {

struct CLibraryFiles {
  std::string settings;      // the settings file read
  std::string log;           // the log written when the settings turn it on
  std::string userSettings;  // where a user's own settings file would be (empty without a home)
  bool bUsers = false;       // the user's own files are used
};

// The files of the library module at `modulePath`, as they are now.
CLibraryFiles LibraryFilesOf(const std::string& modulePath);

}  // namespace trellis
