/*
 * Turns a file error code into a short translated phrase, with a numeric fallback for codes that
 * have no wording here.
 */
#include "file_errors.h"

#include <QCoreApplication>

#include "trellis/trellis.h"

namespace editor {

QString DescribeFileError(uint32_t rc) {
  switch (rc) {
    case 2: return QCoreApplication::translate("editor::FileErrors", "the file does not exist");
    case 3: return QCoreApplication::translate("editor::FileErrors", "its folder does not exist");
    case 5: return QCoreApplication::translate("editor::FileErrors", "access denied");
    case 32: return QCoreApplication::translate("editor::FileErrors", "the file is in use by another program");
    case 33: return QCoreApplication::translate("editor::FileErrors", "another program is writing the file");
    case 112: return QCoreApplication::translate("editor::FileErrors", "the disk is full");
    case ABIF_E_MEMORY: return QCoreApplication::translate("editor::FileErrors", "out of memory");
    default:
      // Codes below 0x10000 are shown in decimal, as in "error 1235". Larger ones are shown as
      // eight hex digits with leading zeros, so 0x80070005 gives "error 0x80070005".
      return QCoreApplication::translate("editor::FileErrors", "error %1")
          .arg(rc < 0x10000 ? QString::number(rc) : QStringLiteral("0x%1").arg(rc, 8, 16, QLatin1Char('0')));
  }
}

}  // namespace editor
