// The column assignment of the CSV import as the fuzz targets take it from
// their input: one byte per slot (name, number, company, note, mode).
#pragma once
#include <cstdint>

#include "trellis/import/import_slots.h"

namespace fuzzinput {

// 0xFF: no column; 0xFE: another negative value; from 0xF0 a column beyond
// any row; else one of the first eight columns, so that slots share one, a
// row may be too short for one, and the required ones may be missing.
inline trellis::CColumnAssignment ColumnsOf(const uint8_t* bytes) {
  trellis::CColumnAssignment columns;
  for (size_t slot = 0; slot < columns.anColumn.size(); ++slot) {
    const uint8_t b = bytes[slot];
    columns.anColumn[slot] = b == 0xFF ? -1 : b == 0xFE ? -1000 : b >= 0xF0 ? 70000 + b : b % 8;
  }
  return columns;
}

}  // namespace fuzzinput
