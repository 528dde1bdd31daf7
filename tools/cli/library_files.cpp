#include "library_files.h"

#include "file_errors.h"
#include "messages.h"

namespace cli {
namespace {

bool MakePrivateFile(platform::CPrivateFolder& folder, const std::string& given, const std::string& name,
                     std::string* path, std::string* error) {
  if (const uint32_t rc = folder.Create()) {
    *error = "no private folder for " + (given == "-" ? std::string("standard input or output") : ShownInput(given)) +
             " in the temporary folder: " + DescribeResult(rc);
    return false;
  }
  *path = folder.FileName(name);
  return true;
}

}  // namespace

bool CLibraryInput::Open(const std::string& given, const std::function<std::string(const std::vector<uint8_t>&)>& name,
                         std::string* error) {
  if (!IsStream(given)) {
    m_path = given;
    return true;
  }
  std::vector<uint8_t> bytes;
  std::string path;
  if (!ReadInput(given, kMaxStreamedBytes, &bytes, error)) return false;
  // An empty pipe is the cause itself, not a file that happens to be empty.
  if (bytes.empty()) {
    *error = given == "-" ? std::string("standard input is empty: nothing came from it")
                          : ShownInput(given) + ": nothing came from this pipe or device";
    return false;
  }
  if (!MakePrivateFile(m_folder, given, name(bytes), &path, error) ||
      !WriteOutputFile(path, bytes, OutputKind::binary, error)) {
    return false;
  }
  m_path = path;
  return true;
}

bool CLibraryInput::Open(const std::string& given, const std::string& name, std::string* error) {
  return Open(
      given, [&name](const std::vector<uint8_t>&) { return name; }, error);
}

bool CLibraryOutput::Open(const std::string& given, const std::string& name, OutputKind kind, std::string* error) {
  m_given = given;
  m_kind = kind;
  if (!IsStream(given)) {
    m_path = given;
    return true;
  }
  if (!CheckStandardOutput(given, kind, error) || !MakePrivateFile(m_folder, given, name, &m_path, error)) {
    return false;
  }
  if (given == "-") SetStandardOutputTaken();
  return true;
}

bool CLibraryOutput::Deliver(std::string* error) {
  if (!Streamed()) return true;
  std::vector<uint8_t> bytes;
  return ReadInput(m_path, kMaxStreamedBytes, &bytes, error) && WriteOutputFile(m_given, bytes, m_kind, error);
}

int ReportFileFailure(const char* command, const std::string& file, PathUse use, uint32_t rc,
                      const std::string& reason) {
  const std::string shown = use == PathUse::read ? ShownInput(file) : ShownOutput(file);
  const std::string why = reason.empty() ? DescribePathResult(rc, file, use) : reason;
  ErrorF("trellis %s: %s: %s\n", command, shown.c_str(), why.c_str());
  return 1;
}

int ReportFailure(const char* command, const std::string& error) {
  ErrorF("trellis %s: %s\n", command, error.c_str());
  return 1;
}

bool TwiceStandard(const std::vector<std::string>& names) {
  int dashes = 0;
  for (const std::string& n : names) dashes += n == "-" ? 1 : 0;
  return dashes > 1;
}

}  // namespace cli
