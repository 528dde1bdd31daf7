// Files the library reads and writes by name, given to the command as "-"
// (standard input or output), a pipe or a device. A file goes to the
// library as it is, so that the library reads and replaces it with its
// sharing modes and locks; a stream goes through a file in a private
// folder, which the library reads or writes in its place.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "file_errors.h"
#include "file_io.h"
#include "platform/private_folder.h"

namespace cli {

class CLibraryInput {
 public:
  // For a stream, reads it whole (up to kMaxStreamedBytes) into a private
  // file; `name` picks that file's name from its content (the library may
  // go by its ending, ".vcf"). False with the failure.
  bool Open(const std::string& given, const std::function<std::string(const std::vector<uint8_t>&)>& name,
            Failure* failure);
  bool Open(const std::string& given, const std::string& name, Failure* failure);
  // What the library reads.
  const std::string& Path() const { return m_path; }

 private:
  platform::CPrivateFolder m_folder;
  std::string m_path;
};

class CLibraryOutput {
 public:
  // For a stream, a private file named `name` for the library to write.
  // Standard output is refused for binary content when it is a terminal,
  // and carries nothing else once taken (reports go to standard error).
  // False with the failure.
  bool Open(const std::string& given, const std::string& name, OutputKind kind, Failure* failure);
  // What the library writes.
  const std::string& Path() const { return m_path; }
  bool Streamed() const { return m_path != m_given; }
  // Sends what the library wrote to the stream; nothing to do for a file.
  bool Deliver(Failure* failure);

 private:
  platform::CPrivateFolder m_folder;
  std::string m_given;
  std::string m_path;
  OutputKind m_kind = OutputKind::text;
};

// A failure of reading or writing `file`, named as the user named it
// ("<file>: <cause>"), the cause as DescribePathResult tells it.
Failure FileFailure(const std::string& file, PathUse use, uint32_t rc);

// True when "-" stands for two of the arguments at once, which standard
// input (or output) cannot be: `names` are the arguments as given.
bool TwiceStandard(const std::vector<std::string>& names);

}  // namespace cli
