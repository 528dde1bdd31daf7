#include "trellis/sources/mail_settings.h"

#include "platform/profile.h"
#include "platform/user_dirs.h"

namespace trellis {

bool IsMapiXConfigured() { return platform::CProfile(platform::WinIniPath()).GetInt("Mail", "MAPIX", 0) == 1; }

std::string DefaultAddressBookPath(bool* configured) {
  bool found = false;
  std::string path = platform::CProfile(platform::WinIniPath()).GetString("Mail", "DefaultAddressBook", "", &found);
  if (configured != nullptr) *configured = found && !path.empty();
  if (found && !path.empty()) return path;
  return platform::XdgDataHome() + "/varno/contacts.vcf";
}

}  // namespace trellis
