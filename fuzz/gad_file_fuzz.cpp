// The address book file reader on arbitrary bytes: it must never read past
// a record or crash, must leave its book sorted, and whatever it read must be
// written and read back whole.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "trellis/addrfile/cgad_util.h"
#include "trellis/core/cabif_data.h"

namespace {

// One file in a private folder for the whole run, removed at exit.
class CScratch {
 public:
  CScratch() {
    std::string folder = (std::filesystem::temp_directory_path() / "gad_fuzz_XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    m_folder = folder;
    m_path = (m_folder / "book.gad").string();
  }
  ~CScratch() {
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
  }
  const std::string& Path() const { return m_path; }

 private:
  std::filesystem::path m_folder;
  std::string m_path;
};

const std::string& ScratchPath() {
  static const CScratch scratch;
  return scratch.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ScratchPath();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    std::abort();
  }

  trellis::CAbifData book;
  const uint32_t rc = trellis::CGADUtil::Read(path, book);
  if (rc != 0 && rc != ABIF_E_FORMAT && rc != ABIF_E_LIMIT) std::abort();
  if (!book.IsSorted()) std::abort();

  // Whatever was read can be written, and reads back with the same records
  // (texts lose only the separator units the format cannot carry).
  if (trellis::CGADUtil::Write(path, book) != 0) std::abort();
  trellis::CAbifData again;
  if (trellis::CGADUtil::Read(path, again) != 0) std::abort();
  if (again.m_MyFax.GetCount() != book.m_MyFax.GetCount() ||
      again.m_MyFaxGroup.GetCount() != book.m_MyFaxGroup.GetCount()) {
    std::abort();
  }
  if (trellis::CGADUtil::Write(path, again) != 0) std::abort();
  trellis::CAbifData third;
  if (trellis::CGADUtil::Read(path, third) != 0 || !third.IsEqual(again, ABIF_CAT_PCFAX)) std::abort();
  return 0;
}
