// The note of a write to the device lies in the user's own folder, where
// anything may change it: whatever it holds, reading it gives a note whose
// texts are one line each (they are shown in messages) and whose backup is
// the one beside the note.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device_write_note.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string note = "/state/varno/backups/device-20240501-120000.pab.writing";
  const platform::CNotedWrite w = platform::ParseWriteNote(note, text);
  if (w.backupPath != "/state/varno/backups/device-20240501-120000.pab" || w.notePath != note) __builtin_trap();
  for (const std::string* field : {&w.begun, &w.what}) {
    if (field->find_first_of("\r\n") != std::string::npos || field->size() > size) __builtin_trap();
  }
  return 0;
}
