// What a file given to Roster Desk (on the command line, dropped on its
// window or on the launcher's editor button) is, so that it opens the way
// a person expects: an address book file is opened, a device backup is
// restored, a vCard or CSV file is imported.
#pragma once
#include <QByteArray>
#include <QString>

namespace editor {

enum class FileKind {
  Unknown,
  AddressBook,  // the PC-fax address book file (.gad)
  Backup,       // a backup of the device's address book (.pab)
  VCard,        // contacts of a mail program or phone (.vcf)
  Csv,          // a table of names and numbers (.csv)
};

// How many bytes of a file's start KindOfFile looks at.
constexpr int kFileKindHead = 512;

// The kind by the name's ending; when the ending says nothing (or names no
// kind Roster Desk opens), by the first bytes `head` of the file. Never
// reads beyond `head`.
FileKind KindOfFile(const QString& fileName, const QByteArray& head);

// KindOfFile of the file at `path`, reading its first bytes (Unknown when
// it cannot be read or is no regular file).
FileKind DetectFileKind(const QString& path);

}  // namespace editor
