#include "file_errors.h"

#include <cstdio>

#include "platform/path_info.h"
#include "terminal_text.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

thread_local uint32_t t_lastDescribed = 0;

// Windows error codes as the platform layer reports them.
const char* SystemReason(uint32_t code) {
  switch (code) {
    case 2: return "file not found";
    case 3: return "folder not found";
    case 4: return "too many open files";
    case 5: return "access denied";
    case 31: return "the system reported an error";
    case 32: return "the file is in use by another program";
    case 33: return "part of the file is locked by another program";
    case 80: return "the file exists";
    case 112: return "the disk is full";
    case 206: return "name too long";
    case 223: return "the file is larger than any file of its kind";
    case 1460: return "the device did not answer in time";
    default: return nullptr;
  }
}

const char* LibraryReason(uint32_t rc) {
  switch (rc) {
    case ABIF_E_FAIL: return "the operation failed";
    case ABIF_E_LIMIT: return "more entries than the address book holds";
    case ABIF_E_DEVICE_REFUSED: return "the device refused the password";
    case ABIF_E_CANCELED: return "cancelled";
    case ABIF_E_INDEX: return "no entry at that position";
    case ABIF_E_NULL: return "a required argument is missing";
    case ABIF_E_END: return "no more entries";
    case ABIF_E_FORMAT: return "not an address book file";
    case ABIF_E_HANDLE: return "not a valid address book";
    case ABIF_E_MEMORY: return "out of memory";
    case ABIF_E_REPLY: return "the device sent a malformed reply";
    case ABIF_E_DRIVER: return "the scanner driver is not installed";
    case ABIF_E_PORT_BUSY: return "the device is in use by another program";
    case ABIF_E_DEVICE_BUSY: return "the device is busy";
    case ABIF_E_DUPLICATE: return "an entry with the same name and phone number is already in the file";
    default: return nullptr;
  }
}

// The low byte of a device status code is the device's own status.
const char* DeviceReason(uint32_t rc) {
  switch (rc & 0xFFu) {
    case 0x81: return "the device refused the password";
    case 0x83: return "the device is busy";
    default: return "the device reported an error";
  }
}

}  // namespace

std::string DescribeResult(uint32_t rc) {
  t_lastDescribed = rc;
  char text[160];
  if (rc < 0x20000000u) {
    const char* reason = SystemReason(rc);
    std::snprintf(text, sizeof text, "%s (error %u)", reason ? reason : "system error", rc);
  } else if ((rc & 0xFFFF0000u) == 0x80070000u) {
    // A driver's HRESULT that carries a Windows error code names that code.
    const uint32_t code = rc & 0xFFFFu;
    const char* reason = SystemReason(code);
    std::snprintf(text, sizeof text, "%s (error %u, 0x%08X)", reason ? reason : "the driver reported an error", code,
                  rc);
  } else if ((rc & 0xFF000000u) == 0x22000000u) {
    std::snprintf(text, sizeof text, "%s (0x%08X)", DeviceReason(rc), rc);
  } else {
    const char* reason = LibraryReason(rc);
    std::snprintf(text, sizeof text, "%s (0x%08X)", reason ? reason : "error", rc);
  }
  return text;
}

std::string DescribePathResult(uint32_t rc, const std::string& path, PathUse use) {
  // Only the codes the platform gives for such paths; "in use", "disk full"
  // and the library's own results say what they mean.
  if (rc != 2 && rc != 3 && rc != 5 && rc != 31) return DescribeResult(rc);
  const platform::CPathTrouble trouble = platform::FindPathTrouble(path, use == PathUse::write);
  std::string cause;
  switch (trouble.kind) {
    case platform::PathTrouble::none: return DescribeResult(rc);
    case platform::PathTrouble::linkLoop: cause = "its symbolic links lead round in a loop"; break;
    case platform::PathTrouble::directory: cause = "is a folder, not a file"; break;
    case platform::PathTrouble::fifo:
      cause = use == PathUse::write ? "is a named pipe that no program reads" : "is a named pipe, not a file";
      break;
    case platform::PathTrouble::socket: cause = "is a socket, not a file"; break;
    case platform::PathTrouble::characterDevice: cause = "is a device, not a file"; break;
    case platform::PathTrouble::blockDevice: cause = "is a disk device, not a file"; break;
    case platform::PathTrouble::folderNotWritable:
      // A file is replaced by a complete new one made beside it, so even
      // a file that may be written needs a folder that takes new files.
      if (rc != 5) return DescribeResult(rc);
      cause = "the folder " + Printable(trouble.folder) +
              " may not be written, and the file is replaced by a new one made beside it";
      break;
  }
  const std::string numbered = DescribeResult(rc);  // "... (error 5)"
  return cause + numbered.substr(numbered.rfind(" ("));
}

uint32_t LastDescribedResult() { return t_lastDescribed; }
void ForgetDescribedResult() { t_lastDescribed = 0; }

}  // namespace cli
