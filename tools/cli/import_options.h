// The options of an earlier import, kept as JSON: what `trellis import
// --describe --json` and `--json` print holds the separator, encoding,
// title row, preset and mapping it used, and --options FILE takes them
// back, so that the next export of the same program is read alike.
//
//   {"source": {"separator": ";", "encoding": "WINDOWS-1252", "header": true, "preset": null},
//    "mapping": {"name": "{Vorname} {Nachname}", "fax": "Fax gesch\u00e4ftlich"}}
//
// Everything else in the object (the columns, the entries, what was left
// out) is passed over. A mapping of a field the destination's entries do
// not have (a PC-fax entry's company, given for device fax entries) is not
// used; a key that is no field of any entry is refused.
#pragma once
#include <cstdint>
#include <string>

#include "csv_choice.h"

namespace cli {

// Fills `choice` from `json`. False with the reason, naming the key.
bool ChoiceFromJson(const std::string& json, uint32_t destination, CsvChoice* choice, std::string* error);

}  // namespace cli
