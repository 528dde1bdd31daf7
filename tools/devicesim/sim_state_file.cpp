#include "sim_state_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace devicesim {

namespace {

const char* const kCapacityKeys[kSlotKinds] = {"capacity.email", "capacity.email_group", "capacity.server",
                                               "capacity.fax", "capacity.fax_group"};

std::string Escape(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 0x20 || c == 0x7F || c == '\\' || c == '|') {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
        HexDigit(text[i + 3]) >= 0) {
      out.push_back(static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3])));
      i += 3;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Whole-text unsigned number, decimal or 0x hexadecimal, up to `max`.
bool ParseNumber(const std::string& text, uint64_t max, uint64_t* out) {
  if (text.empty() || text.size() > 20) return false;
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  uint64_t v = 0;
  for (size_t i = hex ? 2 : 0; i < text.size(); ++i) {
    const int d = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (d < 0) return false;
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    if (v > max) return false;
  }
  *out = v;
  return true;
}

template <typename T>
void SetNumber(const std::string& text, uint64_t max, T* field) {
  uint64_t v;
  if (ParseNumber(text, max, &v)) *field = static_cast<T>(v);
}

void SetPassword(const std::string& text, int32_t* field) {
  uint64_t v;
  if (text.empty()) {
    *field = -1;
  } else if (ParseNumber(text, 0xFFFF, &v)) {
    *field = static_cast<int32_t>(v);
  }
}

// Splits at unescaped '|' (escaped ones are \x7C and contain none).
std::vector<std::string> SplitFields(const std::string& value) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t bar = value.find('|', start);
    fields.push_back(value.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return fields;
}

bool ParseSlotNumber(const std::string& text, uint16_t* number) {
  uint64_t v;
  if (!ParseNumber(text, 0xFFFF, &v) || v == 0) return false;
  *number = static_cast<uint16_t>(v);
  return true;
}

bool ParseMembers(const std::string& text, std::vector<uint16_t>* members) {
  members->clear();
  if (text.empty()) return true;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    uint64_t v;
    if (!ParseNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), 0xFFFF, &v))
      return false;
    members->push_back(static_cast<uint16_t>(v));
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

void ParseEntryLine(const std::string& value, std::map<uint16_t, Entry>* list) {
  const auto f = SplitFields(value);
  uint16_t number;
  if (f.size() != 3 || !ParseSlotNumber(f[0], &number)) return;
  (*list)[number] = Entry{Unescape(f[1]), Unescape(f[2])};
}

void ParseGroupLine(const std::string& value, size_t maxMembers, std::map<uint16_t, Group>* list) {
  const auto f = SplitFields(value);
  uint16_t number;
  Group g;
  if (f.size() != 3 || !ParseSlotNumber(f[0], &number) || !ParseMembers(f[2], &g.members) ||
      g.members.size() > maxMembers)
    return;
  g.name = Unescape(f[1]);
  (*list)[number] = g;
}

void ParseServerLine(const std::string& value, std::map<uint16_t, Server>* list) {
  const auto f = SplitFields(value);
  uint16_t number;
  uint64_t type, port;
  if (f.size() != 9 || !ParseSlotNumber(f[0], &number) || !ParseNumber(f[1], 0xFF, &type) ||
      !ParseNumber(f[4], 0xFFFF, &port))
    return;
  Server s;
  s.type = static_cast<uint8_t>(type);
  s.name = Unescape(f[2]);
  s.server = Unescape(f[3]);
  s.port = static_cast<uint16_t>(port);
  for (int i = 0; i < 4; ++i) s.detail[i] = Unescape(f[5 + static_cast<size_t>(i)]);
  (*list)[number] = s;
}

void ParseLine(const std::string& key, const std::string& value, DeviceState& s) {
  for (int k = 0; k < kSlotKinds; ++k) {
    if (key == kCapacityKeys[k]) return SetNumber(value, 0xFFFF, &s.capacity[k]);
  }
  Faults& f = s.faults;
  if (key == "scramble_key") return SetNumber(value, 0xFFFFFFFF, &s.scrambleKey);
  if (key == "status") return SetNumber(value, 0xFFFFFF, &s.deviceStatus);
  if (key == "write_delay_ms") return SetNumber(value, 60000, &s.writeDelayMs);
  if (key == "panel_password") return SetPassword(value, &s.panelPassword);
  if (key == "scanfax_password") return SetPassword(value, &s.scanFaxPassword);
  if (key == "fault.busy") return SetNumber(value, 0xFFFFFFFF, &f.busy);
  if (key == "fault.status") return SetNumber(value, 0xFFFFFF, &f.status);
  if (key == "fault.status_count") return SetNumber(value, 0xFFFFFFFF, &f.statusCount);
  if (key == "fault.refuse_password") return SetNumber(value, 0xFFFFFFFF, &f.refusePassword);
  if (key == "fault.driver_result") return SetNumber(value, 0xFFFFFFFF, &f.driverResult);
  if (key == "fault.driver_result_count") return SetNumber(value, 0xFFFFFFFF, &f.driverResultCount);
  if (key == "fault.truncate") return SetNumber(value, 0xFFFFFFFF, &f.truncate);
  if (key == "fault.truncate_count") return SetNumber(value, 0xFFFFFFFF, &f.truncateCount);
  if (key == "fault.malformed") return SetNumber(value, 0xFFFFFFFF, &f.malformed);
  if (key == "fault.after") return SetNumber(value, 0xFFFFFFFF, &f.after);
  if (key == "fault.garbage") return SetNumber(value, 0xFFFFFFFF, &f.garbage);
  if (key == "fault.garbage_seed") return SetNumber(value, 0xFFFFFFFF, &f.garbageSeed);
  if (key == "fault.short") return SetNumber(value, 0xFFFFFFFF, &f.shortReply);
  if (key == "fault.silence") return SetNumber(value, 0xFFFFFFFF, &f.silence);
  if (key == "subject") {
    s.subject = Unescape(value);
    return;
  }
  if (key == "body") {
    s.body = Unescape(value);
    return;
  }
  if (key == "email") return ParseEntryLine(value, &s.email);
  if (key == "fax") return ParseEntryLine(value, &s.fax);
  if (key == "email_group") return ParseGroupLine(value, 10, &s.emailGroup);
  if (key == "fax_group") return ParseGroupLine(value, 200, &s.faxGroup);
  if (key == "server") return ParseServerLine(value, &s.server);
}

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

std::string Members(const std::vector<uint16_t>& members) {
  std::string out;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i) out.push_back(',');
    out += std::to_string(members[i]);
  }
  return out;
}

bool MakeDirectories(const std::string& dir) {
  if (dir.empty()) return true;
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const size_t slash = dir.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeDirectories(dir.substr(0, slash))) return false;
  return mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

// HOME, else the account's home folder: a session started without HOME (a
// service, `env -i`) must not keep the device's book at the root.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return std::string();
}

}  // namespace

std::string StateFilePath() {
  const char* explicitPath = std::getenv("SKOLDRIN_STATE");
  if (explicitPath != nullptr && *explicitPath != '\0') return explicitPath;
  const char* stateHome = std::getenv("XDG_STATE_HOME");
  if (stateHome != nullptr && *stateHome == '/') return std::string(stateHome) + "/varno/device.state";
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.local/state/varno/device.state";
}

DeviceState ParseState(const std::string& text) {
  DeviceState state;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    ParseLine(line.substr(0, eq), line.substr(eq + 1), state);
  }
  return state;
}

std::string FormatState(const DeviceState& s) {
  std::string out = "# Simulated Varno Quorin 2950MFP: settings, faults to inject and address book.\n";
  auto line = [&out](const std::string& key, const std::string& value) { out += key + "=" + value + "\n"; };
  line("scramble_key", Hex(s.scrambleKey));
  line("status", std::to_string(s.deviceStatus));
  line("write_delay_ms", std::to_string(s.writeDelayMs));
  for (int k = 0; k < kSlotKinds; ++k) line(kCapacityKeys[k], std::to_string(s.capacity[k]));
  line("panel_password", s.panelPassword >= 0 ? std::to_string(s.panelPassword) : "");
  line("scanfax_password", s.scanFaxPassword >= 0 ? std::to_string(s.scanFaxPassword) : "");
  const Faults& f = s.faults;
  line("fault.busy", std::to_string(f.busy));
  line("fault.status", Hex(f.status));
  line("fault.status_count", std::to_string(f.statusCount));
  line("fault.refuse_password", std::to_string(f.refusePassword));
  line("fault.driver_result", Hex(f.driverResult));
  line("fault.driver_result_count", std::to_string(f.driverResultCount));
  line("fault.truncate", std::to_string(f.truncate));
  line("fault.truncate_count", std::to_string(f.truncateCount));
  line("fault.malformed", std::to_string(f.malformed));
  line("fault.after", std::to_string(f.after));
  line("fault.garbage", std::to_string(f.garbage));
  line("fault.garbage_seed", Hex(f.garbageSeed));
  line("fault.short", std::to_string(f.shortReply));
  line("fault.silence", std::to_string(f.silence));
  line("subject", Escape(s.subject));
  line("body", Escape(s.body));
  for (const auto& [n, e] : s.email) line("email", std::to_string(n) + "|" + Escape(e.name) + "|" + Escape(e.address));
  for (const auto& [n, g] : s.emailGroup)
    line("email_group", std::to_string(n) + "|" + Escape(g.name) + "|" + Members(g.members));
  for (const auto& [n, e] : s.fax) line("fax", std::to_string(n) + "|" + Escape(e.name) + "|" + Escape(e.address));
  for (const auto& [n, g] : s.faxGroup)
    line("fax_group", std::to_string(n) + "|" + Escape(g.name) + "|" + Members(g.members));
  for (const auto& [n, v] : s.server) {
    std::string value = std::to_string(n) + "|" + std::to_string(v.type) + "|" + Escape(v.name) + "|" +
                        Escape(v.server) + "|" + std::to_string(v.port);
    for (const std::string& d : v.detail) value += "|" + Escape(d);
    line("server", value);
  }
  return out;
}

LoadResult LoadState(const std::string& path, DeviceState* state, size_t pieceBytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      *state = DeviceState();
      return LoadResult::missing;
    }
    return LoadResult::failed;
  }
  // The size first: a state file that has grown past any device's book is
  // refused before it is read.
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return LoadResult::failed;
  }
  if (static_cast<uint64_t>(st.st_size) > kMaxStateFileBytes) {
    close(fd);
    return LoadResult::tooLarge;
  }
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  std::vector<char> piece(pieceBytes > 0 ? pieceBytes : 1);
  LoadResult result = LoadResult::loaded;
  for (;;) {
    const ssize_t n = read(fd, piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = LoadResult::failed;
      break;
    }
    if (n == 0) break;
    text.append(piece.data(), static_cast<size_t>(n));
    // It grew while it was read.
    if (text.size() > kMaxStateFileBytes) {
      result = LoadResult::tooLarge;
      break;
    }
  }
  close(fd);
  if (result == LoadResult::loaded) *state = ParseState(text);
  return result;
}

namespace {

// Removes "<name>.tmp.<pid>" files beside the state file whose writer is
// dead (killed while saving): ours by owner, and no process has that
// number. Files of other names and of living writers stay.
void RemoveAbandonedTemporaries(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp.";
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* e = readdir(dir)) {
    const std::string entry = e->d_name;
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = entry.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    const std::string file = folder + "/" + entry;
    if (lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()) unlink(file.c_str());
  }
  closedir(dir);
}

}  // namespace

bool SaveState(const std::string& path, const DeviceState& state) {
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && !MakeDirectories(path.substr(0, slash))) return false;
  RemoveAbandonedTemporaries(path);
  const std::string temp = path + ".tmp." + std::to_string(getpid());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string text = FormatState(state);
  size_t done = 0;
  bool ok = true;
  while (done < text.size()) {
    const ssize_t w = write(fd, text.data() + done, text.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<size_t>(w);
  }
  ok = ok && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  // The rename reaches the disk with the folder's entry; until then a power
  // loss may bring back the old state, which is whole all the same.
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace devicesim
