// The command's own inputs and outputs: whole files read with a size limit,
// files written in one step, files that a run makes together and puts in
// place only when the whole run succeeds, and standard output checked for
// write errors.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "failure.h"
#include "platform/private_folder.h"

namespace cli {

// A JSON address book is well under 2 MiB even with every list full.
constexpr size_t kMaxJsonBytes = size_t{16} << 20;
// The cipher works on the whole file in memory, twice over.
constexpr size_t kMaxCipherBytes = size_t{64} << 20;
// Standard input or a pipe handed to the library, which reads files by
// name, goes through memory and a private file: address book files and
// backups are far smaller, and so is any CSV or vCard file of addresses.
constexpr size_t kMaxStreamedBytes = size_t{64} << 20;

// Reads the whole input, refusing folders and anything longer than `limit`
// (an endless device, a huge file). A pipe is read until its writer ends.
// Every function here that returns false says why in `failure`.
bool ReadInput(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, Failure* failure);

// How a file name reads in messages: "standard input" or "standard output"
// for "-", else the name with its control characters shown as escapes.
std::string ShownInput(const std::string& path);
std::string ShownOutput(const std::string& path);

// True for "-" and for names of pipes and devices (a FIFO, /dev/stdout):
// what is written there is sent, not stored in a file that could be
// replaced, and what is read there can be read only once.
bool IsStream(const std::string& path);

enum class OutputKind { text, binary };

// Writes `bytes` to `path` in one step: at every moment the file holds its
// old content or the new one, complete; a file that cannot be replaced so
// (its folder takes no new files) is left as it was, with an error. A
// device or a pipe (/dev/stdout, a FIFO) is written directly, "-" is
// standard output; binary content is not sent to a terminal.
bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes, OutputKind kind, Failure* failure);

// "-" names standard output, and binary content must not go there when it
// is a terminal: false with a message then.
bool CheckStandardOutput(const std::string& path, OutputKind kind, Failure* failure);

// Files one run writes, made complete under names of their own beside their
// targets and put in place together by Commit. What is not committed is
// removed, also when the program is interrupted.
class CStagedFiles {
 public:
  CStagedFiles() = default;
  ~CStagedFiles();
  CStagedFiles(const CStagedFiles&) = delete;
  CStagedFiles& operator=(const CStagedFiles&) = delete;

  // A name beside `target` for its new content, in `staged`; nothing exists
  // there yet. For a stream ("-", a pipe), a name in a private folder: its
  // content is sent there by Commit. False with a message when no private
  // folder can be made.
  bool Stage(const std::string& target, std::string* staged, Failure* failure);
  // Puts every staged file in the place of its target, streams first (what
  // they take cannot be taken back). False with a message when one cannot
  // be; the targets not yet replaced then keep their content.
  bool Commit(Failure* failure);

 private:
  std::vector<std::pair<std::string, std::string>> m_files;  // staged, target
  std::unique_ptr<platform::CPrivateFolder> m_private;       // for streams
};

// Ends the output: a failure when standard output could not be written (a
// full disk, a closed pipe), so the run does not claim success.
std::optional<Failure> FinishOutput();

// UTF-8 <-> UTF-16 for arguments and output.
std::u16string ToUtf16(const std::string& text);
std::string ToUtf8(const std::u16string& text);

}  // namespace cli
