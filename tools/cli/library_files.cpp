/*
 * Gives the library a real file to work on for every argument: a plain file name passes through as
 * it is, while a stream goes by way of a file in a private folder that the input or output object
 * owns. An input is read in full when it is opened. An output reaches its stream only through
 * Deliver, which has to be called after the library has written the file.
 */
#include "library_files.h"

#include "file_errors.h"
#include "messages.h"

namespace cli {
namespace {

bool MakePrivateFile(platform::CPrivateFolder& folder, const std::string& given, const std::string& name,
                     std::string* path, Failure* failure) {
  if (const uint32_t rc = folder.Create()) {
    *failure = Because("no private folder for " +
                           (given == "-" ? std::string("standard input or output") : ShownInput(given)) +
                           " in the temporary folder",
                       DescribeResult(rc));
    return false;
  }
  *path = folder.FileName(name);
  return true;
}

}  // namespace

bool CLibraryInput::Open(const std::string& given, const std::function<std::string(const std::vector<uint8_t>&)>& name,
                         Failure* failure) {
  if (!IsStream(given)) {
    m_path = given;
    return true;
  }
  std::vector<uint8_t> bytes;
  std::string path;
  if (!ReadInput(given, kMaxStreamedBytes, &bytes, failure)) return false;
  // An empty pipe is the cause itself, not a file that happens to be empty.
  if (bytes.empty()) {
    *failure = given == "-" ? Because("standard input is empty", {"nothing came from it", std::nullopt})
                            : Because(ShownInput(given), {"nothing came from this pipe or device", std::nullopt});
    return false;
  }
  // m_path is set only after the copy is written, so a failed Open leaves Path() as it was.
  if (!MakePrivateFile(m_folder, given, name(bytes), &path, failure) ||
      !WriteOutputFile(path, bytes, OutputKind::binary, failure)) {
    return false;
  }
  m_path = path;
  return true;
}

bool CLibraryInput::Open(const std::string& given, const std::string& name, Failure* failure) {
  return Open(
      given, [&name](const std::vector<uint8_t>&) { return name; }, failure);
}

bool CLibraryOutput::Open(const std::string& given, const std::string& name, OutputKind kind, Failure* failure) {
  m_given = given;
  m_kind = kind;
  if (!IsStream(given)) {
    m_path = given;
    return true;
  }
  if (!CheckStandardOutput(given, kind, failure) || !MakePrivateFile(m_folder, given, name, &m_path, failure)) {
    return false;
  }
  // Set last, so that an Open that fails does not move the reports away from standard output.
  if (given == "-") SetStandardOutputTaken();
  return true;
}

bool CLibraryOutput::Deliver(Failure* failure) {
  if (!Streamed()) return true;
  std::vector<uint8_t> bytes;
  return ReadInput(m_path, kMaxStreamedBytes, &bytes, failure) && WriteOutputFile(m_given, bytes, m_kind, failure);
}

Failure FileFailure(const std::string& file, PathUse use, uint32_t rc) {
  return Because(use == PathUse::read ? ShownInput(file) : ShownOutput(file), DescribePathResult(rc, file, use));
}

bool TwiceStandard(const std::vector<std::string>& names) {
  int dashes = 0;
  // The names "-", "a.csv", "-" count two and give true; a single "-" gives false.
  for (const std::string& n : names) dashes += n == "-" ? 1 : 0;
  return dashes > 1;
}

}  // namespace cli
