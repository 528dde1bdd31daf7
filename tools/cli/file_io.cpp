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

Failure TooLarge(const std::string& shown, size_t limit) {
  return Because(shown, {"larger than " + MiB(limit) + ", which is more than this command reads", std::nullopt});
}

// What the C library says of errno: the command's own reads and writes of
// the standard streams carry no Windows code.
Failure SystemSays(const std::string& subject, int err) { return Because(subject, {std::strerror(err), std::nullopt}); }

bool WriteStandardOutput(const std::vector<uint8_t>& bytes, Failure* failure) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
    *failure = SystemSays("standard output", errno);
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

bool CheckStandardOutput(const std::string& path, OutputKind kind, Failure* failure) {
  if (path != "-" || kind != OutputKind::binary || !platform::IsTerminal(fileno(stdout))) return true;
  *failure = Saying("standard output is a terminal, and this output is binary: send it to a file or a pipe");
  return false;
}

bool ReadInput(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, Failure* failure) {
  if (path == "-") {
    // Standard input, read to its end (a pipe can be read only once).
    bytes->clear();
    uint8_t chunk[64 * 1024];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
      if (bytes->size() + n > limit) {
        *failure = TooLarge("standard input", limit);
        return false;
      }
      bytes->insert(bytes->end(), chunk, chunk + n);
    }
    if (std::ferror(stdin)) {
      *failure = SystemSays("standard input", errno);
      return false;
    }
    return true;
  }
  const std::string shown = Printable(path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > limit && !ec) {
    *failure = TooLarge(shown, limit);
    return false;
  }
  platform::CFile file;
  const uint32_t rc =
      file.Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting);
  if (rc != 0) {
    *failure = Because(shown, DescribePathResult(rc, path, PathUse::read));
    return false;
  }
  bytes->clear();
  try {
    constexpr size_t kChunk = size_t{64} * 1024;
    for (;;) {
      const size_t have = bytes->size();
      if (have > limit) {
        *failure = TooLarge(shown, limit);
        return false;
      }
      bytes->resize(have + kChunk);
      const size_t n = file.Read(bytes->data() + have, kChunk);
      bytes->resize(have + n);
      if (n == 0) break;
    }
  } catch (const platform::CFileException& e) {
    const Reason why = DescribeResult(e.m_lOsError);
    *failure = Because(shown, {"cannot be read (" + why.text + ")", why.code});
    return false;
  }
  if (bytes->size() > limit) {
    *failure = TooLarge(shown, limit);
    return false;
  }
  return true;
}

bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes, OutputKind kind, Failure* failure) {
  if (!CheckStandardOutput(path, kind, failure)) return false;
  if (path == "-") return WriteStandardOutput(bytes, failure);
  const std::string shown = Printable(path);
  try {
    if (IsStream(path)) {
      // A device or a pipe: there is no content to keep, write to it.
      platform::CStreamWriter direct;
      uint32_t rc = direct.Open(path);
      if (rc == 0 && kind == OutputKind::binary && direct.IsTerminal()) {
        *failure = Saying(shown + " is a terminal, and this output is binary: send it to a file or a pipe");
        return false;
      }
      if (rc == 0) rc = direct.Write(bytes.data(), bytes.size());
      if (rc == 0) rc = direct.Close();
      if (rc != 0) {
        *failure = Because(shown, DescribePathResult(rc, path, PathUse::write));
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
      *failure = Because(shown, DescribePathResult(rc, path, PathUse::write));
      if (platform::GetPathKind(path) == platform::PathKind::file) {
        failure->reason.text += "; the file was left as it was";
      }
      return false;
    }
    const platform::CTemporaryName temp(out.TemporaryPath());
    out.Write(bytes.data(), bytes.size());
    out.Commit();
    return true;
  } catch (const platform::CFileException& e) {
    *failure = Because(shown, DescribeResult(e.m_lOsError));
    failure->reason.text += "; the file was left as it was";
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

bool CStagedFiles::Stage(const std::string& target, std::string* staged, Failure* failure) {
  if (IsStream(target)) {
    if (!m_private) m_private = std::make_unique<platform::CPrivateFolder>();
    if (const uint32_t rc = m_private->Create()) {
      *failure =
          Because("no private folder for " + ShownOutput(target) + " in the temporary folder", DescribeResult(rc));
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

bool CStagedFiles::Commit(Failure* failure) {
  for (auto it = m_files.begin(); it != m_files.end();) {
    const auto [staged, target] = *it;
    if (!IsStream(target)) {
      ++it;
      continue;
    }
    std::vector<uint8_t> bytes;
    if (!ReadInput(staged, kMaxStreamedBytes, &bytes, failure) ||
        !WriteOutputFile(target, bytes, OutputKind::text, failure)) {
      return false;
    }
    it = m_files.erase(it);
  }
  while (!m_files.empty()) {
    const auto [staged, target] = m_files.front();
    if (const uint32_t rc = platform::ReplaceFileWith(staged, target)) {
      *failure = Because(Printable(target), DescribePathResult(rc, target, PathUse::write));
      return false;
    }
    platform::ForgetTemporaryFile(staged);
    m_files.erase(m_files.begin());
  }
  return true;
}

std::optional<Failure> FinishOutput() {
  errno = 0;
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!failed) return std::nullopt;
  if (errno == 0) return Saying("cannot write to standard output");
  return SystemSays("cannot write to standard output", errno);
}

std::u16string ToUtf16(const std::string& text) { return platform::Utf8ToUtf16(text); }
std::string ToUtf8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

}  // namespace cli
