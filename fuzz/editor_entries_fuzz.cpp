// The entries a drag carries onto Roster Desk: any bytes decode to records
// of the right size of one list, or are refused, and never read past them.
#include <cstddef>
#include <cstdint>

#include "list_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  editor::ListId from;
  QList<editor::Record> records;
  if (editor::DecodeEntries(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), &from,
                            &records)) {
    for (const editor::Record& r : records) {
      if (r.size() != editor::Spec(from).recordSize) __builtin_trap();
    }
  }
  return 0;
}
