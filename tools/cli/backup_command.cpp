// trellis backup FILE [--device NAME] [--password PIN] | [--from-json JSON]
// trellis restore FILE [--json] [--to-device [--device NAME] [--password PIN]]
//                      [--export-fax CSV] [--export-email CSV]
//
// The device part of an address book (fax and e-mail entries and groups,
// server addresses, the preset subject and body) saved to a backup file and
// loaded back. A backup never holds the PC-fax address book: that lives in
// its own address book file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "book_text.h"
#include "command.h"
#include "file_io.h"
#include "trellis/trellis.h"

namespace {

// ---- books through the C API ---------------------------------------------------

struct BookDeleter {
  void operator()(void* book) const { ABIFData_Delete(book); }
};
using Book = std::unique_ptr<void, BookDeleter>;

Book NewBook() { return Book(ABIFData_Create()); }

// ---- messages -------------------------------------------------------------------

std::string Describe(uint32_t rc) {
  switch (rc) {
    case ABIF_E_FAIL: return "the backup could not be built or read (unknown item type)";
    case ABIF_E_LIMIT: return "the address book holds more than the device (and a backup) can take";
    case ABIF_E_DEVICE_REFUSED: return "the device refused the password";
    case ABIF_E_CANCELED: return "cancelled";
    case ABIF_E_FORMAT: return "not a valid backup file";
    case ABIF_E_MEMORY: return "out of memory";
    case ABIF_E_REPLY: return "the device sent a malformed reply";
    case ABIF_E_DRIVER: return "the scanner driver is not installed";
    case ABIF_E_PORT_BUSY: return "the device is in use by another program";
    case ABIF_E_DEVICE_BUSY: return "the device is busy";
    case 2: return "file not found";
    case 3: return "folder not found";
    case 5: return "access denied";
    case 32: return "another program has the file open for writing";
    case 112: return "the disk is full";
    default: break;
  }
  char text[64];
  std::snprintf(text, sizeof text, "error 0x%08X", rc);
  return text;
}

int Fail(const char* command, const std::string& what, uint32_t rc) {
  std::fprintf(stderr, "trellis %s: %s: %s (0x%X)\n", command, what.c_str(), Describe(rc).c_str(), rc);
  return 1;
}

// The device name buffer the device functions fill in (260 units); empty
// means the library's default device.
struct DeviceName {
  char16_t units[260] = {};
  explicit DeviceName(const std::string& name) {
    const std::u16string wide = cli::ToUtf16(name);
    std::memcpy(units, wide.data(), std::min<size_t>(wide.size(), 259) * 2);
  }
};

struct DeviceOptions {
  std::string device;
  std::u16string password;
};

DeviceOptions TakeDeviceOptions(cli::Args& args) {
  DeviceOptions o;
  cli::TakeOption(args, "--device", &o.device);
  std::string password;
  if (cli::TakeOption(args, "--password", &password)) o.password = cli::ToUtf16(password);
  return o;
}

// ---- commands ---------------------------------------------------------------------

// The book to back up: the device's, or one given as JSON in the form that
// `trellis device read --json` prints.
uint32_t ReadSource(const DeviceOptions& device, const std::string& jsonPath, void* book, std::string* what) {
  if (!jsonPath.empty()) {
    *what = jsonPath;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!cli::ReadWholeFile(jsonPath, &bytes, &error)) {
      *what = error;
      return 2;
    }
    if (!cli::BookFromJson(std::string(bytes.begin(), bytes.end()), book, nullptr, &error)) {
      *what = jsonPath + ": " + error;
      return ABIF_E_FORMAT;
    }
    return 0;
  }
  *what = "reading the device";
  DeviceName name(device.device);
  return AbifDevice_ReadData(name.units, book, ABIF_DEV_HIDDEN, device.password.c_str());
}

int RunBackup(const cli::Args& given) {
  cli::Args args = given;
  const DeviceOptions device = TakeDeviceOptions(args);
  std::string jsonPath;
  cli::TakeOption(args, "--from-json", &jsonPath);
  if (args.size() != 1) return cli::UsageError("backup", "expected the backup file to write");
  const std::u16string path = cli::ToUtf16(args[0]);

  Book book = NewBook();
  if (!book) return Fail("backup", "address book", ABIF_E_MEMORY);
  std::string what;
  uint32_t rc = ReadSource(device, jsonPath, book.get(), &what);
  if (rc == ABIF_E_FORMAT && !jsonPath.empty()) {
    std::fprintf(stderr, "trellis backup: %s\n", what.c_str());
    return 1;
  }
  if (rc != 0) return Fail("backup", what, rc);
  rc = Abif_PabBackup(path.c_str(), book.get(), 0);
  if (rc != 0) return Fail("backup", args[0], rc);
  std::printf("backed up %u fax entries, %u fax groups, %u e-mail entries, %u e-mail groups, %u server addresses "
              "to %s\n",
              ABIFData_GetCount_Fax(book.get()), ABIFData_GetCount_FaxGroup(book.get()),
              ABIFData_GetCount_EMail(book.get()), ABIFData_GetCount_EMailGroup(book.get()),
              ABIFData_GetCount_ServerAddress(book.get()), args[0].c_str());
  return 0;
}

int ExportList(void* book, uint32_t kind, const std::string& csv) {
  const std::u16string path = cli::ToUtf16(csv);
  const uint32_t rc = Abif_Export(path.c_str(), kind, book, 0);
  if (rc != 0) return Fail("restore", csv, rc);
  std::printf("wrote %s\n", csv.c_str());
  return 0;
}

int RunRestore(const cli::Args& given) {
  cli::Args args = given;
  const bool toDevice = cli::TakeFlag(args, "--to-device");
  const bool json = cli::TakeFlag(args, "--json");
  const DeviceOptions device = TakeDeviceOptions(args);
  std::string faxCsv, mailCsv;
  const bool exportFax = cli::TakeOption(args, "--export-fax", &faxCsv);
  const bool exportMail = cli::TakeOption(args, "--export-email", &mailCsv);
  if (args.size() != 1) return cli::UsageError("restore", "expected the backup file to read");
  const std::u16string path = cli::ToUtf16(args[0]);

  Book book = NewBook();
  if (!book) return Fail("restore", "address book", ABIF_E_MEMORY);
  uint32_t rc = Abif_PabRestore(path.c_str(), book.get(), 0);
  if (rc != 0) return Fail("restore", args[0], rc);

  if (exportFax && ExportList(book.get(), EXPORT_KIND_FAX, faxCsv) != 0) return 1;
  if (exportMail && ExportList(book.get(), EXPORT_KIND_EMAIL, mailCsv) != 0) return 1;
  if (!toDevice) {
    if (json) {
      std::printf("%s", cli::BookToJson(book.get()).c_str());
    } else if (!exportFax && !exportMail) {
      cli::PrintBookTable(book.get());
    }
    return 0;
  }

  // The device writes only the categories in which the backup differs from
  // what it holds now, so read that first.
  Book base = NewBook(), result = NewBook();
  if (!base || !result) return Fail("restore", "address book", ABIF_E_MEMORY);
  DeviceName name(device.device);
  rc = AbifDevice_ReadData(name.units, base.get(), ABIF_DEV_HIDDEN, device.password.c_str());
  if (rc != 0) return Fail("restore", "reading the device", rc);
  rc = AbifDevice_UpdateData(name.units, base.get(), book.get(), result.get(), ABIF_DEV_HIDDEN,
                             device.password.c_str());
  if (rc != 0) return Fail("restore", "writing the device", rc);
  std::printf("restored %s to the device; it now holds:\n", args[0].c_str());
  cli::PrintBookTable(result.get());
  return 0;
}

const bool registeredBackup = cli::RegisterCommand(
    {"backup", "FILE [--device NAME] [--password PIN] | FILE --from-json JSON",
     "save the device's address book (fax, e-mail, servers, subject, body), or one given as JSON, to a backup file",
     RunBackup});

const bool registeredRestore = cli::RegisterCommand(
    {"restore", "FILE [--json] [--to-device [--device NAME] [--password PIN]] [--export-fax CSV] [--export-email CSV]",
     "read a backup file: print its address book (table or JSON), write it to the device, or export its lists to CSV",
     RunRestore});

}  // namespace
