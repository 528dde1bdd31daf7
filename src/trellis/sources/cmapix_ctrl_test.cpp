// The mail profile's address book as a source: when it is offered, where
// the default Thunderbird profile is found, and an import from it.
#include "trellis/sources/cmapix_ctrl.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "testing/modal_driver.h"
#include "trellis/sources/mail_settings.h"
#include "trellis/sources/sources_test_support.h"
#include "trellis/sources/thunderbird_profile.h"

namespace trellis {
namespace {

using Lines = std::vector<std::string>;

// Makes `folder`/abook.sqlite in the current layout with two cards, through
// the peer process (which folds its log into the file when it quits).
void MakeAddressBook(const std::filesystem::path& folder) {
  testing::TestApplication();
  std::filesystem::create_directories(folder);
  QProcess peer;
  peer.start(QStringLiteral(TRELLIS_ABOOK_PEER), {});
  ASSERT_TRUE(peer.waitForStarted(10000));
  const std::string commands =
      "open " + (folder / "abook.sqlite").string() +
      "\nsql CREATE TABLE properties (card TEXT, name TEXT, value TEXT)"
      "\nsql CREATE TABLE lists (uid TEXT PRIMARY KEY, name TEXT, nickName TEXT, description TEXT)"
      "\nsql CREATE TABLE list_cards (list TEXT, card TEXT, PRIMARY KEY(list, card))"
      "\nsql INSERT INTO properties (card, name, value) VALUES ('a', 'DisplayName', 'Anna Berg'), "
      "('a', 'PrimaryEmail', 'anna@x.example'), ('a', 'FaxNumber', '5550100'), ('b', 'DisplayName', 'Bert Cole'), "
      "('b', 'PrimaryEmail', 'bert@x.example'), ('b', 'SecondEmail', 'bert@home.example')"
      "\nquit\n";
  peer.write(commands.c_str());
  ASSERT_TRUE(peer.waitForFinished(20000));
  const QString answers = QString::fromUtf8(peer.readAllStandardOutput());
  ASSERT_FALSE(answers.contains(QStringLiteral("error"))) << answers.toStdString();
}

constexpr char kProfiles[] =
    "[Profile1]\nName=other\nIsRelative=1\nPath=Profiles/other.default\n\n"
    "[Profile0]\nName=default-release\nIsRelative=1\nPath=Profiles/main.default-release\nDefault=1\n\n"
    "[General]\nStartWithLastProfile=1\nVersion=2\n\n"
    "[Install4F96D1932A9F858E]\nDefault=Profiles/main.default-release\nLocked=1\n";

TEST(ThunderbirdProfileTest, TheDefaultProfileComesFromTheInstallSectionThenDefaultThenTheFirst) {
  struct Case {
    const char* what;
    std::string ini;
    Lines candidates;
  } kCases[] = {
      {"install section first", kProfiles, {"/r/Profiles/main.default-release", "/r/Profiles/other.default"}},
      {"install section naming another profile",
       "[Install1]\nDefault=Profiles/x\n[Profile0]\nPath=Profiles/y\nDefault=1\n",
       {"/r/Profiles/x", "/r/Profiles/y"}},
      {"the profile marked Default=1", "[Profile0]\nPath=a\n[Profile1]\nPath=b\nDefault=1\n", {"/r/b", "/r/a"}},
      {"the first profile listed", "[Profile0]\nPath=a\n[Profile1]\nPath=b\n", {"/r/a"}},
      {"an absolute path", "[Profile0]\nIsRelative=0\nPath=/home/u/tb\nDefault=1\n", {"/home/u/tb"}},
      {"CR LF lines, blanks and comments", "; made by hand\r\n[Profile0]\r\n Path = p \r\n", {"/r/p"}},
      {"no profile", "[General]\nVersion=2\n", {}},
      {"not an INI file", std::string("\0\1garbage=[", 11), {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(DefaultProfileCandidates(c.ini, "/r"), c.candidates) << c.what;
}

TEST(ThunderbirdProfileTest, TheFirstInstallationWithAnAddressBookInItsDefaultProfileIsUsed) {
  testing::CSourcesFolder home;
  EXPECT_EQ(FindThunderbirdAddressBook(), "");
  const std::filesystem::path flatpak = home.Path() / ".var/app/org.mozilla.Thunderbird/.thunderbird";
  const std::filesystem::path snap = home.Path() / "snap/thunderbird/common/.thunderbird";
  const std::filesystem::path usual = home.Path() / ".thunderbird";

  home.WriteFile(".var/app/org.mozilla.Thunderbird/.thunderbird/profiles.ini", kProfiles);
  home.WriteFile(".var/app/org.mozilla.Thunderbird/.thunderbird/Profiles/main.default-release/abook.sqlite", "x");
  EXPECT_EQ(FindThunderbirdAddressBook(), (flatpak / "Profiles/main.default-release/abook.sqlite").string());

  home.WriteFile("snap/thunderbird/common/.thunderbird/profiles.ini", "[Profile0]\nPath=p\nDefault=1\n");
  home.WriteFile("snap/thunderbird/common/.thunderbird/p/abook.sqlite", "x");
  EXPECT_EQ(FindThunderbirdAddressBook(), (snap / "p/abook.sqlite").string());

  // The usual installation's default profile has no address book yet: the
  // other profile's book is not taken for it.
  home.WriteFile(".thunderbird/profiles.ini", kProfiles);
  home.WriteFile(".thunderbird/Profiles/other.default/abook.sqlite", "x");
  std::filesystem::create_directories(usual / "Profiles/main.default-release");
  EXPECT_EQ(FindThunderbirdAddressBook(), (snap / "p/abook.sqlite").string());
  home.WriteFile(".thunderbird/Profiles/main.default-release/abook.sqlite", "x");
  EXPECT_EQ(FindThunderbirdAddressBook(), (usual / "Profiles/main.default-release/abook.sqlite").string());
}

// A MAPI library whose loader counts what the source asked of it.
struct CCalls {
  int initialize = 0, uninitialize = 0, logon = 0;
};

TEST(CMapiXCtrlTest, MapiIsOfferedOnlyWithMapixAndAnAddressBookAndTheDriver) {
  struct Case {
    const char* what;
    const char* mailSettings;  // null: no win.ini at all
    bool profile;
    bool driver;
    bool available;
  } kCases[] = {
      {"no win.ini", nullptr, true, true, false},
      {"MAPIX missing", "MAPI=1\n", true, true, false},
      {"MAPIX=0", "MAPIX=0\n", true, true, false},
      {"MAPIX=1 without a profile", "MAPIX=1\n", false, true, false},
      {"MAPIX=1 without the SQLite driver", "MAPIX=1\n", true, false, false},
      {"MAPIX=1 and a profile", "MAPIX=1\n", true, true, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    testing::CSourcesFolder home;
    if (c.mailSettings) home.WriteMailSettings(c.mailSettings);
    if (c.profile) {
      home.WriteFile(".thunderbird/profiles.ini", "[Profile0]\nPath=p\nDefault=1\n");
      MakeAddressBook(home.Path() / ".thunderbird/p");
    }
    const CMapiLoader loader = c.driver ? ThunderbirdMapiLoader(testing::PickAll())
                                        : CMapiLoader([] { return std::unique_ptr<IMapiLibrary>(); });
    EXPECT_EQ(CMapiXCtrl(loader).IsAvailable(), c.available);
    CMapiXCtrl source(loader);
    CAbifData book = testing::OpenBook();
    EXPECT_EQ(source.Run(nullptr, u"", IMPORT_DEST_EMAIL, book, nullptr, nullptr, nullptr),
              c.available ? 0u : ABIF_E_FAIL);
    EXPECT_EQ(book.m_EMail.GetCount(), c.available ? 3 : 0);
  }
}

TEST(CMapiXCtrlTest, OpenInitialisesLogsOnAndCloseUndoesItAll) {
  testing::CSourcesFolder home;
  home.WriteMailSettings("MAPIX=1\n");
  struct CLibrary : IMapiLibrary {
    CCalls& calls;
    HRESULT logonResult;
    CLibrary(CCalls& c, HRESULT r) : calls(c), logonResult(r) {}
    HRESULT MAPIInitialize() override {
      ++calls.initialize;
      return S_OK;
    }
    HRESULT MAPILogonEx(QWidget*, uint32_t flags, std::unique_ptr<IMapiSession>&) override {
      ++calls.logon;
      EXPECT_EQ(flags, 0x8061u);
      return logonResult;
    }
    void MAPIUninitialize() override { ++calls.uninitialize; }
    std::unique_ptr<CPropArray> MAPIAllocateBuffer() override { return std::make_unique<CPropArray>(); }
    void MAPIFreeBuffer(std::unique_ptr<CPropArray>& b) override { b.reset(); }
  };
  for (const auto& [logon, expected] :
       {std::pair{MAPI_E_USER_CANCEL, ABIF_E_CANCELED}, std::pair{MAPI_E_LOGON_FAILED, ABIF_E_FAIL}}) {
    CCalls calls;
    {
      CMapiXCtrl source([&] { return std::make_unique<CLibrary>(calls, logon); });
      EXPECT_EQ(source.Open(), expected);
      EXPECT_EQ(calls.initialize, 1);
      EXPECT_EQ(calls.uninitialize, 0);
    }  // the destructor closes
    EXPECT_EQ(calls.uninitialize, 1);
  }
  CCalls calls;
  EXPECT_TRUE(CMapiXCtrl([&] { return std::make_unique<CLibrary>(calls, S_OK); }).IsAvailable());
  EXPECT_EQ(calls.initialize, 1);
  EXPECT_EQ(calls.uninitialize, 1);
  EXPECT_EQ(calls.logon, 0);
}

TEST(CMapiXCtrlTest, ImportFromTheDefaultProfile) {
  testing::CSourcesFolder home;
  home.WriteMailSettings("MAPIX=1\n");
  home.WriteFile(".thunderbird/profiles.ini", kProfiles);
  MakeAddressBook(home.Path() / ".thunderbird/Profiles/main.default-release");
  struct Case {
    uint32_t destination;
    Lines records;
  } kCases[] = {
      {IMPORT_DEST_EMAIL,
       {"1|Anna Berg|anna@x.example", "2|Bert Cole|bert@x.example", "3|Bert Cole|bert@home.example"}},
      {IMPORT_DEST_FAX, {"1|Anna Berg|5550100"}},
  };
  for (const Case& c : kCases) {
    CMapiXCtrl source(ThunderbirdMapiLoader(testing::PickAll()));
    CAbifData book = testing::OpenBook();
    uint32_t total = 0, skipped = 0, imported = 0;
    ASSERT_EQ(source.Run(nullptr, u"ignored", c.destination, book, &total, &skipped, &imported), 0u);
    EXPECT_EQ(c.destination == IMPORT_DEST_EMAIL ? testing::EMailLines(book) : testing::FaxLines(book), c.records);
    EXPECT_EQ(total, 2u);
    EXPECT_EQ(imported, c.records.size());
  }
}

TEST(MailSettingsTest, TheDefaultAddressBook) {
  testing::CSourcesFolder home;
  bool configured = true;
  EXPECT_EQ(DefaultAddressBookPath(&configured), home.File("varno/contacts.vcf"));
  EXPECT_FALSE(configured);
  home.WriteMailSettings("DefaultAddressBook=/srv/books/office.vcf\n");
  EXPECT_EQ(DefaultAddressBookPath(&configured), "/srv/books/office.vcf");
  EXPECT_TRUE(configured);
}

}  // namespace
}  // namespace trellis
