#include "pcfax_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "file_errors.h"
#include "platform/user_dirs.h"
#include "trellis/trellis.h"

namespace editor {

namespace {

std::u16string Wide(const QString& path) { return path.toStdU16String(); }

}  // namespace

QString CPcFaxFile::DefaultPath() {
  return QString::fromStdString(platform::XdgDataHome()) + QStringLiteral("/varno/pcfax.gad");
}

uint32_t CPcFaxFile::Read(const QString& path, CAddressBook* book) {
  CBookHandle handle;
  if (handle.Get() == nullptr) return ABIF_E_MEMORY;
  const uint32_t rc = AbifGADFile_Read(Wide(path).c_str(), handle.Get(), 0);
  if (rc == 0) *book = CAddressBook::FromLibrary(handle.Get(), CAddressBook::kPcFaxLists);
  return rc;
}

uint32_t CPcFaxFile::Save(const QString& path, const CAddressBook& base, const CAddressBook& mine, CAddressBook* result,
                          CAddressBook* current) {
  const bool existed = QFileInfo::exists(path);
  if (existed) {
    // The update writes over a file it cannot read without asking; a file
    // that is no address book (or no longer one) is left alone.
    CAddressBook now;
    const uint32_t rc = Read(path, &now);
    if (rc != 0) return rc;
  } else {
    QDir().mkpath(QFileInfo(path).absolutePath());
  }
  CBookHandle baseBook = base.ToLibrary(CAddressBook::kPcFaxLists);
  CBookHandle newBook = mine.ToLibrary(CAddressBook::kPcFaxLists);
  CBookHandle resultBook;
  if (!baseBook.Get() || !newBook.Get() || !resultBook.Get()) return ABIF_E_MEMORY;
  uint32_t rc = AbifGADFile_Update(Wide(path).c_str(), baseBook.Get(), newBook.Get(), resultBook.Get(),
                                   ABIF_GAD_REFUSE_OVERWRITE);
  if (rc == ABIF_E_CANCELED) {
    Read(path, current);
    return rc;
  }
  if (rc == ABIF_E_FORMAT && !existed) {
    // A new file: the update wrote it, and says so with the format code of
    // the empty file it found; what it holds now is read back.
    return Read(path, result);
  }
  if (rc == 0) *result = CAddressBook::FromLibrary(resultBook.Get(), CAddressBook::kPcFaxLists);
  return rc;
}

QString CPcFaxFile::Describe(uint32_t rc) {
  switch (rc) {
    case ABIF_E_FORMAT: return QCoreApplication::translate("editor::CPcFaxFile", "the file is no PC-fax address book");
    case ABIF_E_LIMIT:
      return QCoreApplication::translate("editor::CPcFaxFile",
                                         "the file holds more entries than an address book takes");
    case ABIF_E_CANCELED:
      return QCoreApplication::translate("editor::CPcFaxFile", "the file was changed by another program");
    default: return DescribeFileError(rc);
  }
}

}  // namespace editor
