#include "file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "file_errors.h"
#include "messages.h"
#include "platform/errors.h"
#include "platform/file.h"
#include "platform/interrupt_cleanup.h"
#include "platform/path_info.h"
#include "platform/stream_writer.h"
#include "platform/terminal.h"
#include "platform/text.h"
#include "terminal_text.h"

namespace cli {
namespace {

std::string MiB(size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

std::string TooLarge(const std::string& shown, size_t limit) {
  return shown + ": larger than " + MiB(limit) + ", which is more than this command reads";
}

bool WriteStandardOutput(const std::vector<uint8_t>& bytes, std::string* error) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
    *error = "standard output: " + std::string(std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

std::string ShownInput(const std::string& path) { return path == "-" ? "standard input" : Printable(path); }
std::string ShownOutput(const std::string& path) { return path == "-" ? "standard output" : Printable(path); }

bool IsStream(const std::string& path) {
  if (path == "-") return true;
  const platform::PathTrouble kind = platform::FindPathTrouble(path, false).kind;
  return kind == platform::PathTrouble::fifo || kind == platform::PathTrouble::characterDevice;
}

bool CheckStandardOutput(const std::string& path, OutputKind kind, std::string* error) {
  if (path != "-" || kind != OutputKind::binary || !platform::IsTerminal(fileno(stdout))) return true;
  *error = "standard output is a terminal, and this output is binary: send it to a file or a pipe";
  return false;
}

bool ReadInput(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error) {
  if (path == "-") {
    // Standard input, read to its end (a pipe can be read only once).
    bytes->clear();
    uint8_t chunk[64 * 1024];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
      if (bytes->size() + n > limit) {
        *error = TooLarge("standard input", limit);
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
  const std::string shown = Printable(path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > limit && !ec) {
    *error = TooLarge(shown, limit);
    return false;
  }
  platform::CFile file;
  const uint32_t rc =
      file.Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting);
  if (rc != 0) {
    *error = shown + ": " + DescribePathResult(rc, path, PathUse::read);
    return false;
  }
  bytes->clear();
  try {
    constexpr size_t kChunk = 64 * 1024;
    for (;;) {
      const size_t have = bytes->size();
      if (have > limit) {
        *error = TooLarge(shown, limit);
        return false;
      }
      bytes->resize(have + kChunk);
      const size_t n = file.Read(bytes->data() + have, kChunk);
      bytes->resize(have + n);
      if (n == 0) break;
    }
  } catch (const platform::CFileException& e) {
    *error = shown + ": cannot be read (" + DescribeResult(e.m_lOsError) + ")";
    return false;
  }
  if (bytes->size() > limit) {
    *error = TooLarge(shown, limit);
    return false;
  }
  return true;
}

bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes, OutputKind kind, std::string* error) {
  if (!CheckStandardOutput(path, kind, error)) return false;
  if (path == "-") return WriteStandardOutput(bytes, error);
  const std::string shown = Printable(path);
  try {
    if (IsStream(path)) {
      // A device or a pipe: there is no content to keep, write to it.
      platform::CStreamWriter direct;
      uint32_t rc = direct.Open(path);
      if (rc == 0 && kind == OutputKind::binary && direct.IsTerminal()) {
        *error = shown + " is a terminal, and this output is binary: send it to a file or a pipe";
        return false;
      }
      if (rc == 0) rc = direct.Write(bytes.data(), bytes.size());
      if (rc == 0) rc = direct.Close();
      if (rc != 0) {
        *error = shown + ": " + DescribePathResult(rc, path, PathUse::write);
        return false;
      }
      return true;
    }
    // Anything else is a file, replaced whole by a new one or left as it
    // was: never written over in place, where a failure would leave part
    // new and part old.
    platform::CReplacementFile out;
    platform::CFileException e;
    if (const uint32_t rc = out.Begin(path, &e)) {
      *error = shown + ": " + DescribePathResult(rc, path, PathUse::write);
      if (platform::GetPathKind(path) == platform::PathKind::file) *error += "; the file was left as it was";
      return false;
    }
    const platform::CTemporaryName temp(out.TemporaryPath());
    out.Write(bytes.data(), bytes.size());
    out.Commit();
    return true;
  } catch (const platform::CFileException& e) {
    *error = shown + ": " + DescribeResult(e.m_lOsError) + "; the file was left as it was";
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

bool CStagedFiles::Stage(const std::string& target, std::string* staged, std::string* error) {
  if (IsStream(target)) {
    if (!m_private) m_private = std::make_unique<platform::CPrivateFolder>();
    if (const uint32_t rc = m_private->Create()) {
      *error = "no private folder for " + ShownOutput(target) + " in the temporary folder: " + DescribeResult(rc);
      return false;
    }
    *staged = m_private->FileName("staged-" + std::to_string(m_files.size()));
    m_files.emplace_back(*staged, target);
    return true;
  }
  // A name nobody else picks: the file is created later, by whoever writes it.
  static std::mt19937_64 random(std::random_device{}());
  const std::filesystem::path t(target);
  *staged = (t.parent_path() / ("." + t.filename().string() + ".trellis-" + std::to_string(random()))).string();
  platform::RememberTemporaryFile(*staged);
  m_files.emplace_back(*staged, target);
  return true;
}

bool CStagedFiles::Commit(std::string* error) {
  for (auto it = m_files.begin(); it != m_files.end();) {
    const auto [staged, target] = *it;
    if (!IsStream(target)) {
      ++it;
      continue;
    }
    std::vector<uint8_t> bytes;
    if (!ReadInput(staged, kMaxStreamedBytes, &bytes, error) ||
        !WriteOutputFile(target, bytes, OutputKind::text, error)) {
      return false;
    }
    it = m_files.erase(it);
  }
  while (!m_files.empty()) {
    const auto [staged, target] = m_files.front();
    if (const uint32_t rc = platform::ReplaceFileWith(staged, target)) {
      *error = Printable(target) + ": " + DescribePathResult(rc, target, PathUse::write);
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
  *error =
      std::string("cannot write to standard output") + (errno != 0 ? ": " + std::string(std::strerror(errno)) : "");
  return false;
}

std::u16string ToUtf16(const std::string& text) { return platform::Utf8ToUtf16(text); }
std::string ToUtf8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

}  // namespace cli
