/*
 * Turns a JSON object of import options into a CsvChoice for one destination. ChoiceFromJson
 * parses the text and checks its outer shape, gives "source" to Source, then goes through
 * "mapping" itself. Both write into the caller's choice as each member passes its check, so a
 * choice is complete only after true comes back. A member that is absent leaves its field as the
 * caller had it.
 */
#include "import_options.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "terminal_text.h"

namespace cli {

namespace {

// The result is false on every call, so a check can set the message and leave in one return
// statement.
bool Fail(std::string* error, const std::string& text) {
  *error = text;
  return false;
}

// A field of any destination's entries.
bool IsAnyField(const std::string& key) {
  for (uint32_t d : {uint32_t{IMPORT_DEST_PCFAX}, uint32_t{IMPORT_DEST_FAX}, uint32_t{IMPORT_DEST_EMAIL}}) {
    if (FindMapField(d, key) != nullptr) return true;
  }
  return false;
}

// Each member is optional, but one that is present must have the right type; it is not skipped
// when it has not.
bool Source(const QJsonObject& source, CsvChoice* choice, std::string* error) {
  if (source.contains("format") && source.value("format") != QJsonValue("csv")) {
    return Fail(error, "\"source\": \"format\" is not \"csv\": these are no options of a CSV file");
  }
  if (source.contains("separator")) {
    const QJsonValue v = source.value("separator");
    // A value that is no string ends as nullopt too, so both mistakes share one message.
    const auto separator = v.isString() ? ParseSeparator(v.toString().toStdString()) : std::nullopt;
    if (!separator) return Fail(error, "\"source\": \"separator\" must be \",\", \";\" or a tab");
    choice->separator = separator;
  }
  if (source.contains("encoding")) {
    const QJsonValue v = source.value("encoding");
    // Stored trimmed and in lower case: " WINDOWS-1252 " becomes "windows-1252". Whether such a
    // charset exists is not checked here.
    const QString name = v.toString().trimmed().toLower();
    if (!v.isString() || name.isEmpty() || name.size() > 64) {
      return Fail(error, "\"source\": \"encoding\" must name a charset");
    }
    choice->encoding = name.toStdString();
  }
  if (source.contains("header")) {
    const QJsonValue v = source.value("header");
    if (!v.isBool()) return Fail(error, "\"source\": \"header\" must be true or false");
    choice->header = v.toBool();
  }
  if (source.contains("preset")) {
    const QJsonValue v = source.value("preset");
    // An explicit null means "none", unlike an absent preset, which changes nothing.
    if (v.isNull()) {
      choice->preset = "none";
    } else if (v.isString() && (v.toString() == "none" || FindPreset(v.toString().toStdString()) != nullptr)) {
      choice->preset = v.toString().toLower().toStdString();
    } else {
      return Fail(error, "\"source\": \"preset\" names no preset");
    }
  }
  return true;
}

}  // namespace

bool ChoiceFromJson(const std::string& json, uint32_t destination, CsvChoice* choice, std::string* error) {
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
  if (doc.isNull()) {
    return Fail(error, "not valid JSON at offset " + std::to_string(parseError.offset) + ": " +
                           parseError.errorString().toStdString());
  }
  if (!doc.isObject()) return Fail(error, "the options must be a JSON object");
  const QJsonObject root = doc.object();
  // Without this, any unrelated JSON object would be accepted and have no effect.
  if (!root.contains("source") && !root.contains("mapping")) {
    return Fail(error, "holds neither \"source\" nor \"mapping\"");
  }
  if (root.contains("source")) {
    if (!root.value("source").isObject()) return Fail(error, "\"source\" must be an object");
    if (!Source(root.value("source").toObject(), choice, error)) return false;
  }
  if (root.contains("mapping")) {
    const QJsonValue mapping = root.value("mapping");
    if (!mapping.isObject()) return Fail(error, "\"mapping\" must be an object");
    const QJsonObject fields = mapping.toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const std::string key = it.key().toStdString();
      if (!IsAnyField(key)) return Fail(error, "\"mapping\": " + Printable(key) + " is no field of an entry");
      // Checked before the destination is considered, so a bad value is refused even for a field
      // that would then be passed over. The trimming is for this test only; the mapping is stored
      // as written.
      if (!it.value().isString() || it.value().toString().trimmed().isEmpty()) {
        return Fail(error, "\"mapping\": " + Printable(key) + " must be a mapping of columns");
      }
      // A mapping is a line a person writes.
      if (it.value().toString().size() > 4096) return Fail(error, "\"mapping\": " + Printable(key) + " is too long");
      const MapField* field = FindMapField(destination, key);
      if (field != nullptr) choice->mappings[field->slot] = it.value().toString().toStdU16String();
    }
  }
  return true;
}

}  // namespace cli
