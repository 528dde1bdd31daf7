// The desktop's "open" verb: hands a document (a help file, say) to the
// program the user has chosen for its kind.
#pragma once
#include <string>

namespace platform {

// Needs the library's UI host (a QGuiApplication); returns false without one
// or when the desktop refuses.
bool OpenWithDesktop(const std::string& path);

// The same for an address ("https://..."): the user's browser opens it.
bool OpenUrlWithDesktop(const std::string& url);

}  // namespace platform
