#include "trellis/sources/thunderbird_book.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <atomic>

#include "platform/path_info.h"
#include "trellis/sources/thunderbird_rows.h"

namespace trellis {

namespace {

constexpr char kDriver[] = "QSQLITE";

// The card properties the reader uses; all SQL is fixed text.
constexpr char kPropertiesQuery[] =
    "SELECT card, name, value FROM properties WHERE name IN "
    "('_vCard', 'DisplayName', 'FirstName', 'LastName', 'PrimaryEmail', 'SecondEmail', 'Company', "
    "'JobTitle', 'Notes', 'FaxNumber') ORDER BY rowid";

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

  CThunderbirdRows rows(hasCards);
  if (hasCards) {
    // The older layout numbers its cards.
    if (!Exec(q, "SELECT uid FROM cards ORDER BY localId, rowid", error)) return false;
    while (q.next()) rows.AddCard(q.value(0).toString());
  }
  if (!Exec(q, kPropertiesQuery, error)) return false;
  while (q.next()) rows.AddProperty(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
  if (hasLists) {
    if (!Exec(q,
              hasCards ? "SELECT uid, name, description FROM lists ORDER BY localId, rowid"
                       : "SELECT uid, name, description FROM lists ORDER BY rowid",
              error)) {
      return false;
    }
    while (q.next()) rows.AddList(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
  }
  if (hasListCards) {
    if (!Exec(q, "SELECT list, card FROM list_cards ORDER BY rowid", error)) return false;
    while (q.next()) rows.AddListMember(q.value(0).toString(), q.value(1).toString());
  }
  rows.Build(book);
  result.nCards = rows.CardCount();
  result.nLists = rows.ListCount();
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
