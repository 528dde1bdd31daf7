/*
 * Exports a list as CSV, and backs up or restores the device's lists, by way of the library. Both
 * writers turn the book into a library handle and give WriteReplacing a callback that makes the
 * file in a temporary folder, from where its bytes go to the chosen path. Results are numeric
 * codes with 0 for success, some from the file layer here and some from the library; Describe
 * turns either kind into text.
 */
#include "book_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>

#include "file_errors.h"
#include "trellis/trellis.h"

namespace editor {

namespace {

// Maps Qt's file errors onto the Windows codes the library's results use.
uint32_t CodeOf(QFileDevice::FileError error) {
  // Only NoError gives 0; an error without a case of its own, such as a failed read or write,
  // becomes 31.
  switch (error) {
    case QFileDevice::NoError: return 0;
    case QFileDevice::PermissionsError: return 5;
    case QFileDevice::ResourceError: return 112;
    case QFileDevice::OpenError: return 3;
    default: return 31;
  }
}

// Used after a step is known to have failed, so that the failure cannot be returned as 0 when the
// file object reports no error.
uint32_t OrElse(uint32_t rc, uint32_t otherwise) { return rc != 0 ? rc : otherwise; }

// Lets `write` make the file in a private folder, then puts its bytes in
// place of `path` in one step (QSaveFile: a new file renamed over the old,
// which keeps the old one's permissions).
uint32_t WriteReplacing(const QString& path, const std::function<uint32_t(const std::u16string&)>& write) {
  const QFileInfo target(path);
  // Both checks come before the callback runs, so a bad target costs no work and no folder is
  // created.
  if (!target.absoluteDir().exists()) return 3;
  if (target.isDir()) return 5;
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return 5;
  const QString made = scratch.filePath(target.fileName());
  // A failed callback ends here with the target untouched; the temporary folder goes when
  // `scratch` leaves scope.
  if (const uint32_t rc = write(made.toStdU16String())) return rc;
  QFile in(made);
  if (!in.open(QIODevice::ReadOnly)) return CodeOf(in.error());
  const QByteArray bytes = in.readAll();
  // The bytes are copied, not the file moved: the temporary folder may be on another file system,
  // and a rename does not work across two.
  QSaveFile out(target.absoluteFilePath());
  if (!out.open(QIODevice::WriteOnly)) return OrElse(CodeOf(out.error()), 5);
  // A short write is given up before commit, so the old file stays in place.
  if (out.write(bytes) != bytes.size()) {
    const uint32_t rc = OrElse(CodeOf(out.error()), 31);
    out.cancelWriting();
    return rc;
  }
  if (!out.commit()) return OrElse(CodeOf(out.error()), 31);
  return 0;
}

// Expects a list that has already been through ExportedList; a group list would fall into the fax
// default.
uint32_t ExportKindOf(ListId list) {
  switch (list) {
    case ListId::PcFax: return EXPORT_KIND_PCFAX;
    case ListId::EMail: return EXPORT_KIND_EMAIL;
    default: return EXPORT_KIND_FAX;
  }
}

}  // namespace

bool CBookFiles::CanExport(ListId list) {
  switch (list) {
    case ListId::Fax:
    case ListId::FaxGroup:
    case ListId::EMail:
    case ListId::EMailGroup:
    case ListId::PcFax:
    case ListId::PcFaxGroup: return true;
    default: return false;
  }
}

// A group list stands for the entries it draws on, so exporting FaxGroup writes the Fax list.
ListId CBookFiles::ExportedList(ListId list) {
  switch (list) {
    case ListId::FaxGroup: return ListId::Fax;
    case ListId::EMailGroup: return ListId::EMail;
    case ListId::PcFaxGroup: return ListId::PcFax;
    default: return list;
  }
}

uint32_t CBookFiles::Export(const QString& path, ListId list, const CAddressBook& book) {
  const ListId exported = ExportedList(list);
  // Only the exported list is converted for the library, not the whole book.
  CBookHandle handle = book.ToLibrary(CAddressBook::Bit(exported));
  if (handle.Get() == nullptr) return ABIF_E_MEMORY;
  return WriteReplacing(path, [&](const std::u16string& file) {
    return Abif_Export(file.c_str(), ExportKindOf(exported), handle.Get(), 0);
  });
}

uint32_t CBookFiles::BackUp(const QString& path, const CAddressBook& book) {
  CBookHandle handle = book.ToLibrary(CAddressBook::kDeviceLists);
  if (handle.Get() == nullptr) return ABIF_E_MEMORY;
  return WriteReplacing(path,
                        [&](const std::u16string& file) { return Abif_PabBackup(file.c_str(), handle.Get(), 0); });
}

uint32_t CBookFiles::Restore(const QString& path, CAddressBook* book) {
  // The library empties the book it restores into before it knows whether
  // the file reads; a book of its own keeps the caller's as it was.
  CBookHandle handle;
  if (handle.Get() == nullptr) return ABIF_E_MEMORY;
  const uint32_t rc = Abif_PabRestore(path.toStdU16String().c_str(), handle.Get(), 0);
  // The caller's book is assigned as a whole, not merged, and only on success.
  if (rc == 0) *book = CAddressBook::FromLibrary(handle.Get(), CAddressBook::kDeviceLists);
  return rc;
}

QString CBookFiles::Describe(uint32_t rc) {
  switch (rc) {
    case ABIF_E_FORMAT:
      return QCoreApplication::translate("editor::CBookFiles",
                                         "the file is no backup of the device's address book, or it is damaged");
    case ABIF_E_FAIL:
      return QCoreApplication::translate("editor::CBookFiles", "the file holds data Roster Desk does not know");
    case ABIF_E_LIMIT:
      return QCoreApplication::translate("editor::CBookFiles",
                                         "the file holds more entries than the device's lists take");
    default: return DescribeFileError(rc);
  }
}

}  // namespace editor
