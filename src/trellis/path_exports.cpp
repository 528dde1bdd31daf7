// Where the library finds its settings, log, driver and address sources: the
// one export that spans the subsystems, so it lives with the library itself.
#include <string>

#include "platform/text.h"
#include "platform/user_dirs.h"
#include "trellis/companion.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/core/export_guard.h"
#include "trellis/device/cstilib.h"
#include "trellis/sources/mail_settings.h"
#include "trellis/sources/thunderbird_profile.h"

namespace {

// The path `which` names (UTF-8), or false for a value that names none.
bool PathOf(uint32_t which, std::string& path) {
  trellis::CTRELLISApp& app = trellis::AfxGetApp();
  switch (which) {
    case TRELLIS_PATH_SETTINGS: path = app.ProfileName(); return true;
    case TRELLIS_PATH_LOG: path = app.LogPath(); return true;
    case TRELLIS_PATH_USER_SETTINGS: path = app.UserSettingsPath(); return true;
    case TRELLIS_PATH_DRIVER: path = trellis::CStiLib::DriverPath(); return true;
    case TRELLIS_PATH_MAIL_SETTINGS: path = platform::WinIniPath(); return true;
    case TRELLIS_PATH_DEFAULT_VCARD: path = trellis::DefaultAddressBookPath(); return true;
    case TRELLIS_PATH_THUNDERBIRD_BOOK: path = trellis::FindThunderbirdAddressBook(); return true;
    default: return false;
  }
}

}  // namespace

extern "C" TRELLIS_API uint32_t Trellis_GetPath(uint32_t which, char16_t* buffer, int32_t units, int32_t* length) {
  if (buffer == nullptr && units != 0) return ABIF_E_NULL;
  if (units < 0) return TRELLIS_E_OPTION;
  return trellis::GuardedCall([&]() -> uint32_t {
    std::string path;
    if (!PathOf(which, path)) return TRELLIS_E_OPTION;
    const std::u16string text = platform::Utf8ToUtf16(path);
    if (length != nullptr) *length = static_cast<int32_t>(text.size());
    if (text.size() >= static_cast<size_t>(units)) {
      if (units > 0) buffer[0] = u'\0';
      return TRELLIS_E_BUFFER;
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = u'\0';
    return 0;
  });
}
