// The other process of the writer kill tests: writes one kind of file over
// and over, two different contents in turn, until it is killed.
//
//   writer_peer <kind> <path> loop    write A, B, A, ... printing "writing"
//                                     after the first
//   writer_peer <kind> <path> a|b     write A or B once; exit status 0 on
//                                     success
//
// Kinds: backup, export (CSV of the fax list), registry (the user's hive;
// <path> is the hive's folder), state (the simulated device's state file).
// Contents are the same in every run, so the test can compare bytes.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/registry.h"
#include "sim_state_file.h"
#include "trellis/trellis.h"

namespace {

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

void PutText(char16_t* field, size_t units, const std::string& text) {
  for (size_t i = 0; i + 1 < units; ++i) field[i] = i < text.size() ? static_cast<char16_t>(text[i]) : 0;
  field[units - 1] = 0;
}

// Large enough that a write takes a while and several system calls.
void* MakeDeviceBook(int variant) {
  void* book = ABIFData_Create();
  const int count = variant == 0 ? 200 : 150;
  for (int n = 1; n <= count; ++n) {
    CAbifFaxData fax;
    std::memset(&fax, 0, sizeof fax);
    const uint16_t number = static_cast<uint16_t>(n);
    std::memcpy(&fax.wNumber, &number, sizeof number);
    PutText(fax.szName, sizeof fax.szName / 2, (variant == 0 ? "Alpha " : "Beta ") + std::to_string(n));
    PutText(fax.szPhoneNumber, sizeof fax.szPhoneNumber / 2, std::to_string(300000 + n * (variant + 1)));
    ABIFData_Add_Fax(book, 1, &fax);
  }
  return book;
}

bool WriteOnce(const std::string& kind, const std::string& path, int variant, void* const books[2]) {
  if (kind == "backup") return Abif_PabBackup(Wide(path).c_str(), books[variant], 0) == 0;
  if (kind == "export") return Abif_Export(Wide(path).c_str(), EXPORT_KIND_FAX, books[variant], 0) == 0;
  if (kind == "registry") {
    // Many values, so the hive is large; each run writes all of one variant.
    std::string text;
    for (int n = 0; n < 400; ++n) text += (variant == 0 ? "alpha" : "beta") + std::to_string(n) + ";";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return platform::CRegKey::SetValue(platform::RegistryHive::CurrentUser, "Software\\Varno\\Peer",
                                       platform::CRegFile::BinaryValue("Blob", bytes)) == 0;
  }
  if (kind == "state") {
    devicesim::DeviceState state;
    for (uint16_t n = 1; n <= 100; ++n) {
      state.fax[n] = {(variant == 0 ? "Alpha " : "Beta ") + std::to_string(n), std::to_string(400000 + n)};
    }
    return devicesim::SaveState(path, state);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string kind = argv[1], path = argv[2], mode = argv[3];
  // Backups carry the time they were made; a fixed clock makes both contents
  // the same in every run.
  platform::SetClockOverride({[] { return std::time_t{1767225600}; }, {}});
  if (kind == "registry") setenv("VARNO_REGISTRY_DIR", path.c_str(), 1);
  void* const books[2] = {MakeDeviceBook(0), MakeDeviceBook(1)};
  if (mode == "a" || mode == "b") return WriteOnce(kind, path, mode == "a" ? 0 : 1, books) ? 0 : 1;
  if (mode != "loop") return 2;
  for (unsigned long n = 0;; ++n) {
    if (!WriteOnce(kind, path, static_cast<int>(n % 2), books)) {
      std::printf("error\n");
      std::fflush(stdout);
      return 1;
    }
    if (n == 0) {
      std::printf("writing\n");
      std::fflush(stdout);
    }
  }
}
