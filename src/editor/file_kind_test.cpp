/*
 * Checks how a file's kind is found, first from names and bytes in memory, then through real files
 * in a temporary folder.
 */
#include "file_kind.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace editor {
namespace {

// Puts a zero byte after each character, which is UTF-16LE only for ASCII text.
QByteArray Utf16(const char* text) {
  QByteArray out;
  for (const char* c = text; *c; ++c) {
    out.append(*c);
    out.append('\0');
  }
  return out;
}

TEST(FileKindTest, TheNameDecidesAndWithoutAKnownEndingTheFirstBytes) {
  // A known ending wins over the content, so people.CSV stays a CSV file although it begins like a
  // vCard. A signature cut short does not count, while a vCard may have a byte-order mark, blank
  // space and small letters before or in its first line.
  const struct {
    const char* name;
    QByteArray head;
    FileKind kind;
  } kCases[] = {
      {"office.gad", {}, FileKind::AddressBook},
      {"OFFICE.GAD", "anything", FileKind::AddressBook},
      {"device.pab", {}, FileKind::Backup},
      {"people.vcf", {}, FileKind::VCard},
      {"people.vcard", {}, FileKind::VCard},
      {"people.CSV", "BEGIN:VCARD", FileKind::Csv},
      {"book", Utf16("KELT_VARNO_AIO_ADDRESS_BOOK_1000") + "rest", FileKind::AddressBook},
      {"book", Utf16("KELT_VARNO_AIO_ADDRESS_BOOK_10"), FileKind::Unknown},
      {"saved.bak", QByteArray("\x1b%-12345X@PJL\r\n"), FileKind::Backup},
      {"saved.bak", QByteArray("\x1b%-12345X"), FileKind::Unknown},
      {"contacts.txt", "\xEF\xBB\xBF\r\n  begin:vcard\r\nVERSION:3.0", FileKind::VCard},
      {"contacts.txt", "Name,Fax\r\nAnn,0123\r\n", FileKind::Unknown},
      {"", {}, FileKind::Unknown},
      {"x.", QByteArray(2000, 'B'), FileKind::Unknown},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KindOfFile(QString::fromLatin1(c.name), c.head), c.kind);
  }
}

TEST(FileKindTest, AFileIsReadForItsFirstBytesAndAFolderIsNoKind) {
  QTemporaryDir dir;
  QFile f(dir.filePath("from-phone"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("BEGIN:VCARD\r\nVERSION:2.1\r\n");
  // Closing writes out the buffered bytes before DetectFileKind opens the file again.
  f.close();
  EXPECT_EQ(DetectFileKind(f.fileName()), FileKind::VCard);
  EXPECT_EQ(DetectFileKind(dir.filePath("missing")), FileKind::Unknown);
  // The folder's ending alone would make it an address book, so this shows that the regular-file
  // check comes before the name.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.gad"));
  EXPECT_EQ(DetectFileKind(dir.filePath("folder.gad")), FileKind::Unknown);
}

}  // namespace
}  // namespace editor
