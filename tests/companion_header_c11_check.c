/* Compiled as strict C11 with every warning: companion.h stands on its own,
   without trellis.h included first, and its structs and callback type are
   usable from C. */
#include "trellis/companion.h"

static void on_skipped(void* context, const TrellisSkippedEntry* entry) { *(uint32_t*)context += entry->reason; }

int trellis_companion_header_c11_check(void) {
  uint32_t sum = 0;
  TrellisImportReport report = {sizeof report, on_skipped, &sum, 0, 0, 0};
  TrellisCsvOptions csv = {sizeof csv, TRELLIS_CSV_TITLE_ROW, {0, 1, -1, -1, -1}, ';', TRELLIS_CSV_ENCODING_UTF8, 0};
  TrellisContactOptions contacts = {sizeof contacts, 0, 0};
  TrellisDeviceReport device = {sizeof device, 0, -1, -1, {{-1, -1}}};
  TrellisFieldRule rule = {sizeof rule, TRELLIS_KIND_FAX, TRELLIS_FIELD_NAME, 0, 0, 0, 0, 0, 0, 0, 0};
  (void)report;
  return (int)(csv.cbSize + contacts.cbSize + device.cbSize + rule.cbSize) + (int)TRELLIS_E_LOCKED + (int)sum;
}
