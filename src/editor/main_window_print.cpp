// The window and the printer: the fax speed-dial sheet, printed or saved as
// a PDF file with the print dialog's own choice.
#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

#include "main_window.h"
#include "speed_dial_sheet.h"

namespace editor {

void CMainWindow::PrintSpeedDials() {
  if (m_bBusy || !m_device.IsLoaded()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(tr("Fax speed dials"));
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  // Without a printer the dialog offers the PDF file; it starts where the
  // person saved files last.
  printer.setOutputFileName(StartFolder() + QStringLiteral("/fax-speed-dials.pdf"));
  printer.setOutputFormat(QPrinter::NativeFormat);
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("printDialog"));
  dialog.setWindowTitle(tr("Print Fax Speed Dials"));
  if (dialog.exec() != QDialog::Accepted) return;
  const CSpeedDialSheet sheet(m_device.Book(), m_device.IsModified(), QDateTime::currentDateTime());
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  if (!sheet.Print(&printer)) {
    QMessageBox::warning(this, tr("Print Fax Speed Dials"),
                         toFile ? tr("%1 could not be written.").arg(QDir::toNativeSeparators(printer.outputFileName()))
                                : tr("The printer %1 could not be used.").arg(printer.printerName()));
    return;
  }
  if (toFile) RememberFolder(printer.outputFileName());
  statusBar()->showMessage(
      toFile ? tr("The fax speed dials are saved in %1.").arg(QDir::toNativeSeparators(printer.outputFileName()))
             : tr("The fax speed dials went to %1.").arg(printer.printerName()),
      10000);
}

}  // namespace editor
