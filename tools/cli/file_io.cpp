#include "file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "file_errors.h"
#include "platform/errors.h"
#include "platform/file.h"
#include "platform/interrupt_cleanup.h"
#include "platform/text.h"

namespace cli {
namespace {

// Named as every command names results: "file not found (error 2)".
std::string Reason(uint32_t rc) { return DescribeResult(rc); }

std::string MiB(size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

}  // namespace

bool ReadInput(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error) {
  if (path == "-") {
    // Standard input, read to its end (a pipe can be read only once).
    bytes->clear();
    uint8_t chunk[64 * 1024];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
      if (bytes->size() + n > limit) {
        *error = "standard input: larger than " + MiB(limit) + ", which is more than this command reads";
        return false;
      }
      bytes->insert(bytes->end(), chunk, chunk + n);
    }
    if (std::ferror(stdin)) {
      *error = "standard input: " + std::string(std::strerror(errno));
      return false;
    }
    return true;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    *error = path + ": is a folder, not a file";
    return false;
  }
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > limit && !ec) {
    *error = path + ": larger than " + MiB(limit) + ", which is more than this command reads";
    return false;
  }
  platform::CFile file;
  const uint32_t rc = file.Open(path, platform::Access::read, platform::Share::denyNone,
                                platform::Disposition::openExisting);
  if (rc != 0) {
    *error = path + ": " + Reason(rc);
    return false;
  }
  bytes->clear();
  try {
    constexpr size_t kChunk = 64 * 1024;
    for (;;) {
      const size_t have = bytes->size();
      if (have > limit) {
        *error = path + ": larger than " + MiB(limit) + ", which is more than this command reads";
        return false;
      }
      bytes->resize(have + kChunk);
      const size_t n = file.Read(bytes->data() + have, kChunk);
      bytes->resize(have + n);
      if (n == 0) break;
    }
  } catch (const platform::CFileException& e) {
    *error = path + ": cannot be read (" + Reason(e.m_lOsError) + ")";
    return false;
  }
  if (bytes->size() > limit) {
    *error = path + ": larger than " + MiB(limit) + ", which is more than this command reads";
    return false;
  }
  return true;
}

bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  if (path == "-") {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
      *error = "standard output: " + std::string(std::strerror(errno));
      return false;
    }
    return true;
  }
  try {
    platform::CReplacementFile out;
    platform::CFileException e;
    const uint32_t rc = out.Begin(path, &e);
    if (rc == platform::kErrorAccessDenied && !std::filesystem::is_directory(path)) {
      // A device or a pipe: there is no content to keep, write to it.
      platform::CFile direct;
      if (const uint32_t r = direct.Open(path, platform::Access::write, platform::Share::denyNone,
                                         platform::Disposition::openExisting)) {
        *error = path + ": " + Reason(r);
        return false;
      }
      direct.Write(bytes.data(), bytes.size());
      direct.Close();
      return true;
    }
    if (rc != 0) {
      *error = path + ": " + Reason(rc);
      return false;
    }
    const platform::CTemporaryName temp(out.TemporaryPath());
    out.Write(bytes.data(), bytes.size());
    out.Commit();
    return true;
  } catch (const platform::CFileException& e) {
    *error = path + ": " + Reason(e.m_lOsError) + "; the file was left as it was";
    return false;
  }
}

CStagedFiles::~CStagedFiles() {
  for (const auto& [staged, target] : m_files) {
    std::error_code ec;
    std::filesystem::remove(staged, ec);
    platform::ForgetTemporaryFile(staged);
  }
}

std::string CStagedFiles::Stage(const std::string& target) {
  // A name nobody else picks: the file is created later, by whoever writes it.
  static std::mt19937_64 random(std::random_device{}());
  const std::filesystem::path t(target);
  const std::string staged =
      (t.parent_path() / ("." + t.filename().string() + ".trellis-" + std::to_string(random()))).string();
  platform::RememberTemporaryFile(staged);
  m_files.emplace_back(staged, target);
  return staged;
}

bool CStagedFiles::Commit(std::string* error) {
  while (!m_files.empty()) {
    const auto [staged, target] = m_files.front();
    if (const uint32_t rc = platform::ReplaceFileWith(staged, target)) {
      *error = target + ": " + Reason(rc);
      return false;
    }
    platform::ForgetTemporaryFile(staged);
    m_files.erase(m_files.begin());
  }
  return true;
}

bool FinishOutput(std::string* error) {
  errno = 0;
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!failed) return true;
  *error = std::string("cannot write to standard output") + (errno != 0 ? ": " + std::string(std::strerror(errno)) : "");
  return false;
}

std::u16string ToUtf16(const std::string& text) { return platform::Utf8ToUtf16(text); }
std::string ToUtf8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

}  // namespace cli
