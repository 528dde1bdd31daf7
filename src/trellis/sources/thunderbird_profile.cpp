#include "trellis/sources/thunderbird_profile.h"

#include <optional>

#include "platform/ascii.h"
#include "platform/path_info.h"
#include "platform/profile.h"
#include "platform/user_dirs.h"

namespace trellis {

namespace {

std::string Resolve(const std::string& root, const std::string& path, bool relative) {
  if (path.empty()) return std::string();
  if (!relative || path.front() == '/') return path;
  return root + "/" + path;
}

std::string ProfileFolder(const platform::CProfileText& ini, const std::string& section, const std::string& root) {
  const std::optional<std::string> path = ini.Get(section, "Path");
  if (!path) return std::string();
  const std::optional<std::string> relative = ini.Get(section, "IsRelative");
  return Resolve(root, *path, !relative || *relative != "0");
}

}  // namespace

std::vector<std::string> DefaultProfileCandidates(const platform::CProfileText& ini, const std::string& root) {
  const std::vector<std::string> sections = ini.Sections();
  std::vector<std::string> candidates;
  auto add = [&](std::string folder) {
    if (folder.empty()) return;
    for (const std::string& c : candidates) {
      if (c == folder) return;
    }
    candidates.push_back(std::move(folder));
  };
  for (const std::string& s : sections) {
    if (!platform::StartsWithNoCase(s, "Install")) continue;
    if (const std::optional<std::string> def = ini.Get(s, "Default")) add(Resolve(root, *def, true));
  }
  for (const std::string& s : sections) {
    if (platform::StartsWithNoCase(s, "Profile") && ini.Get(s, "Default") == "1") add(ProfileFolder(ini, s, root));
  }
  for (const std::string& s : sections) {
    if (platform::StartsWithNoCase(s, "Profile")) {
      add(ProfileFolder(ini, s, root));
      break;
    }
  }
  return candidates;
}

std::vector<std::string> DefaultProfileCandidates(std::string_view iniText, const std::string& root) {
  return DefaultProfileCandidates(platform::CProfileText(iniText), root);
}

std::vector<std::string> ThunderbirdRoots() {
  const std::string home = platform::HomeDirectory();
  if (home.empty()) return {};
  return {home + "/.thunderbird", home + "/snap/thunderbird/common/.thunderbird",
          home + "/.var/app/org.mozilla.Thunderbird/.thunderbird"};
}

std::string FindThunderbirdAddressBook() {
  for (const std::string& root : ThunderbirdRoots()) {
    const std::optional<platform::CProfileText> ini = platform::CProfile(root + "/profiles.ini").Read();
    if (!ini) continue;
    // The default profile of this installation; another installation's
    // default only counts when this one has no address book.
    for (const std::string& folder : DefaultProfileCandidates(*ini, root)) {
      if (platform::GetPathKind(folder) != platform::PathKind::directory) continue;
      std::string book = folder + "/abook.sqlite";
      if (platform::GetPathKind(book) == platform::PathKind::file) return book;
      break;
    }
  }
  return std::string();
}

}  // namespace trellis
