// The editor's files of other programs: a file a person chose is replaced
// whole or left as it was, and a restore that fails changes nothing.
#include "book_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testing/editor_test_support.h"

namespace editor {
namespace {

using testing::MakeRecord;

// The marker tells a file that cannot be opened from one that is empty.
QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The comma in the first name makes the CSV export quote that field. The PC-fax entry is there to
// show what a device backup leaves out.
CAddressBook Book() {
  CAddressBook book;
  book.List(ListId::Fax) = {MakeRecord(ListId::Fax, {{"number", 7}, {"name", "Lab, north"}, {"phone", "0123"}})};
  book.List(ListId::EMail) = {
      MakeRecord(ListId::EMail, {{"number", 2}, {"name", "Ann"}, {"address", "ann@example.org"}})};
  book.List(ListId::PcFax) = {MakeRecord(ListId::PcFax, {{"number", 1}, {"name", "Home"}, {"phone", "0555"}})};
  return book;
}

TEST(BookFilesTest, ExportReplacesAnOldFileWholeAndKeepsItsPermissions) {
  QTemporaryDir dir;
  const QString path = dir.filePath("fax.csv");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // Far longer than any expected export, so leftovers of the old content would show in the
  // comparison.
  old.write(QByteArray(4000, 'x'));
  old.close();
  // Narrower than the usual defaults, so a replacement with fresh permissions would be noticed.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  struct Case {
    ListId list;
    QByteArray bytes;
  } const kCases[] = {
      {ListId::Fax, "7,\"Lab, north\",0123\r\n"},
      {ListId::FaxGroup, "7,\"Lab, north\",0123\r\n"},
      {ListId::EMail, "2,Ann,ann@example.org\r\n"},
      {ListId::PcFax, "Home,0555,,\r\n"},
  };
  // Each turn overwrites the same file. The group list is expected to give the same bytes as the
  // fax list it stands for.
  for (const Case& c : kCases) {
    ASSERT_EQ(CBookFiles::Export(path, c.list, Book()), 0u);
    EXPECT_EQ(Read(path), c.bytes);
  }
  // Qt reports the owner's rights and the current user's rights as separate flags; the test owns
  // the file, so both pairs are set.
  EXPECT_EQ(QFile::permissions(path) & 0x7777,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  // Nothing is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"fax.csv"}));
}

TEST(BookFilesTest, AFolderThatIsNotThereIsSaidAndNothingIsMade) {
  QTemporaryDir dir;
  EXPECT_EQ(CBookFiles::Export(dir.filePath("gone/fax.csv"), ListId::Fax, Book()), 3u);
  EXPECT_EQ(CBookFiles::BackUp(dir.filePath("gone/device.pab"), Book()), 3u);
  // Here the path exists but is a folder, which gives 5 where a missing parent folder gives 3.
  EXPECT_EQ(CBookFiles::Export(dir.path(), ListId::Fax, Book()), 5u) << "a folder is no file to write";
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
}

TEST(BookFilesTest, BackUpAndRestoreCarryTheDeviceListsOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("device.pab");
  ASSERT_EQ(CBookFiles::BackUp(path, Book()), 0u);
  CAddressBook back;
  ASSERT_EQ(CBookFiles::Restore(path, &back), 0u);
  ASSERT_EQ(back.List(ListId::Fax).size(), 1);
  EXPECT_EQ(GetText(back.List(ListId::Fax)[0], *Spec(ListId::Fax).Field("name")), "Lab, north");
  EXPECT_EQ(back.List(ListId::EMail).size(), 1);
  // The book that was backed up had a PC-fax entry; it is not one of the device's lists, so it
  // does not come back.
  EXPECT_TRUE(back.List(ListId::PcFax).isEmpty());
}

TEST(BookFilesTest, ARestoreThatFailsLeavesTheBookAsItWas) {
  QTemporaryDir dir;
  const QString good = dir.filePath("device.pab");
  ASSERT_EQ(CBookFiles::BackUp(good, Book()), 0u);
  QByteArray bytes = Read(good);
  const QString cut = dir.filePath("cut.pab");
  QFile f(cut);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Dropping the last 40 bytes leaves a file that starts like a good backup but cannot be read
  // whole.
  f.write(bytes.left(bytes.size() - 40));
  f.close();
  const struct {
    QString path;
    uint32_t rc;
  } kCases[] = {{cut, 0x20000008u}, {dir.filePath("missing.pab"), 2u}};
  for (const auto& c : kCases) {
    CAddressBook book = Book();
    EXPECT_EQ(CBookFiles::Restore(c.path, &book), c.rc);
    // A restore assigns the whole book, so the PC-fax list is checked along with a device list.
    EXPECT_EQ(book.List(ListId::PcFax).size(), 1);
    EXPECT_EQ(book.List(ListId::Fax).size(), 1);
  }
}

}  // namespace
}  // namespace editor
