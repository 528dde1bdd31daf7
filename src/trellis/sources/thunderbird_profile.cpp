#include "trellis/sources/thunderbird_profile.h"

#include <fstream>
#include <iterator>

#include "platform/path_info.h"
#include "platform/user_dirs.h"

namespace trellis {

namespace {

// profiles.ini is a few hundred bytes; anything far bigger is not one.
constexpr std::streamsize kMaxIniSize = 1 << 20;

struct CIniSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;

  const std::string* Find(std::string_view key) const {
    for (const auto& [k, v] : keys) {
      if (k == key) return &v;
    }
    return nullptr;
  }
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char a = s[i], b = prefix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

std::vector<CIniSection> ParseIni(std::string_view text) {
  std::vector<CIniSection> sections;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      if (close == std::string_view::npos) continue;
      sections.push_back(CIniSection{std::string(Trim(line.substr(1, close - 1))), {}});
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || sections.empty()) continue;
    sections.back().keys.emplace_back(std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1))));
  }
  return sections;
}

std::string Resolve(const std::string& root, const std::string& path, bool relative) {
  if (path.empty()) return std::string();
  if (!relative || path.front() == '/') return path;
  return root + "/" + path;
}

std::string ProfileFolder(const CIniSection& s, const std::string& root) {
  const std::string* path = s.Find("Path");
  if (path == nullptr) return std::string();
  const std::string* relative = s.Find("IsRelative");
  return Resolve(root, *path, relative == nullptr || *relative != "0");
}

bool ReadSmallFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return static_cast<std::streamsize>(text.size()) <= kMaxIniSize;
}

}  // namespace

std::vector<std::string> DefaultProfileCandidates(std::string_view iniText, const std::string& root) {
  const std::vector<CIniSection> sections = ParseIni(iniText);
  std::vector<std::string> candidates;
  auto add = [&](std::string folder) {
    if (folder.empty()) return;
    for (const std::string& c : candidates) {
      if (c == folder) return;
    }
    candidates.push_back(std::move(folder));
  };
  for (const CIniSection& s : sections) {
    if (!StartsWithNoCase(s.name, "Install")) continue;
    if (const std::string* def = s.Find("Default")) add(Resolve(root, *def, true));
  }
  for (const CIniSection& s : sections) {
    const std::string* def = s.Find("Default");
    if (StartsWithNoCase(s.name, "Profile") && def != nullptr && *def == "1") add(ProfileFolder(s, root));
  }
  for (const CIniSection& s : sections) {
    if (StartsWithNoCase(s.name, "Profile")) {
      add(ProfileFolder(s, root));
      break;
    }
  }
  return candidates;
}

std::vector<std::string> ThunderbirdRoots() {
  const std::string home = platform::HomeDirectory();
  if (home.empty()) return {};
  return {home + "/.thunderbird", home + "/snap/thunderbird/common/.thunderbird",
          home + "/.var/app/org.mozilla.Thunderbird/.thunderbird"};
}

std::string FindThunderbirdAddressBook() {
  for (const std::string& root : ThunderbirdRoots()) {
    std::string ini;
    if (!ReadSmallFile(root + "/profiles.ini", ini)) continue;
    // The default profile of this installation; another installation's
    // default only counts when this one has no address book.
    for (const std::string& folder : DefaultProfileCandidates(ini, root)) {
      if (platform::GetPathKind(folder) != platform::PathKind::directory) continue;
      const std::string book = folder + "/abook.sqlite";
      if (platform::GetPathKind(book) == platform::PathKind::file) return book;
      break;
    }
  }
  return std::string();
}

}  // namespace trellis
