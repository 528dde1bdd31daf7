// What a path names, for checks made before a file is opened (a wizard that
// must not try to read a folder or wait on a pipe).
#pragma once
#include <string>

namespace platform {

// True when `utf8Path` names a regular file, following symbolic links.
// Folders, devices, pipes and sockets are not files to read addresses from:
// opening a pipe would wait for a writer that may never come.
bool IsExistingRegularFile(const std::string& utf8Path);

}  // namespace platform
