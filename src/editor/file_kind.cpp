#include "file_kind.h"

#include <QFile>
#include <QFileInfo>

namespace editor {

namespace {

FileKind KindOfSuffix(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("gad")) return FileKind::AddressBook;
  if (suffix == QLatin1String("pab")) return FileKind::Backup;
  if (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard")) return FileKind::VCard;
  if (suffix == QLatin1String("csv")) return FileKind::Csv;
  return FileKind::Unknown;
}

// The address book file begins with its signature in UTF-16LE.
bool IsAddressBook(const QByteArray& head) {
  static const QByteArray kSignature = [] {
    QByteArray s;
    for (char c : QByteArrayLiteral("KELT_VARNO_AIO_ADDRESS_BOOK_1000")) {
      s.append(c);
      s.append('\0');
    }
    return s;
  }();
  return head.startsWith(kSignature);
}

// A backup is a printer job: the Universal Exit Language command, then PJL.
bool IsBackup(const QByteArray& head) { return head.startsWith(QByteArrayLiteral("\x1b%-12345X@PJL")); }

// A vCard's first line, after an optional byte-order mark and blank lines.
bool IsVCard(const QByteArray& head) {
  QByteArray text = head;
  if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
  return text.trimmed().left(11).toUpper() == QByteArrayLiteral("BEGIN:VCARD");
}

}  // namespace

FileKind KindOfFile(const QString& fileName, const QByteArray& head) {
  if (const FileKind bySuffix = KindOfSuffix(fileName); bySuffix != FileKind::Unknown) return bySuffix;
  const QByteArray start = head.left(kFileKindHead);
  if (IsAddressBook(start)) return FileKind::AddressBook;
  if (IsBackup(start)) return FileKind::Backup;
  if (IsVCard(start)) return FileKind::VCard;
  // Any other text is no kind of its own: a CSV file is known by its name,
  // so that a stray text file does not start an import.
  return FileKind::Unknown;
}

FileKind DetectFileKind(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return FileKind::Unknown;
  QFile file(path);
  QByteArray head;
  if (file.open(QIODevice::ReadOnly)) head = file.read(kFileKindHead);
  return KindOfFile(info.fileName(), head);
}

}  // namespace editor
