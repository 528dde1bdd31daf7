#include "file_errors.h"

#include <cstdio>

#include "platform/path_info.h"
#include "terminal_text.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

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

// The number as people look it up: Windows error codes as "error 32", the
// library's codes and device status codes as "0x20000008".
std::string Numbered(uint32_t rc) {
  char text[40];
  if (rc < 0x20000000u) {
    std::snprintf(text, sizeof text, "error %u", rc);
  } else if ((rc & 0xFFFF0000u) == 0x80070000u) {
    std::snprintf(text, sizeof text, "error %u, 0x%08X", rc & 0xFFFFu, rc);
  } else {
    std::snprintf(text, sizeof text, "0x%08X", rc);
  }
  return text;
}

}  // namespace

Reason DescribeResult(uint32_t rc) {
  const char* reason = nullptr;
  if (rc < 0x20000000u) {
    reason = SystemReason(rc);
    if (reason == nullptr) reason = "system error";
  } else if ((rc & 0xFFFF0000u) == 0x80070000u) {
    // A driver's HRESULT that carries a Windows error code names that code.
    reason = SystemReason(rc & 0xFFFFu);
    if (reason == nullptr) reason = "the driver reported an error";
  } else if ((rc & 0xFF000000u) == 0x22000000u) {
    reason = DeviceReason(rc);
  } else {
    reason = LibraryReason(rc);
    if (reason == nullptr) reason = "error";
  }
  return Reworded(rc, reason);
}

Reason Reworded(uint32_t rc, const std::string& words) { return Reason{words + " (" + Numbered(rc) + ")", rc}; }

Reason DescribePathResult(uint32_t rc, const std::string& path, PathUse use) {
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
  return Reworded(rc, cause);
}

}  // namespace cli
