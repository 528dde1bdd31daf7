// trellis device status|read|write|password [--device NAME] [--password PIN]
//                                           [--lock panel|scanfax] [--json]
//
// The device's status, lock passwords and address book through the library's
// device functions, with the progress window hidden. A lock password comes
// from --password or, at a terminal, from a prompt.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book_text.h"
#include "command.h"
#include "file_io.h"
#include "platform/password_prompt.h"
#include "trellis/trellis.h"

namespace {

struct BookDeleter {
  void operator()(void* book) const { ABIFData_Delete(book); }
};
using Book = std::unique_ptr<void, BookDeleter>;

std::string Describe(uint32_t rc) {
  switch (rc) {
    case ABIF_E_LIMIT:
      return "more entries than the device holds";
    case ABIF_E_DEVICE_REFUSED:
      return "the device refused the password";
    case ABIF_E_CANCELED:
      return "cancelled";
    case ABIF_E_MEMORY:
      return "out of memory";
    case ABIF_E_REPLY:
      return "the device sent a malformed reply";
    case ABIF_E_DRIVER:
      return "the scanner driver is not installed";
    case ABIF_E_PORT_BUSY:
      return "the device is in use by another program";
    case ABIF_E_DEVICE_BUSY:
      return "the device is busy";
    default:
      break;
  }
  if ((rc & 0xFF000000u) == 0x22000000u) return "the device reported an error";
  return "error";
}

int Fail(const std::string& what, uint32_t rc) {
  std::fprintf(stderr, "trellis device: %s: %s (0x%08X)\n", what.c_str(), Describe(rc).c_str(), rc);
  return 1;
}

struct Session {
  char16_t name[260] = {};
  uint32_t lockOption = 0;  // ABIF_DEV_PANEL_LOCK or 0
  std::u16string password;
  bool json = false;
};

// Which lock guards the device: none, the panel lock or the scan/fax lock.
// The probe text is no password, so the check only tells whether one is set.
uint32_t FindLock(Session& s, std::optional<uint32_t>* lockOption) {
  for (uint32_t option : {ABIF_DEV_PANEL_LOCK, 0u}) {
    char16_t probe[5] = u"none";
    const uint32_t rc =
        AbifDevice_CertificationPassword(s.name, ABIF_DEV_CHECK | ABIF_DEV_TRY_GIVEN | ABIF_DEV_HIDDEN | option, probe);
    if (rc == ABIF_E_DEVICE_REFUSED) {
      *lockOption = option;
      return 0;
    }
    if (rc != 0) return rc;
  }
  lockOption->reset();
  return 0;
}

const char* LockName(uint32_t option) { return option ? "panel lock" : "scan/fax lock"; }

// Settles the lock and the password before a job that needs them: a set
// lock without --password asks at the terminal, and the password is
// checked once so that a typing error is reported as such.
int PreparePassword(Session& s, bool lockGiven) {
  std::optional<uint32_t> lock;
  if (lockGiven) {
    lock = s.lockOption;
  } else if (uint32_t rc = FindLock(s, &lock)) {
    return Fail("checking the lock passwords", rc);
  }
  if (!lock) return 0;  // no lock: nothing to ask
  s.lockOption = *lock;
  if (s.password.empty()) {
    const auto typed = platform::PromptPassword(std::string("Password of the device's ") + LockName(*lock) + ": ");
    if (!typed) {
      std::fprintf(stderr, "trellis device: the %s is set; give it with --password\n", LockName(*lock));
      return 1;
    }
    s.password = cli::ToUtf16(*typed);
  }
  // The check may write the password back: at least 5 units, NUL included.
  std::u16string text = s.password;
  text.resize(std::max<size_t>(text.size(), 4) + 1, u'\0');
  const uint32_t rc = AbifDevice_CertificationPassword(
      s.name, ABIF_DEV_CHECK | ABIF_DEV_TRY_GIVEN | ABIF_DEV_HIDDEN | s.lockOption, text.data());
  if (rc != 0) return Fail(std::string("checking the ") + LockName(*lock) + " password", rc);
  return 0;
}

void Show(const Session& s, void* book) {
  if (s.json) {
    std::fputs(cli::BookToJson(book).c_str(), stdout);
  } else {
    cli::PrintBookTable(book);
  }
}

int Status(Session& s) {
  const uint32_t rc = AbifDevice_GetStatus(s.name, ABIF_DEV_HIDDEN);
  const std::string device = cli::ToUtf8(s.name);
  if ((rc & 0xFF000000u) != 0x21000000u) return Fail("asking " + device + " for its status", rc);
  const uint32_t status = rc & 0xFFFFFFu;
  if (s.json) {
    std::printf("{\"device\": \"%s\", \"status\": %u, \"ready\": %s}\n", device.c_str(), status,
                status == 1 ? "true" : "false");
  } else {
    std::printf("%s: %s (0x%08X)\n", device.c_str(), status == 1 ? "ready" : "not ready", rc);
  }
  return 0;
}

int Read(Session& s, bool lockGiven) {
  if (int rc = PreparePassword(s, lockGiven)) return rc;
  Book book(ABIFData_Create());
  if (!book) return Fail("address book", ABIF_E_MEMORY);
  const uint32_t rc = AbifDevice_ReadData(s.name, book.get(), ABIF_DEV_HIDDEN | s.lockOption, s.password.c_str());
  if (rc != 0) return Fail("reading the device", rc);
  Show(s, book.get());
  return 0;
}

int Write(Session& s, bool lockGiven, const std::string& file, const std::string& baseFile, bool force) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!cli::ReadWholeFile(file, &bytes, &error)) {
    std::fprintf(stderr, "trellis device: %s\n", error.c_str());
    return 1;
  }
  if (int rc = PreparePassword(s, lockGiven)) return rc;
  const uint32_t options = ABIF_DEV_HIDDEN | s.lockOption;

  // What the device holds now: the texts JSON leaves out, and the base of the
  // update unless the caller names the book the file was made from.
  Book current(ABIFData_Create()), edited(ABIFData_Create()), result(ABIFData_Create());
  if (!current || !edited || !result) return Fail("address book", ABIF_E_MEMORY);
  uint32_t rc = AbifDevice_ReadData(s.name, current.get(), options, s.password.c_str());
  if (rc != 0) return Fail("reading the device", rc);
  if (!cli::BookFromJson(std::string(bytes.begin(), bytes.end()), edited.get(), current.get(), &error)) {
    std::fprintf(stderr, "trellis device: %s: %s\n", file.c_str(), error.c_str());
    return 1;
  }
  Book base;
  if (!baseFile.empty()) {
    base.reset(ABIFData_Create());
    if (!base) return Fail("address book", ABIF_E_MEMORY);
    if (!cli::ReadWholeFile(baseFile, &bytes, &error) ||
        !cli::BookFromJson(std::string(bytes.begin(), bytes.end()), base.get(), current.get(), &error)) {
      std::fprintf(stderr, "trellis device: %s: %s\n", baseFile.c_str(), error.c_str());
      return 1;
    }
  }
  // A device changed since the base was read is not overwritten unless forced.
  const uint32_t refuse = (base && !force) ? ABIF_DEV_REFUSE_OVERWRITE : 0;
  rc = AbifDevice_UpdateData(s.name, base ? base.get() : current.get(), edited.get(), result.get(), options | refuse,
                             s.password.c_str());
  if (rc == ABIF_E_CANCELED && refuse) {
    std::fprintf(stderr,
                 "trellis device: the device changed since %s was read; nothing was written (--force overwrites)\n",
                 baseFile.c_str());
    return 1;
  }
  if (rc != 0) return Fail("writing the device", rc);
  if (!s.json) std::printf("written; the device now holds:\n");
  Show(s, result.get());
  return 0;
}

int Password(Session& s, bool lockGiven) {
  std::optional<uint32_t> lock;
  if (lockGiven) {
    lock = s.lockOption;
  } else if (uint32_t rc = FindLock(s, &lock)) {
    return Fail("checking the lock passwords", rc);
  }
  if (!lock) {
    std::printf("no lock password is set: access granted\n");
    return 0;
  }
  s.lockOption = *lock;
  if (int rc = PreparePassword(s, true)) return rc;
  std::printf("%s password accepted\n", LockName(*lock));
  return 0;
}

int RunDevice(const cli::Args& given) {
  cli::Args args = given;
  Session s;
  std::string device, password, lock, base;
  if (cli::TakeOption(args, "--device", &device)) {
    const std::u16string wide = cli::ToUtf16(device);
    if (wide.size() > 259) return cli::UsageError("device", "the device name is longer than 259 characters");
    std::memcpy(s.name, wide.data(), wide.size() * sizeof(char16_t));
  }
  if (cli::TakeOption(args, "--password", &password)) s.password = cli::ToUtf16(password);
  const bool lockGiven = cli::TakeOption(args, "--lock", &lock);
  if (lockGiven) {
    if (lock != "panel" && lock != "scanfax") return cli::UsageError("device", "--lock is panel or scanfax");
    s.lockOption = lock == "panel" ? ABIF_DEV_PANEL_LOCK : 0;
  }
  const bool hasBase = cli::TakeOption(args, "--base", &base);
  const bool force = cli::TakeFlag(args, "--force");
  s.json = cli::TakeFlag(args, "--json");
  if (args.empty()) return cli::UsageError("device", "expected status, read, write FILE or password");

  const std::string action = args[0];
  if (action == "write") {
    if (args.size() != 2) return cli::UsageError("device", "write takes the JSON file of the address book");
    return Write(s, lockGiven, args[1], hasBase ? base : std::string(), force);
  }
  if (args.size() != 1 || hasBase || force) return cli::UsageError("device", "unexpected arguments after " + action);
  if (action == "status") return Status(s);
  if (action == "read") return Read(s, lockGiven);
  if (action == "password") return Password(s, lockGiven);
  return cli::UsageError("device", "unknown action " + action);
}

const bool registered = cli::RegisterCommand(
    {"device",
     "status|read|write FILE|password [--device NAME] [--password PIN] [--lock panel|scanfax] [--base FILE] "
     "[--force] [--json]",
     "the device's status, lock passwords and address book (read as a table or JSON, write from JSON)", RunDevice});

}  // namespace
