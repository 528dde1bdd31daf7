#include "file_errors.h"

#include <cstdio>

#include "trellis/trellis.h"

namespace cli {
namespace {

const char* Reason(uint32_t rc) {
  switch (rc) {
    case 2: return "file not found";
    case 3: return "folder not found";
    case 5: return "access denied";
    case 32: return "the file is in use by another program";
    case 112: return "the disk is full";
    case ABIF_E_FAIL: return "the operation failed";
    case ABIF_E_LIMIT: return "more entries than the address book holds";
    case ABIF_E_CANCELED: return "cancelled";
    case ABIF_E_NULL: return "a required argument is missing";
    case ABIF_E_FORMAT: return "not an address book file";
    case ABIF_E_HANDLE: return "not a valid address book";
    case ABIF_E_MEMORY: return "out of memory";
    case ABIF_E_DUPLICATE: return "an entry with the same name and phone number is already in the file";
    default: return nullptr;
  }
}

}  // namespace

std::string DescribeFileResult(uint32_t rc) {
  char text[128];
  const char* reason = Reason(rc);
  // Library codes read best in hex, the system's file errors in decimal.
  if (rc >= 0x20000000u) {
    std::snprintf(text, sizeof text, "%s (0x%08X)", reason ? reason : "error", rc);
  } else {
    std::snprintf(text, sizeof text, "%s (error %u)", reason ? reason : "system error", rc);
  }
  return text;
}

}  // namespace cli
