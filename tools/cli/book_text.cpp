#include "book_text.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <tuple>
#include <unordered_map>

#include "file_errors.h"
#include "platform/text.h"
#include "record_fields.h"
#include "terminal_text.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

bool Accepted(const Kind& kind, unsigned lists) { return (lists & (kind.device ? kDeviceLists : kPcFaxLists)) != 0; }

QString FromUtf16(const std::u16string& text) { return QString::fromStdU16String(text); }

// ---- records as JSON ----------------------------------------------------------------

QJsonValue FieldToJson(const Record& r, const Kind& kind, const Field& f) {
  switch (f.type) {
    case FieldType::number:
    case FieldType::byte:
    case FieldType::word: return static_cast<qint64>(GetUnsigned(r, f));
    case FieldType::time: return static_cast<qint64>(GetTime(r, f));
    case FieldType::text: return FromUtf16(GetText(r, f));
    case FieldType::members: {
      QJsonArray members;
      for (uint16_t m : GetMembers(r, kind)) members.append(m);
      return members;
    }
  }
  return {};
}

QJsonObject RecordToJson(const Record& r, const Kind& kind) {
  QJsonObject o;
  for (const Field& f : kind.fields) o[f.key] = FieldToJson(r, kind, f);
  return o;
}

// A list as JSON: an array of records, or for the subject and body the one
// text (null when there is none).
QJsonValue ListToJson(void* book, const Kind& kind) {
  const std::vector<Record> records = RecordsOf(book, kind);
  if (kind.scalar) {
    return records.empty() ? QJsonValue() : QJsonValue(FromUtf16(GetText(records.front(), kind.fields.front())));
  }
  QJsonArray list;
  for (const Record& r : records) list.append(RecordToJson(r, kind));
  return list;
}

// The same list in an order that does not depend on how the book was filled:
// records by number (then by content), members ascending.
QJsonArray CanonicalList(void* book, const Kind& kind) {
  // Each record's sort key is made once: written out in every comparison,
  // the keys cost more than the rest of a fingerprint.
  struct Keyed {
    qint64 number;
    QByteArray text;
    QJsonObject object;
  };
  std::vector<Keyed> records;
  for (Record r : RecordsOf(book, kind)) {
    if (kind.memberCapacity > 0) {
      std::vector<uint16_t> members = GetMembers(r, kind);
      std::sort(members.begin(), members.end());
      SetMembers(r, kind, members);
    }
    QJsonObject o = RecordToJson(r, kind);
    records.push_back({o.value("number").toInteger(), QJsonDocument(o).toJson(QJsonDocument::Compact), std::move(o)});
  }
  std::sort(records.begin(), records.end(),
            [](const Keyed& a, const Keyed& b) { return std::tie(a.number, a.text) < std::tie(b.number, b.text); });
  QJsonArray list;
  for (const Keyed& k : records) list.append(k.object);
  return list;
}

// ---- reading JSON ----------------------------------------------------------------------

// What is wrong with a text that breaks its field's rule, in the words the
// command has always used: "holds the control character U+001B".
QString FieldFault(const Field& f, const std::u16string& text, uint32_t reason, int32_t position) {
  const size_t at = position >= 0 && static_cast<size_t>(position) < text.size() ? static_cast<size_t>(position) : 0;
  const QString character = text.empty() ? QString() : QString::fromStdU16String(text.substr(at, 1));
  switch (reason) {
    case TRELLIS_REASON_CONTROL_CHARACTER:
      return "holds the control character U+" + QString("%1").arg(int(text[at]), 4, 16, QChar('0')).toUpper();
    case TRELLIS_REASON_BROKEN_CHARACTER: return "holds half of a character (a lone surrogate)";
    case TRELLIS_REASON_TOO_LONG: return QString("is longer than %1 characters").arg(f.maxUnits);
    // What the device dials and sends to: it takes no other characters.
    case TRELLIS_REASON_FAX_NUMBER_CHARACTERS:
      return QString("holds \"%1\"; a fax number the device dials holds only the digits 0 to 9 and * # : = -")
          .arg(character);
    case TRELLIS_REASON_EMAIL_CHARACTERS:
      return QString(
                 "holds \"%1\"; an e-mail address the device takes holds only the letters A to Z and a to z, the "
                 "digits 0 to 9 and @ . - _")
          .arg(character);
    case TRELLIS_REASON_TOO_MANY_BYTES:
      return QString("takes %1 bytes as UTF-8; the device's field holds %2")
          .arg(platform::Utf16ToUtf8(text).size())
          .arg(f.maxDeviceBytes);
    default: {
      const char16_t* words = Trellis_ReasonText(reason);
      return words != nullptr ? QString::fromUtf16(words) : QString("breaks the rule of its field");
    }
  }
}

class CReader {
 public:
  explicit CReader(Reason* error) : m_error(error) {}

  bool Fail(const QString& where, const QString& what, std::optional<uint32_t> code = std::nullopt) {
    *m_error = Reason{(where + ": " + what).toStdString(), code};
    return false;
  }

  bool Root(const QJsonObject& root, unsigned accepted, void* book, JsonBook* info) {
    for (auto it = root.begin(); it != root.end(); ++it) {
      const QString key = it.key();
      if (key == "base") {
        if (!(accepted & kDeviceLists)) return WrongSet(key, accepted);
        if (!Base(it.value(), info)) return false;
        continue;
      }
      const Kind* kind = FindKind(key.toStdString());
      if (kind == nullptr) return Fail(key, "not a list of an address book (" + KnownLists(accepted) + ")");
      if (!Accepted(*kind, accepted)) return WrongSet(key, accepted);
    }
    // Kind order, so that groups come after the entries they name.
    for (const Kind& kind : Kinds()) {
      if (!Accepted(kind, accepted) || !root.contains(kind.key)) continue;
      info->lists.insert(kind.key);
      if (!List(kind, root.value(kind.key), book, info)) return false;
    }
    return true;
  }

 private:
  static QString KnownLists(unsigned accepted) {
    QStringList keys;
    for (const Kind& k : Kinds()) {
      if (Accepted(k, accepted)) keys << k.key;
    }
    return "expected " + keys.join(", ");
  }

  bool WrongSet(const QString& key, unsigned accepted) {
    return Fail(
        key,
        accepted & kDeviceLists
            ? "a list of the PC-fax address book; this command takes the device's lists (" + KnownLists(accepted) + ")"
            : "part of the device's address book; this command takes the PC-fax lists (" + KnownLists(accepted) + ")");
  }

  bool Base(const QJsonValue& v, JsonBook* info) {
    if (!v.isObject()) return Fail("base", "must be an object of fingerprints");
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
      const bool known = std::any_of(DeviceCategories().begin(), DeviceCategories().end(),
                                     [&](const Category& c) { return it.key() == c.name; });
      if (!known) return Fail("base", "\"" + it.key() + "\" is not a category of the device");
      const QString print = it.value().toString();
      static const QRegularExpression hex("^[0-9a-f]{64}$");
      if (!it.value().isString() || !hex.match(print).hasMatch()) {
        return Fail("base", "\"" + it.key() + "\" must be a fingerprint of 64 hex digits");
      }
      info->base[it.key().toStdString()] = print.toStdString();
    }
    return true;
  }

  bool List(const Kind& kind, const QJsonValue& v, void* book, JsonBook* info) {
    const QString key = kind.key;
    if (kind.scalar) {
      if (v.isNull()) return true;
      if (!v.isString()) return Fail(key, "must be a text or null");
      Record r = NewRecord(kind);
      if (!Text(kind, r, kind.fields.front(), v, key)) return false;
      return Added(AddRecord(book, kind, r), key);
    }
    if (!v.isArray()) return Fail(key, "must be a list");
    const QJsonArray list = v.toArray();
    for (const QJsonValue item : list) {
      if (!item.isObject()) return Fail(key, "every entry must be an object");
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
      const QString where = QString("%1[%2]").arg(key).arg(i);
      Record r = NewRecord(kind);
      std::set<std::string> leftOut;
      if (!Entry(kind, list[i].toObject(), where, &r, &leftOut)) return false;
      if (!Added(AddRecord(book, kind, r), where)) return false;
      if (!leftOut.empty()) info->textsLeftOut[kind.key][static_cast<size_t>(i)] = std::move(leftOut);
    }
    return true;
  }

  // `leftOut` receives the optional texts the entry leaves out, which a
  // command may fill from elsewhere (the device's entry of the number).
  bool Entry(const Kind& kind, const QJsonObject& o, const QString& where, Record* r, std::set<std::string>* leftOut) {
    for (auto it = o.begin(); it != o.end(); ++it) {
      if (FindField(kind, it.key().toStdString()) == nullptr) return Fail(where, "unknown key \"" + it.key() + "\"");
    }
    for (const Field& f : kind.fields) {
      const QJsonValue v = o.value(f.key);
      if (v.isUndefined() && f.optional) {
        if (f.type == FieldType::time) SetTime(*r, f, static_cast<int64_t>(std::time(nullptr)));  // made now
        if (f.type == FieldType::text) leftOut->insert(f.key);
        continue;
      }
      if (!Value(kind, f, v, where, r)) return false;
    }
    return true;
  }

  bool Value(const Kind& kind, const Field& f, const QJsonValue& v, const QString& where, Record* r) {
    const QString key = QString("\"%1\"").arg(f.key);
    const double d = v.isDouble() ? v.toDouble() : std::nan("");
    const bool whole = v.isDouble() && d == std::floor(d);
    switch (f.type) {
      case FieldType::number:
        if (!whole || d < 1 || d > 65535) return Fail(where, key + " must be a whole number from 1 to 65535");
        SetUnsigned(*r, f, static_cast<uint64_t>(d));
        return true;
      case FieldType::word:
        if (!whole || d < 0 || d > 65535) return Fail(where, key + " must be a whole number from 0 to 65535");
        SetUnsigned(*r, f, static_cast<uint64_t>(d));
        return true;
      case FieldType::byte:
        if (!whole || d < 0 || d > 255) return Fail(where, key + " must be from 0 to 255");
        SetUnsigned(*r, f, static_cast<uint64_t>(d));
        return true;
      case FieldType::time: {
        constexpr double kExact = 9007199254740992.0;  // 2^53: whole numbers a JSON number holds exactly
        if (!whole || d < -kExact || d > kExact) return Fail(where, key + " must be whole seconds since 1970");
        SetTime(*r, f, static_cast<int64_t>(d));
        return true;
      }
      case FieldType::text: return Text(kind, *r, f, v, where);
      case FieldType::members: return Members(kind, v, where, r);
    }
    return false;
  }

  bool Text(const Kind& kind, Record& r, const Field& f, const QJsonValue& v, const QString& where) {
    const QString key = QString("\"%1\"").arg(f.key);
    if (!v.isString()) return Fail(where, key + " must be a text");
    const std::u16string text = v.toString().toStdU16String();
    // A record's text ends at its first NUL, and so does the text the
    // library checks: a NUL would cut it short unseen.
    if (text.find(u'\0') != std::u16string::npos) return Fail(where, key + " holds a NUL character");
    uint32_t reason = TRELLIS_REASON_NONE;
    int32_t position = -1;
    const uint32_t rc = Trellis_CheckFieldText(kind.id, f.rule, TRELLIS_CHECK_WRITE, text.c_str(), &reason, &position);
    if (rc != 0) {
      const Reason why = DescribeResult(rc);
      return Fail(where, key + " cannot be checked: " + QString::fromStdString(why.text), why.code);
    }
    if (reason != TRELLIS_REASON_NONE) return Fail(where, key + " " + FieldFault(f, text, reason, position));
    SetText(r, f, text);
    return true;
  }

  bool Members(const Kind& kind, const QJsonValue& v, const QString& where, Record* r) {
    if (!v.isArray()) return Fail(where, "\"members\" must be a list of entry numbers");
    const QJsonArray list = v.toArray();
    if (list.size() > kind.memberCapacity) return Fail(where, QString("more than %1 members").arg(kind.memberCapacity));
    std::vector<uint16_t> members;
    for (const QJsonValue m : list) {
      const double d = m.isDouble() ? m.toDouble() : -1;
      if (d != std::floor(d) || d < 1 || d > 65535) return Fail(where, "\"members\" must be a list of entry numbers");
      const auto number = static_cast<uint16_t>(d);
      if (std::find(members.begin(), members.end(), number) != members.end()) {
        return Fail(where, QString("member %1 is listed twice").arg(number));
      }
      members.push_back(number);
    }
    SetMembers(*r, kind, members);
    return true;
  }

  bool Added(uint32_t rc, const QString& where) {
    if (rc == ABIF_E_LIMIT) return Fail(where, "more entries than the list holds");
    if (rc != 0) {
      const Reason why = DescribeResult(rc);
      return Fail(where, QString("cannot be added: %1").arg(QString::fromStdString(why.text)), why.code);
    }
    return true;
  }

  Reason* m_error;
};

QString RegisteredText(int64_t seconds) {
  if (seconds == 0) return "-";
  return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).toString("yyyy-MM-dd hh:mm:ss 'UTC'");
}

std::string Shown(const Record& r, const Kind& kind, const char* key) {
  return Printable(GetText(r, *FindField(kind, key)));
}

std::string JoinedMembers(const Record& r, const Kind& kind) {
  std::string text;
  for (uint16_t m : GetMembers(r, kind)) text += (text.empty() ? "" : ", ") + std::to_string(m);
  return text;
}

}  // namespace

bool BookFromJson(const std::string& json, unsigned accepted, void* book, JsonBook* info, Reason* error) {
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
  if (doc.isNull()) {
    *error = Reason{
        "not valid JSON at offset " + std::to_string(parseError.offset) + ": " + parseError.errorString().toStdString(),
        std::nullopt};
    return false;
  }
  if (!doc.isObject()) {
    *error = Reason{"the address book must be a JSON object", std::nullopt};
    return false;
  }
  JsonBook ignored;
  CReader reader(error);
  return reader.Root(doc.object(), accepted, book, info != nullptr ? info : &ignored);
}

bool TakeLeftOutTexts(void* book, const JsonBook& info, void* current, void* out) {
  for (const Kind& kind : Kinds()) {
    std::vector<Record> records = RecordsOf(book, kind);
    const auto leftOut = info.textsLeftOut.find(kind.key);
    // Only a server entry keeps the texts of the device's entry of its
    // number: older JSON knew nothing of its further texts.
    if (leftOut != info.textsLeftOut.end() && kind.key == std::string("servers")) {
      const std::vector<Record> known = RecordsOf(current, kind);
      for (const auto& [index, keys] : leftOut->second) {
        if (index >= records.size()) continue;
        Record& r = records[index];
        const auto same = std::find_if(known.begin(), known.end(),
                                       [&](const Record& k) { return NumberOf(k, kind) == NumberOf(r, kind); });
        if (same == known.end()) continue;
        for (const std::string& key : keys) SetText(r, *FindField(kind, key), GetText(*same, *FindField(kind, key)));
      }
    }
    for (const Record& r : records) {
      if (AddRecord(out, kind, r) != 0) return false;
    }
  }
  return true;
}

bool CheckBook(void* book, unsigned lists, void* moreEntries, const std::set<std::string>& fromJson, Reason* error) {
  std::map<std::string, std::set<uint16_t>> numbers;  // list key -> numbers used
  auto where = [&](const Kind& kind, size_t i, uint16_t number) {
    return fromJson.count(kind.key) != 0
               ? std::string(kind.key) + "[" + std::to_string(i) + "]"
               : "the device's " + std::string(kind.key) + " (number " + std::to_string(number) + ")";
  };
  for (const Kind& kind : Kinds()) {
    if (!Accepted(kind, lists) || kind.scalar) continue;
    // What came from elsewhere stands as it is; it is checked only where the
    // JSON's lists meet it (groups of the device naming entries of the JSON).
    const bool checked =
        fromJson.count(kind.key) != 0 || (kind.memberList != nullptr && fromJson.count(kind.memberList) != 0);
    std::map<uint16_t, size_t> first;
    const std::vector<Record> records = RecordsOf(book, kind);
    for (size_t i = 0; i < records.size(); ++i) {
      const uint16_t n = NumberOf(records[i], kind);
      const auto [it, fresh] = first.emplace(n, i);
      if (!fresh && fromJson.count(kind.key) != 0) {
        *error = Reason{where(kind, i, n) + ": number " + std::to_string(n) + " is used twice (also by " +
                            where(kind, it->second, n) + ")",
                        std::nullopt};
        return false;
      }
      numbers[kind.key].insert(n);
    }
    if (moreEntries != nullptr) {
      for (const Record& r : RecordsOf(moreEntries, kind))
        numbers[std::string(kind.key) + "+"].insert(NumberOf(r, kind));
    }
    if (kind.memberCapacity == 0 || !checked) continue;
    const std::set<uint16_t>& entries = numbers[kind.memberList];
    const std::set<uint16_t>& more = numbers[std::string(kind.memberList) + "+"];
    for (size_t i = 0; i < records.size(); ++i) {
      for (uint16_t m : GetMembers(records[i], kind)) {
        if (entries.count(m) == 0 && more.count(m) == 0) {
          *error = Reason{where(kind, i, NumberOf(records[i], kind)) + ": member " + std::to_string(m) +
                              " is no entry of \"" + kind.memberList + "\"",
                          std::nullopt};
          return false;
        }
      }
    }
  }
  return true;
}

std::string BookToJson(void* book, unsigned lists, bool withBase) {
  QJsonObject o;
  for (const Kind& kind : Kinds()) {
    if (Accepted(kind, lists)) o[kind.key] = ListToJson(book, kind);
  }
  if (withBase) {
    QJsonObject base;
    for (const auto& [name, print] : Fingerprints(book))
      base[QString::fromStdString(name)] = QString::fromStdString(print);
    o["base"] = base;
  }
  return QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString();
}

std::string ListsToJson(void* book, const std::set<std::string>& keys) {
  QJsonObject o;
  for (const Kind& kind : Kinds()) {
    if (keys.count(kind.key) != 0) o[kind.key] = ListToJson(book, kind);
  }
  return QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString();
}

std::map<std::string, std::string> Fingerprints(void* book) {
  std::map<std::string, std::string> prints;
  for (const Category& c : DeviceCategories()) {
    QJsonArray lists;
    for (const Kind* kind : c.kinds) lists.append(CanonicalList(book, *kind));
    const QByteArray bytes = QJsonDocument(lists).toJson(QJsonDocument::Compact);
    prints[c.name] = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
  }
  return prints;
}

bool CopyList(void* from, void* to, const std::string& key) {
  const Kind* kind = FindKind(key);
  if (kind == nullptr) return false;
  for (const Record& r : RecordsOf(from, *kind)) {
    if (AddRecord(to, *kind, r) != 0) return false;
  }
  return true;
}

std::vector<std::string> DifferingCategories(void* a, void* b) {
  auto sorted = [](void* book, const Kind& kind) {
    std::vector<Record> records = RecordsOf(book, kind);
    std::sort(records.begin(), records.end(), [&kind](const Record& x, const Record& y) {
      const uint16_t nx = NumberOf(x, kind), ny = NumberOf(y, kind);
      return nx != ny ? nx < ny : x < y;
    });
    return records;
  };
  std::vector<std::string> differing;
  for (const Category& c : DeviceCategories()) {
    const bool same = std::all_of(c.kinds.begin(), c.kinds.end(),
                                  [&](const Kind* kind) { return sorted(a, *kind) == sorted(b, *kind); });
    if (!same) differing.push_back(c.name);
  }
  return differing;
}

void NoneAsEmpty(void* book, const std::set<std::string>& keys) {
  for (const std::string& key : keys) {
    const Kind* kind = FindKind(key);
    if (kind != nullptr && kind->scalar && kind->count(book) == 0) AddRecord(book, *kind, NewRecord(*kind));
  }
}

void PrintBookTable(void* book, std::FILE* out) {
  auto line = [out](const Record& r, const Kind& kind, const std::string& detail) {
    std::fprintf(out, "  %5d  %s  %s\n", NumberOf(r, kind), PadRight(Shown(r, kind, "name"), 32).c_str(),
                 detail.c_str());
  };
  for (const Kind& kind : Kinds()) {
    if (!kind.device) continue;
    const std::vector<Record> records = RecordsOf(book, kind);
    if (kind.scalar) {
      const std::string text = records.empty() ? "(none)" : Printable(GetText(records.front(), kind.fields.front()));
      std::fprintf(out, "%s: %s\n", kind.title, text.c_str());
      continue;
    }
    std::fprintf(out, "%s: %d\n", kind.title, static_cast<int>(records.size()));
    for (const Record& r : records) {
      const std::string key = kind.key;
      if (kind.memberCapacity > 0) {
        line(r, kind, "members: " + JoinedMembers(r, kind));
      } else if (key == "fax") {
        line(r, kind, Shown(r, kind, "phone"));
      } else if (key == "email") {
        line(r, kind, Shown(r, kind, "address"));
      } else {
        line(r, kind,
             Shown(r, kind, "server") + " port " + std::to_string(GetUnsigned(r, *FindField(kind, "port"))) +
                 " (type " + std::to_string(GetUnsigned(r, *FindField(kind, "type"))) + ")");
      }
    }
  }
}

void PrintPcFaxTable(void* book, std::FILE* out) {
  const Kind& entries = *FindKind("pcfax");
  const Kind& groups = *FindKind("pcfax_groups");
  const std::vector<Record> e = RecordsOf(book, entries), g = RecordsOf(book, groups);
  std::fprintf(out, "PC-fax entries: %d\n", static_cast<int>(e.size()));
  if (!e.empty()) {
    std::fprintf(out, "  %5s  %-32s  %-20s  %-24s  %4s  %-23s  %s\n", "No.", "Name", "Phone", "Company", "Mode",
                 "Registered", "Note");
  }
  for (const Record& r : e) {
    std::fprintf(out, "  %5d  %s  %s  %s  %4d  %-23s  %s\n", NumberOf(r, entries),
                 PadRight(Shown(r, entries, "name"), 32).c_str(), PadRight(Shown(r, entries, "phone"), 20).c_str(),
                 PadRight(Shown(r, entries, "company"), 24).c_str(),
                 static_cast<int>(GetUnsigned(r, *FindField(entries, "comm_mode"))),
                 RegisteredText(GetTime(r, *FindField(entries, "registered"))).toStdString().c_str(),
                 Shown(r, entries, "note").c_str());
  }
  std::fprintf(out, "PC-fax groups: %d\n", static_cast<int>(g.size()));
  if (!g.empty()) std::fprintf(out, "  %5s  %-32s  %-23s  %s\n", "No.", "Name", "Registered", "Members");
  for (const Record& r : g) {
    std::fprintf(out, "  %5d  %s  %-23s  %s\n", NumberOf(r, groups), PadRight(Shown(r, groups, "name"), 32).c_str(),
                 RegisteredText(GetTime(r, *FindField(groups, "registered"))).toStdString().c_str(),
                 JoinedMembers(r, groups).c_str());
  }
}

}  // namespace cli
