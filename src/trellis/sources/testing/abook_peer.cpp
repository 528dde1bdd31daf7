// The other process of the address book tests: it creates and holds a
// SQLite address book open in write-ahead-log mode, as a running Thunderbird
// does, and writes to it on command while the tests read it.
//
// Commands, one per line on standard input; each is answered with one line
// ("ok", or "error <text>"):
//   open <path>       open or create the database, WAL mode, no automatic
//                     checkpoint, so that what is written stays in the log
//   sql <statement>   run one statement
//   cards <first> <n> add cards first..first+n-1 to the current layout
//                     ("properties" only), one transaction each, printing
//                     "writing" before the first
//   quit
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

bool Run(QSqlDatabase& db, const QString& sql, std::string& error) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  error = q.lastError().text().toStdString();
  return false;
}

bool AddCard(QSqlDatabase& db, int n, std::string& error) {
  if (!db.transaction()) {
    error = db.lastError().text().toStdString();
    return false;
  }
  const QString uid = QStringLiteral("peer-%1").arg(n);
  const bool ok =
      Run(db,
          QStringLiteral("INSERT INTO properties (card, name, value) VALUES ('%1', 'DisplayName', 'Peer %2')")
              .arg(uid)
              .arg(n),
          error) &&
      Run(db,
          QStringLiteral(
              "INSERT INTO properties (card, name, value) VALUES ('%1', 'PrimaryEmail', 'peer%2@example.com')")
              .arg(uid)
              .arg(n),
          error);
  if (!ok) {
    db.rollback();
    return false;
  }
  if (!db.commit()) {
    error = db.lastError().text().toStdString();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer"));
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string error;
    bool ok = true;
    if (line.rfind("open ", 0) == 0) {
      db.setDatabaseName(QString::fromStdString(line.substr(5)));
      ok = db.open();
      if (!ok) error = db.lastError().text().toStdString();
      ok = ok && Run(db, QStringLiteral("PRAGMA journal_mode=WAL"), error) &&
           Run(db, QStringLiteral("PRAGMA wal_autocheckpoint=0"), error);
    } else if (line.rfind("sql ", 0) == 0) {
      ok = Run(db, QString::fromStdString(line.substr(4)), error);
    } else if (line.rfind("cards ", 0) == 0) {
      int first = 0, count = 0;
      if (std::sscanf(line.c_str() + 6, "%d %d", &first, &count) != 2) {
        ok = false;
        error = "cards <first> <n>";
      } else {
        std::cout << "writing" << std::endl;
        for (int i = 0; i < count && ok; ++i) ok = AddCard(db, first + i, error);
      }
    } else if (line == "quit") {
      std::cout << "ok" << std::endl;
      break;
    } else {
      ok = false;
      error = "unknown command";
    }
    std::cout << (ok ? std::string("ok") : "error " + error) << std::endl;
  }
  db.close();
  return 0;
}
