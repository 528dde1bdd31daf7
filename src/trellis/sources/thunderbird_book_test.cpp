// Thunderbird's address book: both layouts, read while another process has
// it open and writes to it, without changing the file or its log.
#include "trellis/sources/thunderbird_book.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <filesystem>

#include "platform/path_info.h"
#include "testing/modal_driver.h"
#include "trellis/sources/sources_test_support.h"

namespace trellis {
namespace {

using testing::U8;
using Lines = std::vector<std::string>;

// The other process: holds the book open in WAL mode and writes on command.
class CAbookPeer {
 public:
  explicit CAbookPeer(const std::string& path) {
    testing::TestApplication();
    m_process.start(QStringLiteral(TRELLIS_ABOOK_PEER), {});
    EXPECT_TRUE(m_process.waitForStarted(10000));
    EXPECT_EQ(Command("open " + path), "ok");
  }
  ~CAbookPeer() { Quit(); }
  CAbookPeer(const CAbookPeer&) = delete;
  CAbookPeer& operator=(const CAbookPeer&) = delete;

  void Send(const std::string& line) {
    m_process.write((line + "\n").c_str());
    m_process.waitForBytesWritten(10000);
  }
  std::string ReadLine() {
    while (!m_process.canReadLine()) {
      if (!m_process.waitForReadyRead(30000)) return "<no answer>";
    }
    return m_process.readLine().trimmed().toStdString();
  }
  std::string Command(const std::string& line) {
    Send(line);
    return ReadLine();
  }
  void Sql(const std::vector<std::string>& statements) {
    for (const std::string& s : statements) ASSERT_EQ(Command("sql " + s), "ok") << s;
  }
  // Closing is what makes SQLite fold the log into the file and remove it.
  void Quit() {
    if (m_process.state() == QProcess::NotRunning) return;
    Send("quit");
    if (!m_process.waitForFinished(10000)) m_process.kill();
  }

 private:
  QProcess m_process;
};

// A text as an SQL expression, its line breaks as char(13) || char(10).
std::string SqlText(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\n') out += "' || char(13) || char(10) || '";
    else if (c == '\'') out += "''";
    else out += c;
  }
  return out + "'";
}

// The older layout: cards numbered by localId (user_version 1).
std::vector<std::string> OlderLayout() {
  return {
      "PRAGMA user_version = 1",
      "CREATE TABLE cards (uid TEXT PRIMARY KEY, localId INTEGER)",
      "CREATE TABLE properties (card TEXT, name TEXT, value TEXT)",
      "CREATE TABLE lists (uid TEXT PRIMARY KEY, localId INTEGER, name TEXT, nickName TEXT, description TEXT)",
      "CREATE TABLE list_cards (list TEXT, card TEXT, PRIMARY KEY(list, card))",
      "INSERT INTO cards (uid, localId) VALUES ('c1', 2), ('c2', 1), ('c3', 3)",
      "INSERT INTO properties (card, name, value) VALUES ('c1', 'DisplayName', 'Anna Berg'), "
      "('c1', 'PrimaryEmail', 'anna@x.example'), ('c1', 'SecondEmail', 'anna@home.example'), "
      "('c1', 'FaxNumber', '5550100'), ('c1', 'Company', 'Acme'), ('c1', 'Notes', 'Night line'), "
      "('c2', 'FirstName', 'Bert'), ('c2', 'LastName', 'Cole'), ('c2', 'PrimaryEmail', 'bert@x.example'), "
      "('c3', 'DisplayName', 'Cleo'), ('c3', 'FaxNumber', '5550102'), ('gone', 'DisplayName', 'Deleted card')",
      "INSERT INTO lists (uid, localId, name, nickName, description) VALUES ('l1', 1, 'Team', 'team', 'The team')",
      "INSERT INTO list_cards (list, card) VALUES ('l1', 'c1'), ('l1', 'c2')",
  };
}

// The current layout: a card is its rows of properties (user_version 4);
// a card with a _vCard is read from it.
std::vector<std::string> CurrentLayout() {
  const std::string vcard =
      "BEGIN:VCARD\nVERSION:4.0\nFN:Anna Berg\nN:Berg;Anna;;;\nEMAIL;PREF=1:anna@x.example\n"
      "EMAIL:anna@home.example\nTEL;TYPE=work,fax:5550100\nORG:Acme\nNOTE:Night line\nEND:VCARD\n";
  return {
      "PRAGMA user_version = 4",
      "CREATE TABLE properties (card TEXT, name TEXT, value TEXT)",
      "CREATE TABLE lists (uid TEXT PRIMARY KEY, name TEXT, nickName TEXT, description TEXT)",
      "CREATE TABLE list_cards (list TEXT, card TEXT, PRIMARY KEY(list, card))",
      "CREATE INDEX properties_card ON properties(card)",
      "INSERT INTO properties (card, name, value) VALUES ('c2', 'FirstName', 'Bert'), ('c2', 'LastName', 'Cole'), "
      "('c2', 'PrimaryEmail', 'bert@x.example'), ('c2', 'PopularityIndex', '3')",
      "INSERT INTO properties (card, name, value) VALUES ('c1', '_vCard', " + SqlText(vcard) +
          "), ('c1', 'DisplayName', 'Flat Name'), ('c1', 'PrimaryEmail', 'flat@x.example')",
      "INSERT INTO properties (card, name, value) VALUES ('c3', 'DisplayName', 'Cleo'), ('c3', 'FaxNumber', '5550102')",
      "INSERT INTO lists (uid, name, nickName, description) VALUES ('l1', 'Team', 'team', 'The team')",
      "INSERT INTO list_cards (list, card) VALUES ('l1', 'c1'), ('l1', 'c2')",
  };
}

std::string Text(const CPropArray& props, uint32_t tag) {
  const std::u16string* t = FindText(props, tag);
  return t ? U8(*t) : "";
}

// Each entry as "name|mail|fax|company|note", lists as "list name: members".
Lines Describe(const CContactBook& book) {
  Lines out;
  for (uint32_t i = 0; i < book.Count(); ++i) {
    const CContactEntry& e = book.Entry(i);
    if (e.nObjectType == MAPI_DISTLIST) {
      std::string line = "list " + U8(book.DisplayName(i)) + ":";
      for (uint32_t m : e.members) line += " " + U8(book.DisplayName(m));
      out.push_back(line);
      continue;
    }
    std::string mails = Text(e.props, PR_EMAIL_ADDRESS);
    if (const auto* list = FindTextList(e.props, PR_CONTACT_EMAIL_ADDRESSES)) {
      mails.clear();
      for (const auto& a : *list) mails += (mails.empty() ? "" : ",") + U8(a);
    }
    const std::string fax = Text(e.props, PR_PRIMARY_FAX_NUMBER) + Text(e.props, PR_BUSINESS_FAX_NUMBER);
    out.push_back(U8(book.DisplayName(i)) + "|" + mails + "|" + fax + "|" + Text(e.props, PR_COMPANY_NAME) + "|" +
                  Text(e.props, PR_COMMENT));
  }
  return out;
}

QByteArray Digest(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return "missing";
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

struct LayoutCase {
  const char* what;
  std::vector<std::string> sql;
  int layout;
  Lines entries;
};

std::vector<LayoutCase> Layouts() {
  return {
      {"older layout",
       OlderLayout(),
       1,
       {"Bert Cole|bert@x.example|||", "Anna Berg|anna@x.example,anna@home.example|5550100|Acme|Night line",
        "Cleo||5550102||", "list Team: Anna Berg Bert Cole"}},
      {"current layout",
       CurrentLayout(),
       4,
       {"Bert Cole|bert@x.example|||", "Anna Berg|anna@x.example,anna@home.example|5550100|Acme|Night line",
        "Cleo||5550102||", "list Team: Anna Berg Bert Cole"}},
  };
}

TEST(ThunderbirdBookTest, BothLayoutsAreReadWhileThunderbirdHoldsTheBookWithoutChangingIt) {
  testing::CSourcesFolder folder;
  for (const LayoutCase& c : Layouts()) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File(std::string("abook-") + std::to_string(c.layout) + ".sqlite");
    CAbookPeer peer(path);
    peer.Sql(c.sql);
    // What the peer wrote is still only in its write-ahead log.
    ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
    const QByteArray file = Digest(path), wal = Digest(path + "-wal");
    const platform::CFileStamp fileStamp = platform::GetFileStamp(path),
                               walStamp = platform::GetFileStamp(path + "-wal");

    CContactBook book;
    const CThunderbirdReadResult r = ReadThunderbirdBook(path, book);
    ASSERT_TRUE(r.bOk) << r.strError;
    EXPECT_EQ(r.nLayout, c.layout);
    EXPECT_EQ(Describe(book), c.entries);

    EXPECT_EQ(Digest(path), file);
    EXPECT_EQ(Digest(path + "-wal"), wal);
    EXPECT_TRUE(platform::GetFileStamp(path) == fileStamp);
    EXPECT_TRUE(platform::GetFileStamp(path + "-wal") == walStamp);
    // The peer goes on writing after the read.
    EXPECT_EQ(peer.Command("cards 1 1"), "writing");
    EXPECT_EQ(peer.ReadLine(), "ok");
  }
}

TEST(ThunderbirdBookTest, EveryReadIsWholeWhileAnotherProcessWrites) {
  testing::CSourcesFolder folder;
  const std::string path = folder.File("abook.sqlite");
  CAbookPeer peer(path);
  peer.Sql(CurrentLayout());
  constexpr int kCards = 500;
  ASSERT_EQ(peer.Command("cards 1 " + std::to_string(kCards)), "writing");
  int reads = 0;
  size_t last = 0;
  bool done = false;
  while (!done) {
    CContactBook book;
    const CThunderbirdReadResult r = ReadThunderbirdBook(path, book);
    ASSERT_TRUE(r.bOk) << r.strError;
    ++reads;
    // Each card is written with its address in one transaction: a read
    // sees cards whole or not at all, and never fewer than before.
    size_t cards = 0;
    for (uint32_t i = 0; i < book.Count(); ++i) {
      if (book.Entry(i).nObjectType != MAPI_MAILUSER) continue;
      ++cards;
      if (U8(book.DisplayName(i)).rfind("Peer ", 0) == 0) {
        EXPECT_FALSE(book.EMailAddress(i).empty()) << U8(book.DisplayName(i));
      }
    }
    EXPECT_GE(cards, last);
    last = cards;
    done = cards == kCards + 3;
  }
  EXPECT_EQ(peer.ReadLine(), "ok");
  EXPECT_GE(reads, 2);
  std::printf("%d reads while the other process wrote %d cards\n", reads, kCards);
}

TEST(ThunderbirdBookTest, ABookNobodyHasOpenIsReadWithoutLeavingFilesBeside) {
  testing::CSourcesFolder folder;
  std::filesystem::create_directories(folder.Path() / "profile");
  const std::string path = (folder.Path() / "profile" / "abook.sqlite").string();
  {
    CAbookPeer peer(path);
    peer.Sql(OlderLayout());
  }
  ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
  const QByteArray before = Digest(path);
  CContactBook book;
  const CThunderbirdReadResult r = ReadThunderbirdBook(path, book);
  ASSERT_TRUE(r.bOk) << r.strError;
  EXPECT_EQ(Describe(book), Layouts()[0].entries);
  EXPECT_EQ(Digest(path), before);
  Lines files;
  for (const auto& e : std::filesystem::directory_iterator(folder.Path() / "profile"))
    files.push_back(e.path().filename());
  EXPECT_EQ(files, Lines{"abook.sqlite"});
}

TEST(ThunderbirdBookTest, WhatIsNoAddressBookIsRefusedWithAReason) {
  testing::CSourcesFolder folder;
  folder.WriteFile("text.sqlite", "this is no database at all, just text that goes on for a while........");
  {
    CAbookPeer peer(folder.File("other.sqlite"));
    peer.Sql({"CREATE TABLE notes (x TEXT)"});
  }
  for (const char* name : {"missing.sqlite", "text.sqlite", "other.sqlite"}) {
    CContactBook book;
    const CThunderbirdReadResult r = ReadThunderbirdBook(folder.File(name), book);
    EXPECT_FALSE(r.bOk) << name;
    EXPECT_FALSE(r.strError.empty()) << name;
    EXPECT_EQ(book.Count(), 0u);
  }
}

}  // namespace
}  // namespace trellis
