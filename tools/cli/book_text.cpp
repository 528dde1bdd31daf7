#include "book_text.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <type_traits>

#include "file_io.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

// Records are packed: fields are copied, never pointed into.
template <typename R>
QString Text(const R& r, size_t offset, size_t bytes) {
  std::u16string text(bytes / 2, u'\0');
  std::memcpy(text.data(), reinterpret_cast<const char*>(&r) + offset, bytes);
  const size_t end = text.find(u'\0');
  if (end != std::u16string::npos) text.resize(end);
  return QString::fromStdU16String(text);
}
template <typename R>
uint16_t U16(const R& r, size_t offset) {
  uint16_t v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
  return v;
}
template <typename R>
void PutU16(R& r, size_t offset, uint16_t v) {
  std::memcpy(reinterpret_cast<char*>(&r) + offset, &v, sizeof v);
}
#define TEXT(rec, field) Text(rec, offsetof(std::remove_cvref_t<decltype(rec)>, field), sizeof((rec).field))
#define NUMBER(rec, field) U16(rec, offsetof(std::remove_cvref_t<decltype(rec)>, field))

template <typename R>
R Zeroed() {
  R r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  return r;
}

template <typename R>
QJsonArray MembersOf(const R& r, int capacity) {
  QJsonArray members;
  const int count = NUMBER(r, wMemberCount);
  for (int i = 0; i < count && i < capacity; ++i) members.append(U16(r, offsetof(R, awMember) + 2 * size_t(i)));
  return members;
}

QString Joined(const QJsonArray& numbers) {
  QStringList parts;
  for (const QJsonValue& v : numbers) parts << QString::number(v.toInt());
  return parts.join(", ");
}

template <typename R, typename Fn>
void ForEach(void* book, uint32_t (*count)(void*), uint32_t (*getAt)(void*, int32_t, R*), Fn fn) {
  const uint32_t n = count(book);
  for (uint32_t i = 0; i < n; ++i) {
    R r;
    if (getAt(book, static_cast<int32_t>(i), &r) == 0) fn(r);
  }
}

QJsonObject ToJson(void* book) {
  QJsonObject o;
  QJsonArray fax, faxGroups, email, emailGroups, servers;
  ForEach<CAbifFaxData>(book, ABIFData_GetCount_Fax, ABIFData_GetAt_Fax, [&](const CAbifFaxData& r) {
    fax.append(
        QJsonObject{{"number", NUMBER(r, wNumber)}, {"name", TEXT(r, szName)}, {"phone", TEXT(r, szPhoneNumber)}});
  });
  ForEach<CAbifFaxGroupData>(
      book, ABIFData_GetCount_FaxGroup, ABIFData_GetAt_FaxGroup, [&](const CAbifFaxGroupData& r) {
        faxGroups.append(
            QJsonObject{{"number", NUMBER(r, wNumber)}, {"name", TEXT(r, szName)}, {"members", MembersOf(r, 200)}});
      });
  ForEach<CAbifEMailData>(book, ABIFData_GetCount_EMail, ABIFData_GetAt_EMail, [&](const CAbifEMailData& r) {
    email.append(
        QJsonObject{{"number", NUMBER(r, wNumber)}, {"name", TEXT(r, szName)}, {"address", TEXT(r, szEMailAddress)}});
  });
  ForEach<CAbifEMailGroupData>(
      book, ABIFData_GetCount_EMailGroup, ABIFData_GetAt_EMailGroup, [&](const CAbifEMailGroupData& r) {
        emailGroups.append(
            QJsonObject{{"number", NUMBER(r, wNumber)}, {"name", TEXT(r, szName)}, {"members", MembersOf(r, 10)}});
      });
  ForEach<CAbifServerAddressData>(
      book, ABIFData_GetCount_ServerAddress, ABIFData_GetAt_ServerAddress, [&](const CAbifServerAddressData& r) {
        uint8_t type;
        std::memcpy(&type, reinterpret_cast<const char*>(&r) + offsetof(CAbifServerAddressData, byServerType), 1);
        servers.append(QJsonObject{{"number", NUMBER(r, wNumber)},
                                   {"type", type},
                                   {"name", TEXT(r, szName)},
                                   {"server", TEXT(r, szServerName)},
                                   {"port", NUMBER(r, wPortNumber)}});
      });
  o["fax"] = fax;
  o["fax_groups"] = faxGroups;
  o["email"] = email;
  o["email_groups"] = emailGroups;
  o["servers"] = servers;
  CAbifEMailSubjectData subject;
  o["subject"] =
      ABIFData_GetAt_EMailSubject(book, 0, &subject) == 0 ? QJsonValue(TEXT(subject, szSubject)) : QJsonValue();
  CAbifEMailBodyData body;
  o["body"] = ABIFData_GetAt_EMailBody(book, 0, &body) == 0 ? QJsonValue(TEXT(body, szBody)) : QJsonValue();
  return o;
}

// ---- reading JSON --------------------------------------------------------------

class CReader {
 public:
  explicit CReader(std::string* error) : m_error(error) {}

  bool Fail(const QString& where, const QString& what) {
    *m_error = (where + ": " + what).toStdString();
    return false;
  }

  bool Number(const QJsonObject& o, const char* key, const QString& where, uint16_t* out, int low = 1) {
    const QJsonValue v = o.value(key);
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d != static_cast<int>(d) || d < low || d > 65535)
      return Fail(where, QString("\"%1\" must be a whole number from %2 to 65535").arg(key).arg(low));
    *out = static_cast<uint16_t>(d);
    return true;
  }

  template <typename R>
  bool PutText(R& r, size_t offset, size_t bytes, const QJsonObject& o, const char* key, const QString& where) {
    const QJsonValue v = o.value(key);
    if (!v.isString() && !v.isUndefined()) return Fail(where, QString("\"%1\" must be a text").arg(key));
    const std::u16string text = v.toString().toStdU16String();
    if (text.size() >= bytes / 2) {
      return Fail(where, QString("\"%1\" is longer than %2 characters").arg(key).arg(bytes / 2 - 1));
    }
    std::memcpy(reinterpret_cast<char*>(&r) + offset, text.data(), text.size() * 2);
    return true;
  }

  template <typename R>
  bool Members(R& r, const QJsonObject& o, int capacity, const QString& where) {
    const QJsonArray members = o.value("members").toArray();
    if (members.size() > capacity) return Fail(where, QString("more than %1 members").arg(capacity));
    for (qsizetype i = 0; i < members.size(); ++i) {
      const double d = members[i].toDouble(-1);
      if (d != static_cast<int>(d) || d < 1 || d > 65535) return Fail(where, "members must be entry numbers");
      PutU16(r, offsetof(R, awMember) + 2 * size_t(i), static_cast<uint16_t>(d));
    }
    PutU16(r, offsetof(R, wMemberCount), static_cast<uint16_t>(members.size()));
    return true;
  }

  bool List(const QJsonObject& root, const char* key, QJsonArray* out) {
    const QJsonValue v = root.value(key);
    if (v.isUndefined() || v.isNull()) return true;
    if (!v.isArray()) return Fail(key, "must be a list");
    *out = v.toArray();
    for (const QJsonValue& item : *out) {
      if (!item.isObject()) return Fail(key, "every entry must be an object");
    }
    return true;
  }

 private:
  std::string* m_error;
};

#define PUT_TEXT(rec, field, obj, key, where) \
  reader.PutText(rec, offsetof(std::remove_cvref_t<decltype(rec)>, field), sizeof((rec).field), obj, key, where)

bool Added(uint32_t rc, CReader& reader, const QString& where) {
  if (rc == ABIF_E_LIMIT) return reader.Fail(where, "more entries than the list holds");
  if (rc != 0) return reader.Fail(where, QString("cannot be added (0x%1)").arg(rc, 0, 16));
  return true;
}

// Reads the JSON list `key` into records of one kind: each entry's number,
// then what `fill` takes from the entry, then the add to the book.
template <typename Record, typename Fill>
bool ReadRecords(CReader& reader, const QJsonObject& root, const char* key, void* book,
                 uint32_t (*add)(void*, int32_t, const Record*), Fill fill) {
  QJsonArray list;
  if (!reader.List(root, key, &list)) return false;
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonObject o = list[i].toObject();
    const QString where = QString("%1[%2]").arg(QLatin1String(key)).arg(i);
    auto r = Zeroed<Record>();
    uint16_t n;
    if (!reader.Number(o, "number", where, &n)) return false;
    PutU16(r, offsetof(Record, wNumber), n);
    if (!fill(r, o, where)) return false;
    if (!Added(add(book, 1, &r), reader, where)) return false;
  }
  return true;
}

}  // namespace

void PrintBookTable(void* book) {
  const QJsonObject o = ToJson(book);
  auto line = [](const QJsonObject& r, const QString& detail) {
    std::printf("  %5d  %-32s  %s\n", r["number"].toInt(), r["name"].toString().toStdString().c_str(),
                detail.toStdString().c_str());
  };
  std::printf("Fax entries: %d\n", int(o["fax"].toArray().size()));
  for (const QJsonValue& v : o["fax"].toArray()) line(v.toObject(), v["phone"].toString());
  std::printf("Fax groups: %d\n", int(o["fax_groups"].toArray().size()));
  for (const QJsonValue& v : o["fax_groups"].toArray())
    line(v.toObject(), "members: " + Joined(v["members"].toArray()));
  std::printf("E-mail entries: %d\n", int(o["email"].toArray().size()));
  for (const QJsonValue& v : o["email"].toArray()) line(v.toObject(), v["address"].toString());
  std::printf("E-mail groups: %d\n", int(o["email_groups"].toArray().size()));
  for (const QJsonValue& v : o["email_groups"].toArray()) {
    line(v.toObject(), "members: " + Joined(v["members"].toArray()));
  }
  std::printf("Server addresses: %d\n", int(o["servers"].toArray().size()));
  for (const QJsonValue& v : o["servers"].toArray()) {
    line(v.toObject(),
         QString("%1 port %2 (type %3)").arg(v["server"].toString()).arg(v["port"].toInt()).arg(v["type"].toInt()));
  }
  std::printf("E-mail subject: %s\n", o["subject"].isNull() ? "(none)" : o["subject"].toString().toStdString().c_str());
  std::printf("E-mail body: %s\n", o["body"].isNull() ? "(none)" : o["body"].toString().toStdString().c_str());
}

std::string BookToJson(void* book) { return QJsonDocument(ToJson(book)).toJson(QJsonDocument::Indented).toStdString(); }

bool BookFromJson(const std::string& json, void* book, void* current, std::string* error) {
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
  if (doc.isNull()) {
    *error =
        "not valid JSON at offset " + std::to_string(parseError.offset) + ": " + parseError.errorString().toStdString();
    return false;
  }
  if (!doc.isObject()) {
    *error = "the address book must be a JSON object";
    return false;
  }
  const QJsonObject root = doc.object();
  CReader reader(error);
  QJsonArray list;

  const bool simpleLists =
      ReadRecords(reader, root, "fax", book, &ABIFData_Add_Fax,
                  [&](CAbifFaxData& r, const QJsonObject& o, const QString& where) {
                    return PUT_TEXT(r, szName, o, "name", where) && PUT_TEXT(r, szPhoneNumber, o, "phone", where);
                  }) &&
      ReadRecords(reader, root, "fax_groups", book, &ABIFData_Add_FaxGroup,
                  [&](CAbifFaxGroupData& r, const QJsonObject& o, const QString& where) {
                    return PUT_TEXT(r, szName, o, "name", where) && reader.Members(r, o, 200, where);
                  }) &&
      ReadRecords(reader, root, "email", book, &ABIFData_Add_EMail,
                  [&](CAbifEMailData& r, const QJsonObject& o, const QString& where) {
                    return PUT_TEXT(r, szName, o, "name", where) && PUT_TEXT(r, szEMailAddress, o, "address", where);
                  }) &&
      ReadRecords(reader, root, "email_groups", book, &ABIFData_Add_EMailGroup,
                  [&](CAbifEMailGroupData& r, const QJsonObject& o, const QString& where) {
                    return PUT_TEXT(r, szName, o, "name", where) && reader.Members(r, o, 10, where);
                  });
  if (!simpleLists) return false;
  list = {};
  if (!reader.List(root, "servers", &list)) return false;
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonObject o = list[i].toObject();
    const QString where = QString("servers[%1]").arg(i);
    auto r = Zeroed<CAbifServerAddressData>();
    uint16_t n, type, port;
    if (!reader.Number(o, "number", where, &n) || !reader.Number(o, "type", where, &type, 0) ||
        !reader.Number(o, "port", where, &port, 0)) {
      return false;
    }
    if (type > 255) return reader.Fail(where, "\"type\" must be from 0 to 255");
    // The texts the JSON does not show stay as the device has them.
    if (current != nullptr) {
      const uint32_t count = ABIFData_GetCount_ServerAddress(current);
      for (uint32_t k = 0; k < count; ++k) {
        CAbifServerAddressData known;
        if (ABIFData_GetAt_ServerAddress(current, static_cast<int32_t>(k), &known) == 0 &&
            NUMBER(known, wNumber) == n) {
          std::memcpy(&r, &known, sizeof r);
          break;
        }
      }
    }
    PutU16(r, offsetof(CAbifServerAddressData, wNumber), n);
    PutU16(r, offsetof(CAbifServerAddressData, wPortNumber), port);
    const uint8_t type8 = static_cast<uint8_t>(type);
    std::memcpy(reinterpret_cast<char*>(&r) + offsetof(CAbifServerAddressData, byServerType), &type8, 1);
    std::memset(reinterpret_cast<char*>(&r) + offsetof(CAbifServerAddressData, szName), 0, sizeof r.szName);
    std::memset(reinterpret_cast<char*>(&r) + offsetof(CAbifServerAddressData, szServerName), 0, sizeof r.szServerName);
    if (!PUT_TEXT(r, szName, o, "name", where) || !PUT_TEXT(r, szServerName, o, "server", where)) return false;
    if (!Added(ABIFData_Add_ServerAddress(book, 1, &r), reader, where)) return false;
  }
  const QJsonValue subject = root.value("subject");
  if (subject.isString()) {
    auto r = Zeroed<CAbifEMailSubjectData>();
    if (!PUT_TEXT(r, szSubject, root, "subject", "subject")) return false;
    ABIFData_Add_EMailSubject(book, 1, &r);
  } else if (!subject.isNull() && !subject.isUndefined()) {
    return reader.Fail("subject", "must be a text or null");
  }
  const QJsonValue body = root.value("body");
  if (body.isString()) {
    auto r = Zeroed<CAbifEMailBodyData>();
    if (!PUT_TEXT(r, szBody, root, "body", "body")) return false;
    ABIFData_Add_EMailBody(book, 1, &r);
  } else if (!body.isNull() && !body.isUndefined()) {
    return reader.Fail("body", "must be a text or null");
  }
  return true;
}

// ---- the PC-fax lists ------------------------------------------------------------

namespace {

template <typename R, typename T>
T Field(const R& r, size_t offset) {
  T v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
  return v;
}
template <typename R, typename T>
void PutField(R& r, size_t offset, T v) {
  std::memcpy(reinterpret_cast<char*>(&r) + offset, &v, sizeof v);
}

QJsonObject PcFaxObject(void* book) {
  QJsonArray entries, groups;
  ForEach<CAbifMyFaxData>(book, ABIFData_GetCount_MyFax, ABIFData_GetAt_MyFax, [&](const CAbifMyFaxData& r) {
    entries.append(QJsonObject{
        {"number", NUMBER(r, wNumber)},
        {"name", TEXT(r, szName)},
        {"phone", TEXT(r, szPhoneNumber)},
        {"company", TEXT(r, szCompanyName)},
        {"note", TEXT(r, szNote)},
        {"comm_mode", int(Field<CAbifMyFaxData, uint8_t>(r, offsetof(CAbifMyFaxData, byCommMode)))},
        {"registered", qint64(Field<CAbifMyFaxData, int64_t>(r, offsetof(CAbifMyFaxData, tRegistered)))},
        {"optional", TEXT(r, szOptional)}});
  });
  ForEach<CAbifMyFaxGroupData>(
      book, ABIFData_GetCount_MyFaxGroup, ABIFData_GetAt_MyFaxGroup, [&](const CAbifMyFaxGroupData& r) {
        groups.append(QJsonObject{
            {"number", NUMBER(r, wNumber)},
            {"name", TEXT(r, szName)},
            {"members", MembersOf(r, 30)},
            {"registered", qint64(Field<CAbifMyFaxGroupData, int64_t>(r, offsetof(CAbifMyFaxGroupData, tRegistered)))}});
      });
  return QJsonObject{{"pcfax", entries}, {"pcfax_groups", groups}};
}

QString RegisteredText(const QJsonValue& v) {
  const qint64 seconds = v.toInteger();
  if (seconds == 0) return "-";
  return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).toString("yyyy-MM-dd hh:mm:ss 'UTC'");
}

// A registration time from JSON: whole seconds; missing means now.
bool Registered(CReader& reader, const QJsonObject& o, const QString& where, int64_t* out) {
  const QJsonValue v = o.value("registered");
  if (v.isUndefined() || v.isNull()) {
    *out = static_cast<int64_t>(std::time(nullptr));
    return true;
  }
  const double d = v.toDouble();
  constexpr double kExact = 9007199254740992.0;  // 2^53: whole numbers a JSON number holds exactly
  if (!v.isDouble() || d != static_cast<double>(static_cast<int64_t>(d)) || d < -kExact || d > kExact) {
    return reader.Fail(where, "\"registered\" must be whole seconds since 1970");
  }
  *out = static_cast<int64_t>(d);
  return true;
}

bool ParseObject(const std::string& json, QJsonObject* root, std::string* error) {
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
  if (doc.isNull()) {
    *error =
        "not valid JSON at offset " + std::to_string(parseError.offset) + ": " + parseError.errorString().toStdString();
    return false;
  }
  if (!doc.isObject()) {
    *error = "the address book must be a JSON object";
    return false;
  }
  *root = doc.object();
  return true;
}

}  // namespace

void PrintPcFaxTable(void* book) {
  const QJsonObject o = PcFaxObject(book);
  const QJsonArray entries = o["pcfax"].toArray(), groups = o["pcfax_groups"].toArray();
  std::printf("PC-fax entries: %d\n", int(entries.size()));
  if (!entries.isEmpty()) {
    std::printf("  %5s  %-32s  %-20s  %-24s  %4s  %-23s  %s\n", "No.", "Name", "Phone", "Company", "Mode",
                "Registered", "Note");
  }
  for (const QJsonValue& v : entries) {
    std::printf("  %5d  %-32s  %-20s  %-24s  %4d  %-23s  %s\n", v["number"].toInt(),
                v["name"].toString().toStdString().c_str(), v["phone"].toString().toStdString().c_str(),
                v["company"].toString().toStdString().c_str(), v["comm_mode"].toInt(),
                RegisteredText(v["registered"]).toStdString().c_str(), v["note"].toString().toStdString().c_str());
  }
  std::printf("PC-fax groups: %d\n", int(groups.size()));
  if (!groups.isEmpty()) std::printf("  %5s  %-32s  %-23s  %s\n", "No.", "Name", "Registered", "Members");
  for (const QJsonValue& v : groups) {
    std::printf("  %5d  %-32s  %-23s  %s\n", v["number"].toInt(), v["name"].toString().toStdString().c_str(),
                RegisteredText(v["registered"]).toStdString().c_str(),
                Joined(v["members"].toArray()).toStdString().c_str());
  }
}

std::string PcFaxToJson(void* book) {
  return QJsonDocument(PcFaxObject(book)).toJson(QJsonDocument::Indented).toStdString();
}

bool PcFaxFromJson(const std::string& json, void* book, std::string* error) {
  QJsonObject root;
  if (!ParseObject(json, &root, error)) return false;
  CReader reader(error);
  QJsonArray list;
  if (!reader.List(root, "pcfax", &list)) return false;
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonObject o = list[i].toObject();
    const QString where = QString("pcfax[%1]").arg(i);
    auto r = Zeroed<CAbifMyFaxData>();
    uint16_t n, mode = 0;
    int64_t registered;
    if (!reader.Number(o, "number", where, &n)) return false;
    if (o.contains("comm_mode")) {
      if (!reader.Number(o, "comm_mode", where, &mode, 0)) return false;
      if (mode > 255) return reader.Fail(where, "\"comm_mode\" must be from 0 to 255");
    }
    if (!Registered(reader, o, where, &registered)) return false;
    PutU16(r, offsetof(CAbifMyFaxData, wNumber), n);
    PutField(r, offsetof(CAbifMyFaxData, byCommMode), static_cast<uint8_t>(mode));
    PutField(r, offsetof(CAbifMyFaxData, tRegistered), registered);
    if (!PUT_TEXT(r, szName, o, "name", where) || !PUT_TEXT(r, szPhoneNumber, o, "phone", where) ||
        !PUT_TEXT(r, szCompanyName, o, "company", where) || !PUT_TEXT(r, szNote, o, "note", where) ||
        !PUT_TEXT(r, szOptional, o, "optional", where)) {
      return false;
    }
    if (!Added(ABIFData_Add_MyFax(book, 1, &r), reader, where)) return false;
  }
  list = {};
  if (!reader.List(root, "pcfax_groups", &list)) return false;
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonObject o = list[i].toObject();
    const QString where = QString("pcfax_groups[%1]").arg(i);
    auto r = Zeroed<CAbifMyFaxGroupData>();
    uint16_t n;
    int64_t registered;
    if (!reader.Number(o, "number", where, &n) || !Registered(reader, o, where, &registered)) return false;
    PutU16(r, offsetof(CAbifMyFaxGroupData, wNumber), n);
    PutField(r, offsetof(CAbifMyFaxGroupData, tRegistered), registered);
    if (!PUT_TEXT(r, szName, o, "name", where) || !reader.Members(r, o, 30, where)) return false;
    if (!Added(ABIFData_Add_MyFaxGroup(book, 1, &r), reader, where)) return false;
  }
  return true;
}

}  // namespace cli
