#include "platform/module.h"

#include <dlfcn.h>
#include <link.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

std::string ExecutablePath() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

}  // namespace

std::string ModulePathOf(const void* addressInModule) {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(addressInModule, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) {
    return std::string();
  }
  // The main program's link map has no name; dladdr then answers argv[0],
  // which may be relative or a bare name found through PATH.
  if (map != nullptr && (map->l_name == nullptr || map->l_name[0] == '\0')) {
    return ExecutablePath();
  }
  if (info.dli_fname == nullptr || info.dli_fname[0] == '\0') return std::string();
  std::string path = info.dli_fname;
  if (path.front() != '/') {
    // A library opened with a relative path keeps that path in its link map;
    // the settings beside it must not move when the caller changes folder,
    // so make it absolute as early as we can.
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    if (!ec) path = abs.lexically_normal().string();
  }
  return path;
}

uintptr_t ModuleBaseOf(const void* addressInModule) {
  Dl_info info{};
  if (dladdr(addressInModule, &info) == 0) return 0;
  return reinterpret_cast<uintptr_t>(info.dli_fbase);
}

std::string ReplaceExtension(const std::string& path, const std::string& newExtension) {
  const size_t slash = path.find_last_of('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // An installed library is loaded by its versioned name (libtrellis.so.1);
  // its settings keep the name without the version (libtrellis.INI).
  size_t end = path.size();
  for (size_t dot = path.find_last_of('.'); dot != std::string::npos && dot > nameStart;
       dot = path.find_last_of('.', dot - 1)) {
    const std::string_view part(path.data() + dot + 1, end - dot - 1);
    if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) break;
    end = dot;
  }
  if (end != path.size() && end >= nameStart + 3 && path.compare(end - 3, 3, ".so") == 0) {
    return ReplaceExtension(path.substr(0, end), newExtension);
  }
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) return path + newExtension;
  return path.substr(0, dot) + newExtension;
}

uint32_t CurrentThreadId() { return static_cast<uint32_t>(gettid()); }

uint32_t TickCount() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);  // wraps after 49.7 days, as the Windows tick count does
}

}  // namespace platform
