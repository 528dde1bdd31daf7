// The command's own inputs and outputs: whole files read with a size limit,
// files written in one step, files that a run makes together and puts in
// place only when the whole run succeeds, and standard output checked for
// write errors.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// A JSON address book is well under 2 MiB even with every list full.
constexpr size_t kMaxJsonBytes = size_t{16} << 20;
// The cipher works on the whole file in memory, twice over.
constexpr size_t kMaxCipherBytes = size_t{64} << 20;

// Reads the whole input, refusing folders and anything longer than `limit`
// (an endless device, a huge file). A pipe is read until its writer ends.
bool ReadInput(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error);

// Writes `bytes` to `path` in one step: at every moment the file holds its
// old content or the new one, complete. A device or a pipe (/dev/stdout, a
// FIFO) is written directly, "-" is standard output.
bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

// Files one run writes, made complete under names of their own beside their
// targets and put in place together by Commit. What is not committed is
// removed, also when the program is interrupted.
class CStagedFiles {
 public:
  CStagedFiles() = default;
  ~CStagedFiles();
  CStagedFiles(const CStagedFiles&) = delete;
  CStagedFiles& operator=(const CStagedFiles&) = delete;

  // A name beside `target` for its new content; nothing exists there yet.
  std::string Stage(const std::string& target);
  // Puts every staged file in the place of its target. False with a message
  // when one cannot be; the targets not yet replaced then keep their content.
  bool Commit(std::string* error);

 private:
  std::vector<std::pair<std::string, std::string>> m_files;  // staged, target
};

// Ends the output: false with a message when standard output could not be
// written (a full disk, a closed pipe), so the run does not claim success.
bool FinishOutput(std::string* error);

// UTF-8 <-> UTF-16 for arguments and output.
std::u16string ToUtf16(const std::string& text);
std::string ToUtf8(const std::u16string& text);

}  // namespace cli
