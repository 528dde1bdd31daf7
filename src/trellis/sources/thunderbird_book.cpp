#include "trellis/sources/thunderbird_book.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <atomic>
#include <unordered_map>

#include "platform/path_info.h"
#include "trellis/sources/vcard_contacts.h"

namespace trellis {

namespace {

constexpr char kDriver[] = "QSQLITE";

// The card properties the reader uses; all SQL is fixed text.
constexpr char kPropertiesQuery[] =
    "SELECT card, name, value FROM properties WHERE name IN "
    "('_vCard', 'DisplayName', 'FirstName', 'LastName', 'PrimaryEmail', 'SecondEmail', 'Company', "
    "'JobTitle', 'Notes', 'FaxNumber') ORDER BY rowid";

struct CCardRows {
  QString uid;
  std::unordered_map<std::u16string, std::u16string> values;

  std::u16string Value(const char16_t* name) const {
    const auto it = values.find(name);
    return it == values.end() ? std::u16string() : it->second;
  }
};

std::u16string Trimmed(const std::u16string& s) { return QString::fromStdU16String(s).trimmed().toStdU16String(); }

void AddText(CPropArray& props, uint32_t tag, std::u16string text) {
  if (!text.empty()) props.push_back(SPropValue::Text(tag, std::move(text)));
}

CPropArray PropsFromColumns(const CCardRows& card) {
  CPropArray props;
  const std::u16string first = Trimmed(card.Value(u"FirstName"));
  const std::u16string last = Trimmed(card.Value(u"LastName"));
  std::u16string name = Trimmed(card.Value(u"DisplayName"));
  if (name.empty()) {
    name = first;
    if (!name.empty() && !last.empty()) name += u' ';
    name += last;
  }
  AddText(props, PR_DISPLAY_NAME, std::move(name));
  AddText(props, PR_GIVEN_NAME, first);
  AddText(props, PR_SURNAME, last);
  AddText(props, PR_COMPANY_NAME, Trimmed(card.Value(u"Company")));
  AddText(props, PR_TITLE, Trimmed(card.Value(u"JobTitle")));
  AddText(props, PR_COMMENT, card.Value(u"Notes"));
  AddText(props, PR_PRIMARY_FAX_NUMBER, Trimmed(card.Value(u"FaxNumber")));
  const std::u16string primary = Trimmed(card.Value(u"PrimaryEmail"));
  const std::u16string second = Trimmed(card.Value(u"SecondEmail"));
  if (!primary.empty()) {
    props.push_back(SPropValue::Text(PR_EMAIL_ADDRESS, primary));
    props.push_back(SPropValue::Text(PR_ADDRTYPE, u"SMTP"));
    if (!second.empty()) {
      props.push_back(SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, {primary, second}));
      props.push_back(SPropValue::TextList(PR_CONTACT_ADDRTYPES, {u"SMTP", u"SMTP"}));
      props.push_back(SPropValue::Long(PR_CONTACT_DEFAULT_ADDRESS_INDEX, 0));
    }
  } else if (!second.empty()) {
    props.push_back(SPropValue::Text(PR_EMAIL_ADDRESS, second));
    props.push_back(SPropValue::Text(PR_ADDRTYPE, u"SMTP"));
  }
  return props;
}

CPropArray PropsOfCard(const CCardRows& card) {
  const auto vcard = card.values.find(u"_vCard");
  if (vcard != card.values.end()) {
    const std::string bytes = QString::fromStdU16String(vcard->second).toStdString();
    const CVCardFile parsed = ParseVCards(bytes, &IsContactProperty);
    if (!parsed.cards.empty()) return ContactPropsFromVCard(parsed.cards.front());
  }
  return PropsFromColumns(card);
}

class CConnection {
 public:
  CConnection() {
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("trellis-abook-%1").arg(counter.fetch_add(1));
  }
  ~CConnection() {
    {
      QSqlDatabase db = QSqlDatabase::database(m_name, false);
      if (db.isOpen()) {
        db.rollback();
        db.close();
      }
    }
    QSqlDatabase::removeDatabase(m_name);
  }
  CConnection(const CConnection&) = delete;
  CConnection& operator=(const CConnection&) = delete;

  bool Open(const std::string& path, bool shareLocks, std::string& error) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), m_name);
    QString options = QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
    if (shareLocks) {
      db.setDatabaseName(QString::fromStdString(path));
    } else {
      // Nobody has the file open: read it as it stands, so that no
      // write-ahead log or shared-memory file is left in the profile.
      options += QStringLiteral(";QSQLITE_OPEN_URI");
      db.setDatabaseName(QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded) +
                         QStringLiteral("?mode=ro&immutable=1"));
    }
    db.setConnectOptions(options);
    if (!db.open()) {
      error = db.lastError().text().toStdString();
      return false;
    }
    // One snapshot for every query, however Thunderbird writes meanwhile.
    if (!db.transaction()) {
      error = db.lastError().text().toStdString();
      return false;
    }
    return true;
  }

  QSqlDatabase Database() const { return QSqlDatabase::database(m_name, false); }

 private:
  QString m_name;
};

bool Exec(QSqlQuery& q, const char* sql, std::string& error) {
  q.setForwardOnly(true);
  if (q.exec(QString::fromLatin1(sql))) return true;
  error = q.lastError().text().toStdString();
  return false;
}

bool ReadOnce(const std::string& path, bool shareLocks, CContactBook& book, CThunderbirdReadResult& result) {
  CConnection connection;
  if (!connection.Open(path, shareLocks, result.strError)) return false;
  const QSqlDatabase db = connection.Database();
  std::string& error = result.strError;

  QSqlQuery q(db);
  if (!Exec(q, "PRAGMA user_version", error)) return false;
  result.nLayout = q.next() ? q.value(0).toInt() : 0;

  bool hasCards = false, hasProperties = false, hasLists = false, hasListCards = false;
  if (!Exec(q, "SELECT name FROM sqlite_master WHERE type = 'table'", error)) return false;
  while (q.next()) {
    const QString table = q.value(0).toString();
    hasCards |= table == QLatin1String("cards");
    hasProperties |= table == QLatin1String("properties");
    hasLists |= table == QLatin1String("lists");
    hasListCards |= table == QLatin1String("list_cards");
  }
  if (!hasProperties) {
    error = "not a Thunderbird address book (no properties table)";
    return false;
  }

  std::vector<CCardRows> cards;
  QHash<QString, size_t> cardIndex;
  auto cardOf = [&](const QString& uid) -> CCardRows& {
    auto it = cardIndex.find(uid);
    if (it == cardIndex.end()) {
      it = cardIndex.insert(uid, cards.size());
      cards.push_back(CCardRows{uid, {}});
    }
    return cards[*it];
  };
  if (hasCards) {
    // The older layout numbers its cards.
    if (!Exec(q, "SELECT uid FROM cards ORDER BY localId, rowid", error)) return false;
    while (q.next()) cardOf(q.value(0).toString());
  }
  if (!Exec(q, kPropertiesQuery, error)) return false;
  while (q.next()) {
    const QString uid = q.value(0).toString();
    if (hasCards && !cardIndex.contains(uid)) continue;  // properties of a deleted card
    CCardRows& card = cardOf(uid);
    card.values.emplace(q.value(1).toString().toStdU16String(), q.value(2).toString().toStdU16String());
  }

  struct CListRow {
    QString uid;
    CPropArray props;
  };
  std::vector<CListRow> lists;
  if (hasLists) {
    if (!Exec(q, hasCards ? "SELECT uid, name, description FROM lists ORDER BY localId, rowid"
                          : "SELECT uid, name, description FROM lists ORDER BY rowid",
              error)) {
      return false;
    }
    while (q.next()) {
      CListRow row{q.value(0).toString(), {}};
      AddText(row.props, PR_DISPLAY_NAME, q.value(1).toString().trimmed().toStdU16String());
      AddText(row.props, PR_COMMENT, q.value(2).toString().toStdU16String());
      lists.push_back(std::move(row));
    }
  }

  for (const CCardRows& card : cards) book.AddIndividual(PropsOfCard(card));
  QHash<QString, uint32_t> listIndex;
  for (CListRow& row : lists) listIndex.insert(row.uid, book.AddList(std::move(row.props)));
  if (hasListCards) {
    if (!Exec(q, "SELECT list, card FROM list_cards ORDER BY rowid", error)) return false;
    while (q.next()) {
      const auto list = listIndex.find(q.value(0).toString());
      const auto card = cardIndex.find(q.value(1).toString());
      if (list != listIndex.end() && card != cardIndex.end()) book.AddMember(*list, static_cast<uint32_t>(*card));
    }
  }
  result.nCards = static_cast<int>(cards.size());
  result.nLists = static_cast<int>(lists.size());
  return true;
}

}  // namespace

bool IsThunderbirdReaderAvailable() { return QSqlDatabase::isDriverAvailable(QString::fromLatin1(kDriver)); }

CThunderbirdReadResult ReadThunderbirdBook(const std::string& path, CContactBook& book) {
  CThunderbirdReadResult result;
  if (!IsThunderbirdReaderAvailable()) {
    result.strError = "Qt's SQLite driver is not installed";
    return result;
  }
  if (platform::GetPathKind(path) != platform::PathKind::file) {
    result.strError = "no address book at " + path;
    return result;
  }
  const bool inUse = platform::GetPathKind(path + "-wal") == platform::PathKind::file;
  if (!inUse) {
    // Read without locks, then make sure nobody rewrote the file meanwhile;
    // if someone did, read again the way Thunderbird's readers do.
    const platform::CFileStamp before = platform::GetFileStamp(path);
    CContactBook snapshot;
    CThunderbirdReadResult attempt;
    attempt.bOk = ReadOnce(path, false, snapshot, attempt);
    if (platform::GetFileStamp(path) == before) {
      if (attempt.bOk) book = std::move(snapshot);
      return attempt;
    }
  }
  CContactBook shared;
  result.bOk = ReadOnce(path, true, shared, result);
  if (result.bOk) book = std::move(shared);
  return result;
}

}  // namespace trellis
