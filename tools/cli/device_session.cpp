#include "device_session.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "file_errors.h"
#include "file_io.h"
#include "library_path.h"
#include "messages.h"
#include "platform/environment.h"
#include "platform/password_prompt.h"
#include "terminal_text.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace cli {

void BookDeleter::operator()(void* book) const { ABIFData_Delete(book); }

Book NewBook() { return Book(ABIFData_Create()); }

std::vector<Option> DeviceOptions() {
  return {{"--device", "NAME", "the device (default: the Varno Quorin 2950MFP)"},
          {"--password", "PIN", "the lock password (asked at the terminal when left out)"},
          {"--lock", "panel|scanfax", "the lock the password is for (found out when left out)"}};
}

bool DeviceSession::FromArgs(const std::string& commandName, const Parsed& args, int* status) {
  command = commandName;
  if (args.Has("--device")) {
    const std::u16string wide = ToUtf16(args.Value("--device"));
    if (wide.size() > 259) {
      *status = UsageError(command, "the device name is longer than 259 characters");
      return false;
    }
    std::memcpy(name, wide.data(), wide.size() * sizeof(char16_t));
  }
  if (args.Has("--password")) password = ToUtf16(args.Value("--password"));
  if (args.Has("--lock")) {
    const std::string lock = args.Value("--lock");
    if (lock != "panel" && lock != "scanfax") {
      *status = UsageError(command, "--lock is panel or scanfax");
      return false;
    }
    lockGiven = true;
    lockOption = lock == "panel" ? ABIF_DEV_PANEL_LOCK : 0;
  }
  return true;
}

uint32_t DeviceSession::Options() const { return ABIF_DEV_HIDDEN | lockOption; }

const char* LockName(uint32_t option) { return option ? "panel lock" : "scan/fax lock"; }

Reason DescribeDeviceResult(uint32_t rc) {
  if (rc == ABIF_E_LIMIT) return Reworded(rc, "more entries than the device holds");
  if (rc == ABIF_E_DRIVER) {
    // Say where the driver was looked for, what to install there, and how
    // to point elsewhere.
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", rc);
    const std::filesystem::path driver = LibraryPath(TRELLIS_PATH_DRIVER);
    const std::string folder = driver.parent_path().string();
    std::error_code ec;
    if (std::filesystem::exists(driver, ec)) {
      return Reason{"the device driver " + Printable(driver.string()) +
                        " cannot be used: it does not load, or lacks StiCommand or StiGetStatus (" + code + ")",
                    rc};
    }
    const std::optional<std::string> windir = platform::GetEnv("WINDIR");
    return Reason{"no device driver is installed: there is no " + Printable(driver.filename().string()) + " in " +
                      Printable(folder) + " (" + code +
                      "). Install the Quorin 2950MFP's driver there, or the trellis-device-simulator package to try "
                      "the software with a simulated device; " +
                      (windir && !windir->empty() ? "WINDIR is set and names the folder looked in"
                                                  : "WINDIR, when set, names another folder that holds twain_32"),
                  rc};
  }
  return DescribeResult(rc);
}

int DeviceSession::Fail(const std::string& what, uint32_t rc) const {
  return cli::Fail(command, Because(what, DescribeDeviceResult(rc)));
}

// The probe text is no password, so the check only tells whether a lock is
// set: the device refuses it exactly then.
uint32_t DeviceSession::FindLock(bool* isSet) {
  const std::vector<uint32_t> locks =
      lockGiven ? std::vector<uint32_t>{lockOption} : std::vector<uint32_t>{ABIF_DEV_PANEL_LOCK, 0u};
  for (uint32_t option : locks) {
    char16_t probe[5] = u"none";
    const uint32_t rc =
        AbifDevice_CertificationPassword(name, ABIF_DEV_CHECK | ABIF_DEV_TRY_GIVEN | ABIF_DEV_HIDDEN | option, probe);
    if (rc == ABIF_E_DEVICE_REFUSED) {
      lockOption = option;
      *isSet = true;
      return 0;
    }
    if (rc != 0) return rc;
  }
  *isSet = false;
  return 0;
}

int DeviceSession::PreparePassword() {
  bool isSet = false;
  if (const uint32_t rc = FindLock(&isSet)) return Fail("checking the lock passwords", rc);
  if (!isSet) {
    // Nothing guards the device (or not the named lock): no password is
    // sent, so none can be wrong.
    lockOption = lockGiven ? lockOption : 0;
    return 0;
  }
  if (password.empty()) {
    const auto typed = platform::PromptPassword(std::string("Password of the device's ") + LockName(lockOption) + ": ");
    if (!typed) {
      return cli::Fail(command,
                       Saying(std::string("the ") + LockName(lockOption) + " is set; give it with --password"));
    }
    password = ToUtf16(*typed);
  }
  // The check may write the password back: at least 5 units, NUL included.
  std::u16string text = password;
  text.resize(std::max<size_t>(text.size(), 4) + 1, u'\0');
  const uint32_t rc = AbifDevice_CertificationPassword(
      name, ABIF_DEV_CHECK | ABIF_DEV_TRY_GIVEN | ABIF_DEV_HIDDEN | lockOption, text.data());
  if (rc != 0) return Fail(std::string("checking the ") + LockName(lockOption) + " password", rc);
  return 0;
}

}  // namespace cli
