// trellis backup FILE [--device NAME] [--password PIN]
// trellis restore FILE [--to-device] [--device NAME] [--password PIN]
//                      [--export-fax CSV] [--export-email CSV]
//
// The device part of an address book (fax and e-mail entries and groups,
// server addresses, the preset subject and body) saved to a backup file and
// loaded back. A backup never holds the PC-fax address book: that lives in
// its own address book file.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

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

// Record fields are packed: copy them out rather than point into them.
template <typename Record>
std::string TextAt(const Record& r, size_t offset, size_t bytes) {
  std::u16string text(bytes / 2, u'\0');
  std::memcpy(text.data(), reinterpret_cast<const char*>(&r) + offset, bytes);
  text.resize(text.find(u'\0') == std::u16string::npos ? text.size() : text.find(u'\0'));
  return cli::ToUtf8(text);
}
#define FIELD_TEXT(rec, field) TextAt(rec, offsetof(std::remove_cvref_t<decltype(rec)>, field), sizeof((rec).field))

template <typename Record>
uint16_t U16At(const Record& r, size_t offset) {
  uint16_t v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
  return v;
}
#define FIELD_U16(rec, field) U16At(rec, offsetof(std::remove_cvref_t<decltype(rec)>, field))

template <typename Record>
std::string Members(const Record& r, int capacity) {
  const int count = FIELD_U16(r, wMemberCount);
  std::string list;
  for (int i = 0; i < count && i < capacity; ++i) {
    list += (i == 0 ? "" : ", ") + std::to_string(U16At(r, offsetof(Record, awMember) + 2 * static_cast<size_t>(i)));
  }
  return list;
}

// The device lists of a book, one line per record. Server details are not
// shown: they may hold log-in data.
void PrintBook(void* book) {
  const uint32_t faxes = ABIFData_GetCount_Fax(book);
  std::printf("Fax entries: %u\n", faxes);
  for (uint32_t i = 0; i < faxes; ++i) {
    CAbifFaxData r;
    if (ABIFData_GetAt_Fax(book, static_cast<int32_t>(i), &r) != 0) continue;
    std::printf("  %3u  %-32s  %s\n", FIELD_U16(r, wNumber), FIELD_TEXT(r, szName).c_str(),
                FIELD_TEXT(r, szPhoneNumber).c_str());
  }
  const uint32_t faxGroups = ABIFData_GetCount_FaxGroup(book);
  std::printf("Fax groups: %u\n", faxGroups);
  for (uint32_t i = 0; i < faxGroups; ++i) {
    CAbifFaxGroupData r;
    if (ABIFData_GetAt_FaxGroup(book, static_cast<int32_t>(i), &r) != 0) continue;
    std::printf("  %3u  %-32s  members: %s\n", FIELD_U16(r, wNumber), FIELD_TEXT(r, szName).c_str(),
                Members(r, 200).c_str());
  }
  const uint32_t mails = ABIFData_GetCount_EMail(book);
  std::printf("E-mail entries: %u\n", mails);
  for (uint32_t i = 0; i < mails; ++i) {
    CAbifEMailData r;
    if (ABIFData_GetAt_EMail(book, static_cast<int32_t>(i), &r) != 0) continue;
    std::printf("  %3u  %-32s  %s\n", FIELD_U16(r, wNumber), FIELD_TEXT(r, szName).c_str(),
                FIELD_TEXT(r, szEMailAddress).c_str());
  }
  const uint32_t mailGroups = ABIFData_GetCount_EMailGroup(book);
  std::printf("E-mail groups: %u\n", mailGroups);
  for (uint32_t i = 0; i < mailGroups; ++i) {
    CAbifEMailGroupData r;
    if (ABIFData_GetAt_EMailGroup(book, static_cast<int32_t>(i), &r) != 0) continue;
    std::printf("  %3u  %-32s  members: %s\n", FIELD_U16(r, wNumber), FIELD_TEXT(r, szName).c_str(),
                Members(r, 10).c_str());
  }
  const uint32_t servers = ABIFData_GetCount_ServerAddress(book);
  std::printf("Server addresses: %u\n", servers);
  for (uint32_t i = 0; i < servers; ++i) {
    CAbifServerAddressData r;
    if (ABIFData_GetAt_ServerAddress(book, static_cast<int32_t>(i), &r) != 0) continue;
    std::printf("  %3u  %-32s  %s port %u\n", FIELD_U16(r, wNumber), FIELD_TEXT(r, szName).c_str(),
                FIELD_TEXT(r, szServerName).c_str(), FIELD_U16(r, wPortNumber));
  }
  CAbifEMailSubjectData subject;
  std::printf("E-mail subject: %s\n",
              ABIFData_GetAt_EMailSubject(book, 0, &subject) == 0 ? FIELD_TEXT(subject, szSubject).c_str() : "(none)");
  CAbifEMailBodyData body;
  std::printf("E-mail body: %s\n",
              ABIFData_GetAt_EMailBody(book, 0, &body) == 0 ? FIELD_TEXT(body, szBody).c_str() : "(none)");
}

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

int RunBackup(const cli::Args& given) {
  cli::Args args = given;
  const DeviceOptions device = TakeDeviceOptions(args);
  if (args.size() != 1) return cli::UsageError("backup", "expected the backup file to write");
  const std::u16string path = cli::ToUtf16(args[0]);

  Book book = NewBook();
  if (!book) return Fail("backup", "address book", ABIF_E_MEMORY);
  DeviceName name(device.device);
  uint32_t rc = AbifDevice_ReadData(name.units, book.get(), ABIF_DEV_HIDDEN, device.password.c_str());
  if (rc != 0) return Fail("backup", "reading the device", rc);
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
    if (!exportFax && !exportMail) PrintBook(book.get());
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
  PrintBook(result.get());
  return 0;
}

const bool registeredBackup = cli::RegisterCommand(
    {"backup", "FILE [--device NAME] [--password PIN]",
     "save the device's address book (fax, e-mail, servers, subject, body) to a backup file", RunBackup});

const bool registeredRestore = cli::RegisterCommand(
    {"restore", "FILE [--to-device [--device NAME] [--password PIN]] [--export-fax CSV] [--export-email CSV]",
     "read a backup file: print its address book, write it to the device, or export its lists to CSV",
     RunRestore});

}  // namespace
