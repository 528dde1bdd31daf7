// The readers of real files, each reading in pieces of a few bytes: what a
// file of hundreds of kilobytes meets at every piece's end (a line, a
// record, a character or a byte-order mark across two pieces) happens here
// within a few bytes. The input is written to a file and read through the
// reader's own file path, the pieces as short as the input says, and the
// result must be exactly what the same reader makes of the same bytes in
// memory (or, for the settings file, in one piece): CSV records in every
// encoding, the address book file, the backup file, the settings file and
// the simulated device's state file.
//
// The first byte: bits 0-2 the reader (CSV, address book, backup, settings,
// device state, and CSV, settings and state again), bits 3-7 the piece
// size (1 to 32 bytes). The second picks the locale (fuzz_locale.h), the
// third, for CSV, the encoding, charset and separator. The rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_locale.h"
#include "platform/profile.h"
#include "platform/read_pieces.h"
#include "sim_state_file.h"
#include "trellis/addrfile/cgad_file.h"
#include "trellis/addrfile/cgad_util.h"
#include "trellis/backup/backup_file.h"
#include "trellis/backup/backup_key.h"
#include "trellis/backup/cpab_file.h"
#include "trellis/csv/ccsv_file.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

// One folder of the process, in memory where the system offers it, and
// removed when the fuzzer ends.
class CFolder {
 public:
  CFolder() {
    std::error_code ignored;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, ignored) ? shm : std::filesystem::temp_directory_path();
    m_path = (base / ("trellis-file-pieces-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(m_path);
  }
  ~CFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

const std::string& Folder() {
  static const CFolder folder;
  return folder.Path();
}

std::string WriteTheFile(std::string_view bytes) {
  const std::string path = Folder() + "/input";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

using Records = std::vector<std::vector<std::u16string>>;

// Every record the reader gives, and how it ended (-1 or out of memory).
Records ReadAll(trellis::CCSVFile& file, int32_t* end) {
  Records records;
  trellis::CStringArray fields;
  for (;;) {
    const int32_t n = file.ReadRecord(fields);
    if (n < 0) {
      *end = n;
      return records;
    }
    records.push_back(fields.ToVector());
  }
}

void CheckCsv(const std::string& path, std::string_view bytes, uint8_t how) {
  using trellis::CsvReadEncoding;
  static constexpr CsvReadEncoding kEncodings[] = {CsvReadEncoding::asTheWizard, CsvReadEncoding::utf8,
                                                   CsvReadEncoding::utf16le,     CsvReadEncoding::utf16be,
                                                   CsvReadEncoding::locale,      CsvReadEncoding::named};
  static constexpr const char* kCharsets[] = {"windows-1252", "SHIFT_JIS", "ISO-2022-JP", "UTF-16", "GB18030"};
  const CsvReadEncoding encoding = kEncodings[how % 6];
  const std::string charset = kCharsets[(how / 6) % 5];
  static constexpr char16_t kSeparators[] = {u',', u';', u'\t'};
  const char16_t separator = kSeparators[(how / 30) % 3];

  trellis::CCSVFile inMemory, onDisk;
  inMemory.OpenBytes(bytes);
  inMemory.SetSeparator(separator);
  const uint32_t memoryRc = inMemory.UseEncoding(encoding, charset);
  Require(onDisk.Open(path) == 0);
  onDisk.SetSeparator(separator);
  const uint32_t diskRc = onDisk.UseEncoding(encoding, charset);
  Require(diskRc == memoryRc && onDisk.m_nEncoding == inMemory.m_nEncoding);
  if (memoryRc != 0) return;
  int32_t memoryEnd = 0, diskEnd = 0;
  Require(ReadAll(onDisk, &diskEnd) == ReadAll(inMemory, &memoryEnd) && diskEnd == memoryEnd);
}

void CheckAddressBook(const std::string& path, std::string_view bytes) {
  trellis::CGADFile inMemory;
  inMemory.OpenInMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  trellis::CAbifData fromMemory, fromDisk;
  const uint32_t memoryRc = inMemory.ReadBook(fromMemory);
  Require(trellis::CGADUtil::Read(path, fromDisk) == memoryRc);
  Require(fromDisk.IsEqual(fromMemory, ABIF_CAT_PCFAX));
}

void CheckBackup(const std::string& path, std::string_view bytes) {
  trellis::CPabFile inMemory, onDisk;
  inMemory.OpenForReadingMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  platform::CFileException error;
  Require(onDisk.OpenForReading(path, &error) == 0);
  trellis::CAbifData fromMemory, fromDisk;
  const uint32_t memoryRc = trellis::ReadBackupFile(inMemory, fromMemory, trellis::kDefaultBackupKey);
  const uint32_t diskRc = trellis::ReadBackupFile(onDisk, fromDisk, trellis::kDefaultBackupKey);
  Require(diskRc == memoryRc);
  constexpr uint32_t kDevice = ABIF_CAT_FAX | ABIF_CAT_EMAIL | ABIF_CAT_SERVER | ABIF_CAT_SUBJECT | ABIF_CAT_BODY;
  Require(fromDisk.IsEqual(fromMemory, kDevice));
}

void CheckSettings(const std::string& path, std::string_view bytes) {
  const platform::CProfile profile(path);
  // Names of the input's own first line, and the library's.
  const size_t nl = bytes.find('\n');
  const std::string_view names = bytes.substr(0, nl);
  const size_t eq = names.find('=');
  const std::string section(names.substr(0, eq));
  const std::string key(eq == std::string_view::npos ? names : names.substr(eq + 1));
  for (const auto& [s, k] : {std::pair<std::string, std::string>{"DumpLog", "Level"},
                             {"Backup", "Key"},
                             {"Mail", "MAPIX"},
                             {section, key}}) {
    bool inFile = false, inText = false;
    const std::string fromFile = profile.GetString(s, k, "-", &inFile);
    const std::string fromText = platform::CProfile::Lookup(bytes, s, k, &inText);
    Require(inFile == inText && fromFile == (inText ? fromText : std::string("-")));
  }
}

void CheckDeviceState(const std::string& path, std::string_view bytes, size_t piece) {
  devicesim::DeviceState state;
  Require(devicesim::LoadState(path, &state, piece) == devicesim::LoadResult::loaded);
  Require(devicesim::FormatState(state) == devicesim::FormatState(devicesim::ParseState(std::string(bytes))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int reader = data[0] & 7;
  const size_t piece = 1 + (data[0] >> 3);
  fuzzinput::UseLocale(data[1]);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
  const std::string path = WriteTheFile(bytes);
  platform::SetReadPieceLimitForTesting(piece);
  switch (reader) {
    case 0:
    case 5: CheckCsv(path, bytes, data[2]); break;
    case 1: CheckAddressBook(path, bytes); break;
    case 2: CheckBackup(path, bytes); break;
    case 3:
    case 6: CheckSettings(path, bytes); break;
    default: CheckDeviceState(path, bytes, piece); break;
  }
  platform::SetReadPieceLimitForTesting(0);
  return 0;
}
