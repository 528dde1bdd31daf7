// The window and the files of other programs: import through the library's
// wizard with its report, CSV export of a list, backup of the device's book
// to a file and restore from one, and the files given on the command line
// or dropped on the window.
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>

#include "book_diff.h"
#include "book_edits.h"
#include "book_files.h"
#include "busy_guard.h"
#include "editor_settings.h"
#include "file_kind.h"
#include "import_report_dlg.h"
#include "import_run.h"
#include "main_window.h"
#include "platform/device_backups.h"
#include "trellis/trellis.h"

namespace editor {

namespace {

// The context "editor::Lists" must match the one the names in Spec are marked under; if no
// translation is found, Qt returns the name unchanged.
QString ListTitle(ListId id) { return QCoreApplication::translate("editor::Lists", Spec(id).name); }

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// The remembered folder counts only while it is still a directory. One that was deleted, or whose
// drive is gone, falls back to the home folder, as does a first start with nothing stored.
QString CMainWindow::StartFolder() const {
  const QString folder = CEditorSettings().Folder();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void CMainWindow::RememberFolder(const QString& file) { CEditorSettings().SetFolder(QFileInfo(file).absolutePath()); }

// Runs in four stages: work out the room in each list, let the wizard collect records, append them
// to the working copy as one change, then report. Nothing is written to the device here.
void CMainWindow::Import(uint32_t sourceType, const QString& path) {
  if (m_bBusy) return;
  const uint32_t destinations = ImportDestinations(m_current, m_device.IsLoaded());
  // Equality rather than a bit test: this stops the import only when the PC-fax book is the sole
  // destination and that book is unreadable.
  if (destinations == IMPORT_DEST_PCFAX && !m_bPcFaxReadable) {
    QMessageBox::warning(this, tr("Import"),
                         tr("Nothing can be imported: the device's address book is not read, and the PC-fax address "
                            "book could not be read."));
    return;
  }
  // The wizard lets the person choose no more entries than the lists take.
  int room[kListCount];
  for (int i = 0; i < kListCount; ++i) {
    const ListId id = ListAt(i);
    CWorkingCopy* copy = CopyOf(id);
    const bool loaded = Spec(id).device ? m_device.IsLoaded() : m_bPcFaxReadable;
    // A book that isn't loaded offers no room. Otherwise it is capacity less entries: a fax list
    // that takes 4 and holds 3 leaves 1. The floor at 0 keeps an overfull list from passing a
    // negative number to the wizard.
    room[i] = loaded ? std::max(0, copy->Capacities().Of(id) - static_cast<int>(copy->Book().List(id).size())) : 0;
  }
  CImportResult result;
  {
    // The inner braces end the guard before the second UpdateActions, so the actions are worked
    // out again once the job is over.
    CBusy busy(&m_bBusy, this);
    UpdateActions();
    result = RunImportWizard(sourceType, path, destinations, room);
  }
  UpdateActions();
  // Canceling is the person's own choice and passes silently; other failures get a message.
  if (result.rc == ABIF_E_CANCELED) return;
  if (result.rc != 0) {
    QMessageBox::warning(
        this, tr("Import"),
        tr("Nothing was imported: the file could not be read (%1).").arg(CBookFiles::Describe(result.rc)));
    return;
  }
  CWorkingCopy* copy = CopyOf(result.list);
  // Taken before the append, so it is the row of the first new entry. With 3 entries present, the
  // imported ones start at row 3.
  const int first = static_cast<int>(copy->Book().List(result.list).size());
  QList<QPair<int, uint16_t>> renumbered;
  RecordList added;
  // When the source yielded no usable record the list stays untouched, but the report still opens
  // to give the reasons for what was left out.
  if (!result.records.isEmpty()) {
    const ListChange change = AppendEntries(copy->Book(), result.list, result.records, copy->Capacities(), &renumbered);
    if (change.isEmpty()) {
      // The wizard keeps to the room it was given; a list that filled
      // meanwhile is the only way here.
      QMessageBox::warning(this, tr("Import"),
                           tr("Nothing was imported: %1 has no room for %n more entries.", nullptr,
                              static_cast<int>(result.records.size()))
                               .arg(ListTitle(result.list)));
      return;
    }
    m_pFind->clear();
    // One Apply for the whole import makes it a single undo step.
    copy->Apply(tr("Import %n entries", nullptr, static_cast<int>(result.records.size())), change);
    // Read back from the book instead of taken from result.records, because entries whose number
    // was in use have been given another.
    added = copy->Book().List(result.list).mid(first);
    // The pairs carry rows of the whole list, while the report counts within the added entries:
    // with first at 3, rows 3 and 4 become 0 and 1.
    for (auto& r : renumbered) r.first -= first;
    ShowList(result.list);
    SelectNumber(result.list, first);
  }
  CImportReportDlg report(result.list, added, renumbered, result, this);
  report.exec();
}

void CMainWindow::ExportEntries() {
  if (m_bBusy || !CBookFiles::CanExport(m_current)) return;
  // The exported list can differ from the one on show: with the fax groups selected, the fax
  // entries are written.
  const ListId list = CBookFiles::ExportedList(m_current);
  CWorkingCopy* copy = CopyOf(list);
  // The suggested name comes from the translated title: "Fax entries" becomes "fax-entries.csv".
  const QString name =
      QStringLiteral("%1.csv").arg(ListTitle(list).toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
  QFileDialog dialog(this, tr("Export %1").arg(ListTitle(list)), StartFolder() + QLatin1Char('/') + name,
                     tr("CSV files (*.csv);;All files (*)"));
  dialog.setObjectName(QStringLiteral("exportFile"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().first();
  RememberFolder(path);
  // Exports the working copy, so changes not yet written to the device are included, unlike in a
  // backup.
  const uint32_t rc = CBookFiles::Export(path, list, copy->Book());
  if (rc != 0) {
    QMessageBox::warning(
        this, tr("Export"),
        tr("%1 was not written: %2. A file that was there is as it was.").arg(Native(path), CBookFiles::Describe(rc)));
    return;
  }
  statusBar()->showMessage(
      tr("Exported %n entries of %1 to %2.", nullptr, static_cast<int>(copy->Book().List(list).size()))
          .arg(ListTitle(list), Native(path)),
      10000);
}

void CMainWindow::BackUpToFile() {
  if (m_bBusy || !m_device.IsLoaded()) return;
  // In the format, MM is the month and mm the minutes. Names sort by time, and two backups within
  // the same minute get the same suggestion.
  const QString name = QStringLiteral("quorin-2950mfp-%1.pab")
                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
  QFileDialog dialog(this, tr("Back Up Device"), StartFolder() + QLatin1Char('/') + name,
                     tr("Device backups (*.pab);;All files (*)"));
  dialog.setObjectName(QStringLiteral("backUpFile"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pab"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().first();
  RememberFolder(path);
  // What the device holds now, not the editor's unwritten changes.
  CAddressBook now;
  uint32_t rc;
  {
    CBusy busy(&m_bBusy, this);
    UpdateActions();
    // Reads into a separate book, so the working copy and its unwritten changes stay as they are
    // whatever the outcome.
    rc = m_link.Read(&now, true);
  }
  UpdateActions();
  if (rc != 0) {
    if (rc != ABIF_E_CANCELED) {
      QMessageBox::warning(
          this, tr("Back Up Device"),
          tr("Nothing was backed up: the device's address book could not be read: %1.").arg(CDeviceLink::Describe(rc)));
    }
    return;
  }
  rc = CBookFiles::BackUp(path, now);
  if (rc != 0) {
    QMessageBox::warning(
        this, tr("Back Up Device"),
        tr("%1 was not written: %2. A file that was there is as it was.").arg(Native(path), CBookFiles::Describe(rc)));
    return;
  }
  statusBar()->showMessage(tr("The device's address book is backed up in %1.").arg(Native(path)), 10000);
}

// An empty path means ask for the file. The backup goes into the working copy as one undoable
// change; the device itself changes only on Write to Device.
void CMainWindow::RestoreFromFile(const QString& given) {
  if (m_bBusy) return;
  if (!m_device.IsLoaded()) {
    QMessageBox::information(this, tr("Restore"),
                             tr("The device's address book has not been read. A restored backup takes its place in "
                                "Roster Desk, to be written with Write to Device; read the device first (F5)."));
    return;
  }
  QString path = given;
  if (path.isEmpty()) {
    const QString backups = QString::fromStdString(platform::DeviceBackupFolder());
    QFileDialog dialog(this, tr("Restore"), QFileInfo(backups).isDir() ? backups : StartFolder(),
                       tr("Device backups (*.pab);;All files (*)"));
    dialog.setObjectName(QStringLiteral("restoreFile"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    path = dialog.selectedFiles().first();
    // The folder of the device backups is not remembered, so a restore from there does not move
    // the starting point of later import, export and backup dialogs.
    if (QFileInfo(path).absolutePath() != QFileInfo(backups).absoluteFilePath()) RememberFolder(path);
  }
  CAddressBook restored;
  // Filled apart from m_device, so a file that fails to read leaves the editor's book untouched.
  const uint32_t rc = CBookFiles::Restore(path, &restored);
  if (rc != 0) {
    QMessageBox::warning(
        this, tr("Restore"),
        tr("%1 could not be restored: %2. Nothing was changed.").arg(Native(path), CBookFiles::Describe(rc)));
    return;
  }
  ListChange change;
  // Compares with the working copy, unwritten changes included, and takes only the lists that
  // differ. Each of those is replaced whole, not merged: entries missing from the backup
  // disappear.
  for (const CListDiff& d : DiffBooks(m_device.Book(), restored, CAddressBook::kDeviceLists)) {
    change[d.list] = restored.List(d.list);
  }
  // Returning here avoids an undo step that would change nothing.
  if (change.isEmpty()) {
    statusBar()->showMessage(tr("%1 holds what the device's lists hold already.").arg(Native(path)), 10000);
    return;
  }
  m_pFind->clear();
  m_device.Apply(tr("Restore %1").arg(QFileInfo(path).fileName()), change);
  // With the PC-fax list on show the restored lists would be out of sight, so the view moves to
  // the fax list.
  if (!Spec(m_current).device) ShowList(ListId::Fax);
  SelectNumber(m_current, -1);
  statusBar()->showMessage(tr("Restored %1: Write to Device (Ctrl+S) puts it on the device; Undo takes it back.")
                               .arg(QFileInfo(path).fileName()),
                           15000);
}

// Only queues the files and returns, so a drop handler can finish before any modal dialog opens.
void CMainWindow::OpenFiles(const QStringList& paths) {
  m_pendingFiles += paths;
  QTimer::singleShot(0, this, &CMainWindow::OpenPendingFiles);
}

void CMainWindow::OpenPendingFiles() {
  // Each OpenFiles call starts its own timer, so a later one may find the queue already emptied.
  if (m_pendingFiles.isEmpty()) return;
  // One thing at a time: after the device has been looked at, and not
  // while a job or a question is up.
  if (m_bBusy || m_status.state == DeviceState::Unknown || QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(200, this, &CMainWindow::OpenPendingFiles);
    return;
  }
  // Taken off the queue before opening: OpenFile can run dialogs with their own event loop, and a
  // timer firing there must not meet the same file again.
  const QString path = m_pendingFiles.takeFirst();
  OpenFile(path);
  // The next file goes through the timer too, so the checks above are made afresh for it.
  if (!m_pendingFiles.isEmpty()) QTimer::singleShot(0, this, &CMainWindow::OpenPendingFiles);
}

void CMainWindow::OpenFile(const QString& given) {
  const QFileInfo info(given);
  const QString path = info.absoluteFilePath();
  // An existing file is judged by its content too, so a backup named saved.bak is still
  // recognized; a missing one can be judged by its name alone.
  const FileKind kind = info.exists() ? DetectFileKind(path) : KindOfFile(info.fileName(), {});
  // A missing address book file may pass, since a path such as other.gad can be opened before it
  // exists. Unknown kinds go on to the message at the end. The rest must be regular files, so a
  // folder named like a CSV file stops here.
  if (kind != FileKind::AddressBook && kind != FileKind::Unknown && !info.isFile()) {
    QMessageBox::warning(this, tr("Roster Desk"), tr("%1 does not exist.").arg(Native(path)));
    return;
  }
  switch (kind) {
    case FileKind::AddressBook:
      // Opening replaces the PC-fax book, so unsaved changes are settled first; if LeaveUnsaved
      // returns false, the current book stays.
      if (LeaveUnsaved(&m_pcfax, tr("The PC-fax address book has changes that are not saved."), tr("&Discard Changes"),
                       [this] { return SaveAddressBookFile(); })) {
        OpenPcFaxFile(path);
        ShowList(ListId::PcFax);
      }
      return;
    case FileKind::Backup: RestoreFromFile(path); return;
    // The wizard offers vCard files under the source type it calls WAB.
    case FileKind::VCard: Import(IMPORT_SRC_WAB, path); return;
    case FileKind::Csv: Import(IMPORT_SRC_CSV, path); return;
    case FileKind::Unknown: break;
  }
  QMessageBox::information(this, tr("Roster Desk"),
                           tr("%1 is none of the files Roster Desk opens: PC-fax address books (.gad), device backups "
                              "(.pab), vCard files (.vcf) and CSV files (.csv).")
                               .arg(Native(path)));
}

}  // namespace editor
