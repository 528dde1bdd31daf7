/*
 * Carries the user's choices about reading a CSV file to the library and brings back what the
 * library made of the file. ChoiceFromArgs checks the options and fills a CsvChoice, CsvRequest
 * turns that into the library's option structure, and DescribeCsv makes the call and collects
 * columns, fields and faults in a CsvDescription. The remaining functions render that description
 * as lines of text, as JSON or as one sentence about what is missing. The destination decides
 * throughout which fields exist and what they are called.
 */
#include "csv_choice.h"

#include <QJsonArray>
#include <QString>
#include <algorithm>

#include "file_io.h"
#include "platform/ascii.h"
#include "platform/qt_text.h"
#include "terminal_text.h"

namespace cli {

namespace {

// The slot is the library's number for a field, the key is the word the user types.
// TRELLIS_CSV_NUMBER serves both as "fax" and as "email", so a slot can be named only together
// with its destination.
constexpr MapField kPcFaxFields[] = {{"name", TRELLIS_CSV_NAME},
                                     {"fax", TRELLIS_CSV_NUMBER},
                                     {"company", TRELLIS_CSV_COMPANY},
                                     {"note", TRELLIS_CSV_NOTE},
                                     {"comm_mode", TRELLIS_CSV_COMM_MODE}};
constexpr MapField kFaxFields[] = {{"name", TRELLIS_CSV_NAME}, {"fax", TRELLIS_CSV_NUMBER}};
constexpr MapField kEMailFields[] = {{"name", TRELLIS_CSV_NAME}, {"email", TRELLIS_CSV_NUMBER}};

// Other words people use for a field.
struct Alias {
  const char* word;
  const char* key;
};
// An alias helps only where the destination has the field it leads to: "phone" becomes "fax",
// which the e-mail fields lack, so it is refused there.
constexpr Alias kAliases[] = {
    {"phone", "fax"}, {"number", "fax"}, {"address", "email"}, {"e-mail", "email"}, {"mode", "comm_mode"}};

std::string Lower(std::string text) {
  for (char& c : text) c = platform::AsciiLower(c);
  return text;
}

std::string FieldWords(uint32_t destination, int slot) {
  switch (slot) {
    case TRELLIS_CSV_NAME: return "the name";
    case TRELLIS_CSV_NUMBER: return destination == IMPORT_DEST_EMAIL ? "the e-mail address" : "the fax number";
    case TRELLIS_CSV_COMPANY: return "the company";
    case TRELLIS_CSV_NOTE: return "the note";
    default: return "the communication mode";
  }
}

std::string KeyOf(uint32_t destination, int slot) {
  for (const MapField& f : MapFieldsOf(destination)) {
    if (f.slot == slot) return f.key;
  }
  // A slot the destination does not have is shown by its number, so that its line or JSON key
  // still tells which one it is.
  return std::to_string(slot);
}

std::string SeparatorName(uint32_t separator) {
  switch (separator) {
    case u';': return "semicolon";
    case u'\t': return "tab";
    default: return "comma";
  }
}

std::string SeparatorText(uint32_t separator) {
  switch (separator) {
    case u';': return ";";
    case u'\t': return "\t";
    default: return ",";
  }
}

const char* FoundByWords(uint32_t how) {
  switch (how) {
    case TRELLIS_CSV_FOUND_BYTE_ORDER_MARK: return "byte-order mark";
    case TRELLIS_CSV_FOUND_VALID_UTF8: return "every byte is UTF-8";
    case TRELLIS_CSV_FOUND_LOCALE: return "the locale's charset";
    case TRELLIS_CSV_FOUND_LOCALE_LANGUAGE: return "not UTF-8: the Windows code page of the locale's language";
    default: return "given";
  }
}

// Has the same cases as FoundByWords, in the wording for JSON. A new way of finding the encoding
// has to be added to both, or it is reported as "given".
const char* FoundByKey(uint32_t how) {
  switch (how) {
    case TRELLIS_CSV_FOUND_BYTE_ORDER_MARK: return "byte-order mark";
    case TRELLIS_CSV_FOUND_VALID_UTF8: return "valid UTF-8";
    case TRELLIS_CSV_FOUND_LOCALE: return "locale";
    case TRELLIS_CSV_FOUND_LOCALE_LANGUAGE: return "locale language";
    default: return "given";
  }
}

const char* OriginWords(uint32_t origin) {
  switch (origin) {
    case TRELLIS_CSV_ORIGIN_GIVEN: return "--map";
    case TRELLIS_CSV_ORIGIN_PRESET: return "preset";
    case TRELLIS_CSV_ORIGIN_COLUMN: return "column";
    default: return "";
  }
}

// A cell as a table shows it: control characters escaped, cut to `width`.
std::string Cell(std::u16string_view text, size_t width) {
  // The width is measured after escaping, since an escaped control character takes more room than
  // the character itself. A cell that is too wide loses characters from its end until three
  // columns are free for the dots: with a width of 28, at most 25 columns of text remain. `width`
  // must be at least 3, because the unsigned subtraction would wrap below that.
  std::string shown = Printable(text);
  if (DisplayWidth(shown) <= width) return shown;
  std::u16string cut(text);
  while (!cut.empty() && DisplayWidth(Printable(cut)) > width - 3) cut.pop_back();
  return Printable(cut) + "...";
}

std::string FaultText(const CsvDescription::Field& f) {
  // The library may have no words for a fault, hence the general phrase in their place.
  const char16_t* words = Trellis_CsvFaultText(f.fault);
  std::string text = words != nullptr ? ToUtf8(words) : "cannot be used";
  if (!f.faultText.empty()) text += " (" + Printable(f.faultText) + ")";
  return text;
}

}  // namespace

std::vector<MapField> MapFieldsOf(uint32_t destination) {
  switch (destination) {
    case IMPORT_DEST_PCFAX: return {std::begin(kPcFaxFields), std::end(kPcFaxFields)};
    case IMPORT_DEST_EMAIL: return {std::begin(kEMailFields), std::end(kEMailFields)};
    default: return {std::begin(kFaxFields), std::end(kFaxFields)};
  }
}

const MapField* FindMapField(uint32_t destination, const std::string& given) {
  std::string key = Lower(given);
  for (const Alias& a : kAliases) {
    if (key == a.word) key = a.key;
  }
  // Searches the constant tables and not the copy MapFieldsOf returns, because the caller gets a
  // pointer that has to stay valid after the call.
  const MapField* fields = destination == IMPORT_DEST_PCFAX   ? kPcFaxFields
                           : destination == IMPORT_DEST_EMAIL ? kEMailFields
                                                              : kFaxFields;
  // The e-mail table is counted by the size of the fax table. This holds while both have two
  // fields; a field added to only one of them needs a count of its own here.
  const size_t count = destination == IMPORT_DEST_PCFAX ? std::size(kPcFaxFields) : std::size(kFaxFields);
  for (size_t i = 0; i < count; ++i) {
    if (key == fields[i].key) return &fields[i];
  }
  return nullptr;
}

std::optional<char16_t> ParseSeparator(const std::string& text) {
  const std::string word = Lower(text);
  if (word == "," || word == "comma") return u',';
  if (word == ";" || word == "semicolon") return u';';
  if (word == "\t" || word == "tab" || word == "\\t") return u'\t';
  return std::nullopt;
}

std::vector<PresetInfo> Presets() {
  std::vector<PresetInfo> presets;
  // The library reads its presets out one by one; the first index it answers with something other
  // than 0 ends the list.
  TrellisCsvPresetInfo info{};
  info.cbSize = sizeof info;
  for (int32_t i = 0; Trellis_GetCsvPresetAt(i, &info) == 0; ++i) {
    presets.push_back({ToUtf8(info.key), info.preset, ToUtf8(info.title)});
  }
  return presets;
}

const PresetInfo* FindPreset(uint32_t id) {
  // The list is built at the first call and then kept, so the pointers handed out stay valid until
  // the program ends. The overload for keys below keeps a list of its own in the same way.
  static const std::vector<PresetInfo> presets = Presets();
  for (const PresetInfo& p : presets) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const PresetInfo* FindPreset(const std::string& key) {
  static const std::vector<PresetInfo> presets = Presets();
  for (const PresetInfo& p : presets) {
    // Only the given key is lowered, so a preset is found in any spelling of case as long as the
    // library's own key is in lower case.
    if (p.key == Lower(key)) return &p;
  }
  return nullptr;
}

// Options that were not given leave their part of `choice` as it was. After a fault, the options
// handled before it may already be stored, so `choice` is meant for use only when the result is
// true.
bool ChoiceFromArgs(const Parsed& args, uint32_t destination, CsvChoice* choice, std::string* error) {
  if (args.Has("--delimiter")) {
    choice->separator = ParseSeparator(args.Value("--delimiter"));
    if (!choice->separator) {
      *error = "--delimiter is ',', ';' or tab";
      return false;
    }
  }
  if (args.Has("--encoding")) {
    const std::string name = Lower(args.Value("--encoding"));
    if (name == "utf-16" || name == "utf16") {
      *error =
          "--encoding utf-16 needs its byte order: utf-16le or utf-16be (a file that begins with its byte-order mark "
          "is found without --encoding)";
      return false;
    }
    if (name.empty()) {
      *error = "--encoding names a charset: utf-8, utf-16le, utf-16be, locale, windows-1252, ...";
      return false;
    }
    choice->encoding = name;
  }
  if (args.Has("--no-header")) choice->header = false;
  if (args.Has("--preset")) {
    const std::string key = Lower(args.Value("--preset"));
    if (key != "none" && FindPreset(key) == nullptr) {
      std::string keys;
      for (const PresetInfo& p : Presets()) keys += p.key + ", ";
      *error = "--preset is one of " + keys + "or none";
      return false;
    }
    // "none" is stored like a key and is not the same as leaving the option out: without a preset
    // in the choice the library is asked to look for one, with "none" it is not.
    choice->preset = key;
  }
  // Keyed by slot and not by the word typed, so two names of one field collide: "--map fax=A --map
  // phone=B" is refused as giving the fax field twice.
  std::map<int, std::u16string> given;
  for (const std::string& map : args.Values("--map")) {
    const size_t equals = map.find('=');
    std::string fields;
    for (const MapField& f : MapFieldsOf(destination)) fields += std::string(fields.empty() ? "" : ", ") + f.key;
    if (equals == std::string::npos || equals == 0) {
      *error = "--map takes FIELD=COLUMN (fields: " + fields + "), not '" + Printable(map) + "'";
      return false;
    }
    const std::string key = map.substr(0, equals);
    const MapField* field = FindMapField(destination, key);
    if (field == nullptr) {
      *error = "--map " + Printable(key) + ": the entries have no such field (fields: " + fields + ")";
      return false;
    }
    const std::string column = map.substr(equals + 1);
    // Trimming serves only this test, which also refuses a column of nothing but blanks; the
    // mapping itself is kept as typed, so that fault positions can be counted in it. As the split
    // is at the first "=", "fax=a=b" names the column "a=b".
    if (platform::Trim(std::string_view(column)).empty()) {
      *error = "--map " + Printable(key) + "= names no column";
      return false;
    }
    if (!given.emplace(field->slot, ToUtf16(column)).second) {
      *error = "--map gives the " + std::string(field->key) + " field twice";
      return false;
    }
  }
  // Reached only when every --map was good. A given mapping replaces the one `choice` already
  // holds for its slot, and the other slots keep theirs.
  for (auto& [slot, mapping] : given) choice->mappings[slot] = mapping;
  return true;
}

// The library's options hold bare pointers to the text in m_charset and m_fields, so they are good
// only while this object lives and those strings stay unchanged.
CsvRequest::CsvRequest(const CsvChoice& choice) {
  m_options.cbSize = sizeof m_options;
  // Column indexes count from zero (the output below adds 1), so 0 would mean the first column and
  // cannot stand for "no column".
  for (int32_t& c : m_options.columns) c = -1;
  m_options.flags = choice.header ? TRELLIS_CSV_TITLE_ROW : 0;
  if (choice.separator) {
    m_options.separator = *choice.separator;
  } else {
    m_options.flags |= TRELLIS_CSV_FIND_SEPARATOR;
  }
  m_options.encoding = TRELLIS_CSV_ENCODING_FIND;
  if (choice.encoding) {
    const std::string& e = *choice.encoding;
    if (e == "utf-8" || e == "utf8") {
      m_options.encoding = TRELLIS_CSV_ENCODING_UTF8;
    } else if (e == "utf-16le" || e == "utf16le") {
      m_options.encoding = TRELLIS_CSV_ENCODING_UTF16LE;
    } else if (e == "utf-16be" || e == "utf16be") {
      m_options.encoding = TRELLIS_CSV_ENCODING_UTF16BE;
    } else if (e == "locale") {
      m_options.encoding = TRELLIS_CSV_ENCODING_LOCALE;
    } else {
      // Any other name goes to the library as text, and whether it knows that charset shows only
      // in the result of the call.
      m_options.encoding = TRELLIS_CSV_ENCODING_NAMED;
      m_charset = ToUtf16(e);
      m_options.charset = m_charset.c_str();
    }
  }
  // Three cases: no preset in the choice sets the flag to find one, a known key sets its id, and
  // "none", which FindPreset does not know, sets neither.
  if (!choice.preset) {
    m_options.flags |= TRELLIS_CSV_FIND_PRESET;
  } else if (const PresetInfo* p = FindPreset(*choice.preset)) {
    m_options.preset = p->id;
  }
  for (const auto& [slot, mapping] : choice.mappings) {
    m_fields[static_cast<size_t>(slot)] = mapping;
    m_options.fields[slot] = m_fields[static_cast<size_t>(slot)].c_str();
  }
}

// Returns the library's result, 0 for success. The two callbacks append to `description` while the
// call runs, so it should come in empty; the single values are filled in only after success.
uint32_t DescribeCsv(const std::string& path, const CsvChoice& choice, uint32_t destination,
                     CsvDescription* description) {
  // A named object and not a temporary, because the options passed below point into it during the
  // call.
  const CsvRequest request(choice);
  TrellisCsvDescription out{};
  out.cbSize = sizeof out;
  out.context = description;
  out.onColumn = [](void* context, const TrellisCsvColumn* c) {
    static_cast<CsvDescription*>(context)->columns.push_back({c->index, c->title, c->firstValue});
  };
  out.onField = [](void* context, const TrellisCsvField* f) {
    static_cast<CsvDescription*>(context)->fields.push_back(
        {f->field, f->origin, f->mapping, f->fault, f->faultPosition, f->faultText});
  };
  const uint32_t rc = Trellis_DescribeCsv(ToUtf16(path).c_str(), &request.Options(), destination, &out);
  if (rc != 0) return rc;
  description->separator = out.separator;
  description->separatorFound = out.separatorFound != 0;
  description->encoding = out.encoding;
  description->encodingFoundBy = out.encodingFoundBy;
  description->charset = ToUtf8(out.charset);
  description->preset = out.preset;
  description->presetFound = out.presetFound != 0;
  // The title row is the user's statement and not something the library reports, so it is copied
  // from the choice.
  description->header = choice.header;
  description->complete = out.complete != 0;
  return 0;
}

std::vector<std::string> DescriptionLines(const CsvDescription& d, uint32_t destination, const std::string& shownFile,
                                          const CsvChoice& given) {
  std::vector<std::string> lines;
  lines.push_back("source:    " + shownFile + " (CSV)");
  lines.push_back("separator: " + SeparatorName(d.separator) +
                  (d.separatorFound  ? " (found from the first lines)"
                   : given.separator ? " (given)"
                                     : ""));
  lines.push_back("encoding:  " + d.charset + " (" + FoundByWords(d.encodingFoundBy) + ")");
  lines.push_back(std::string("title row: ") +
                  (d.header ? "yes (--no-header when the first row holds an entry)" : "none (--no-header)"));
  const PresetInfo* preset = FindPreset(d.preset);
  lines.push_back("preset:    " + (preset != nullptr ? preset->title + " (" + preset->key + ")" +
                                                           (d.presetFound ? ", found from the titles" : "")
                                                     : std::string("none")));
  lines.push_back("columns:");
  for (const CsvDescription::Column& c : d.columns) {
    const std::string index = std::to_string(c.index + 1);
    // Columns are numbered from one and set flush right in three places, so index 0 prints as "
    // 1". Without a title row the title stays blank but keeps its 28 columns, which holds the
    // first values in line.
    lines.push_back("  " + std::string(index.size() < 3 ? 3 - index.size() : 0, ' ') + index + "  " +
                    PadRight(d.header ? Cell(c.title, 28) : "", 28) + "  " + Cell(c.first, 40));
  }
  static const std::map<uint32_t, std::string> kWhat = {{IMPORT_DEST_PCFAX, "PC-fax entries"},
                                                        {IMPORT_DEST_EMAIL, "e-mail entries"}};
  const auto what = kWhat.find(destination);
  lines.push_back("mapping to " + (what != kWhat.end() ? what->second : std::string("fax entries")) + ":");
  for (const CsvDescription::Field& f : d.fields) {
    std::string line = "  " + PadRight(KeyOf(destination, f.slot), 10) + " ";
    if (f.fault != TRELLIS_CSV_FAULT_NONE) {
      // The description's own mapping is not used for a field at fault: what is shown is the text
      // the user gave. When the user gave none for this field, the line holds only the fault, and
      // no caret follows.
      const auto mapped = given.mappings.find(f.slot);
      line += (mapped != given.mappings.end() ? Printable(mapped->second) + ": " : std::string()) + FaultText(f);
      lines.push_back(line);
      if (f.faultPosition >= 0 && mapped != given.mappings.end()) {
        // Under the character at fault, as the mapping was written.
        const std::u16string before = mapped->second.substr(0, static_cast<size_t>(f.faultPosition));
        // The mapping begins after 13 columns: two spaces, the key padded to 10, and one space. A
        // fault at position 4 of a plain ASCII mapping thus puts the caret after 17 spaces.
        // Measuring the shown width of the text before it keeps the caret right where characters
        // are escaped or wide.
        lines.push_back(std::string(13 + DisplayWidth(Printable(before)), ' ') + "^");
      }
      continue;
    }
    line +=
        f.mapping.empty() ? std::string("-") : PadRight(Printable(f.mapping), 40) + "  (" + OriginWords(f.origin) + ")";
    lines.push_back(line);
  }
  return lines;
}

QJsonObject CsvSourceJson(const CsvDescription& d, const std::string& file) {
  // With no preset in use this is null, and both the key and the title become JSON null, so
  // readers find the same members in either case.
  const PresetInfo* preset = FindPreset(d.preset);
  return QJsonObject{
      {"format", "csv"},
      {"file", QString::fromStdString(file)},
      {"separator", QString::fromStdString(SeparatorText(d.separator))},
      {"separator_found", d.separatorFound},
      {"encoding", QString::fromStdString(d.charset)},
      {"encoding_found_by", FoundByKey(d.encodingFoundBy)},
      {"header", d.header},
      {"preset", preset != nullptr ? QJsonValue(QString::fromStdString(preset->key)) : QJsonValue()},
      {"preset_title", preset != nullptr ? QJsonValue(QString::fromStdString(preset->title)) : QJsonValue()},
      {"preset_found", d.presetFound}};
}

QJsonObject MappingJson(const CsvDescription& d, uint32_t destination) {
  QJsonObject mapping;
  for (const CsvDescription::Field& f : d.fields) {
    // Fields without a mapping are left out, so a missing key means that no column feeds the
    // field.
    if (!f.mapping.empty())
      mapping[QString::fromStdString(KeyOf(destination, f.slot))] = platform::ToQString(f.mapping);
  }
  return mapping;
}

QJsonObject DescriptionJson(const CsvDescription& d, uint32_t destination, const std::string& file) {
  QJsonArray columns;
  for (const CsvDescription::Column& c : d.columns) {
    // The index counts from one, as in the text form. The title is null without a title row, which
    // keeps it apart from a column whose title is empty.
    columns.append(QJsonObject{{"index", c.index + 1},
                               {"title", d.header ? QJsonValue(platform::ToQString(c.title)) : QJsonValue()},
                               {"first", platform::ToQString(c.first)}});
  }
  QJsonObject faults;
  for (const CsvDescription::Field& f : d.fields) {
    if (f.fault == TRELLIS_CSV_FAULT_NONE) continue;
    const char16_t* words = Trellis_CsvFaultText(f.fault);
    QJsonObject fault{{"fault", words != nullptr ? QString::fromUtf16(words) : QString()}};
    if (!f.faultText.empty()) fault["column"] = platform::ToQString(f.faultText);
    // Counts from zero within the mapping, unlike the column index above; a negative position
    // means there is none, and the member is left out.
    if (f.faultPosition >= 0) fault["position"] = f.faultPosition;
    faults[QString::fromStdString(KeyOf(destination, f.slot))] = fault;
  }
  QJsonObject o{{"source", CsvSourceJson(d, file)},
                {"columns", columns},
                {"mapping", MappingJson(d, destination)},
                {"complete", d.complete}};
  // Present only when at least one field has a fault, so its absence tells a reader that there is
  // none.
  if (!faults.isEmpty()) o["mapping_faults"] = faults;
  return o;
}

// Joins one phrase per field at fault, or returns an empty text when there is none. An unmapped
// name and a fax mapping with a syntax fault give "no column gives the name; the mapping of the
// fax number cannot be read".
std::string WhatIsMissing(const CsvDescription& d, uint32_t destination) {
  std::vector<std::string> parts;
  for (const CsvDescription::Field& f : d.fields) {
    if (f.fault == TRELLIS_CSV_FAULT_NOT_MAPPED) {
      parts.push_back("no column gives " + FieldWords(destination, f.slot));
    } else if (f.fault != TRELLIS_CSV_FAULT_NONE) {
      parts.push_back("the mapping of " + FieldWords(destination, f.slot) + " " +
                      (f.fault == TRELLIS_CSV_FAULT_SYNTAX ? std::string("cannot be read") : FaultText(f)));
    }
  }
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? "; " : "") + parts[i];
  return text;
}

}  // namespace cli
