// How `trellis import` reads a CSV file without the wizard: the separator,
// encoding, title row, preset and column mappings the user gave (on the
// command line or in a JSON file of --options), the library's description
// of the file under them, and that description as people and scripts read
// it.
//
//   CsvChoice choice;
//   if (!ChoiceFromArgs(args, destination, &choice, &error)) ...
//   CsvDescription description;
//   uint32_t rc = DescribeCsv(path, choice, destination, &description);
//   if (description.complete) Trellis_ImportCsv(path, &CsvRequest(choice).options, ...)
#pragma once
#include <QJsonObject>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "trellis/companion.h"

namespace cli {

// The fields of an entry of a destination, as --map names them, in the
// order of the library's CSV columns (TRELLIS_CSV_NAME ...).
struct MapField {
  const char* key;  // "name", "fax", "email", "company", "note", "comm_mode"
  int slot;         // TRELLIS_CSV_*
};
// The fields of `destination`'s entries.
std::vector<MapField> MapFieldsOf(uint32_t destination);
// The field `key` names for `destination` ("phone" and "number" stand for
// "fax", "address" for "email"), or null.
const MapField* FindMapField(uint32_t destination, const std::string& key);

struct CsvChoice {
  std::optional<char16_t> separator;       // found when not given
  std::optional<std::string> encoding;     // "utf-8", "utf-16le", "utf-16be", "locale" or a charset name
  bool header = true;                      // the first row holds the titles
  std::optional<std::string> preset;       // a preset's key or "none"; found when not given
  std::map<int, std::u16string> mappings;  // TRELLIS_CSV_* -> mapping, as given

  // Whether the user said how the columns are used.
  bool HasMapping() const { return !mappings.empty() || (preset && *preset != "none"); }
};

// Takes --delimiter, --encoding, --no-header, --preset and every --map over
// what `choice` holds already (from --options). False with the reason.
bool ChoiceFromArgs(const Parsed& args, uint32_t destination, CsvChoice* choice, std::string* error);

// "," ";" "tab" (or a tab) and the words "comma", "semicolon"; nothing else.
std::optional<char16_t> ParseSeparator(const std::string& text);
// The library's presets: key, id and title.
struct PresetInfo {
  std::string key;
  uint32_t id;
  std::string title;
};
std::vector<PresetInfo> Presets();
const PresetInfo* FindPreset(uint32_t id);
const PresetInfo* FindPreset(const std::string& key);

// The library's options for `choice`, with the texts they point to.
class CsvRequest {
 public:
  explicit CsvRequest(const CsvChoice& choice);
  CsvRequest(const CsvRequest&) = delete;
  CsvRequest& operator=(const CsvRequest&) = delete;
  const TrellisCsvOptions& Options() const { return m_options; }

 private:
  TrellisCsvOptions m_options{};
  std::array<std::u16string, TRELLIS_CSV_COLUMNS> m_fields;
  std::u16string m_charset;
};

// What the library tells of a file under a choice.
struct CsvDescription {
  uint32_t separator = u',';
  bool separatorFound = false;
  uint32_t encoding = TRELLIS_CSV_ENCODING_UTF8;
  uint32_t encodingFoundBy = TRELLIS_CSV_FOUND_GIVEN;
  std::string charset;
  uint32_t preset = TRELLIS_CSV_PRESET_NONE;
  bool presetFound = false;
  bool header = true;
  bool complete = false;
  struct Column {
    int32_t index = 0;
    std::u16string title, first;
  };
  std::vector<Column> columns;
  struct Field {
    int slot = 0;
    uint32_t origin = TRELLIS_CSV_ORIGIN_NONE;
    std::u16string mapping;
    uint32_t fault = TRELLIS_CSV_FAULT_NONE;
    int32_t faultPosition = -1;
    std::u16string faultText;
  };
  std::vector<Field> fields;
};

// Trellis_DescribeCsv under `choice`: 0 or the library's result.
uint32_t DescribeCsv(const std::string& path, const CsvChoice& choice, uint32_t destination,
                     CsvDescription* description);

// The description as lines for people: the file's dialect and preset, its
// columns with their first values, and the mapping of every field with
// where it comes from or why it cannot be used. `given` is what the user
// wrote for each field, under which a fault is pointed at.
std::vector<std::string> DescriptionLines(const CsvDescription& d, uint32_t destination, const std::string& shownFile,
                                          const CsvChoice& given);

// The parts of the JSON of --describe and of the import's report:
// "source" (format "csv", file, preset, separator, encoding, header) and
// "mapping" (field -> mapping, the fields without one left out).
QJsonObject CsvSourceJson(const CsvDescription& d, const std::string& file);
QJsonObject MappingJson(const CsvDescription& d, uint32_t destination);
// --describe --json: source, columns, mapping, the faults of the mapping
// and whether the import can go ahead.
QJsonObject DescriptionJson(const CsvDescription& d, uint32_t destination, const std::string& file);

// The fields the mapping leaves without a column the import needs, and the
// faults, as one sentence: "no column gives the fax number".
std::string WhatIsMissing(const CsvDescription& d, uint32_t destination);

}  // namespace cli
