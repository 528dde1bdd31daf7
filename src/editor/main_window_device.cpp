// The window and the device: looking for it, reading its book, and the
// write with its preview, backup and the choice after a change meanwhile.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "book_diff.h"
#include "busy_guard.h"
#include "conflict_dlg.h"
#include "main_window.h"
#include "platform/device_backups.h"
#include "trellis/trellis.h"
#include "write_preview_dlg.h"

namespace editor {

// Keeps the window in step with the device: it looks for the driver and the device, reads the
// device's book into m_device, and writes the edited book back. Start queues CheckDevice, which
// polls through m_poll until ReadDevice has loaded the book. Each look records its result through
// SetDeviceStatus, which refreshes the status bar, counts, banner and actions. WriteToDevice
// compares three books: the base last read, the device as it is now, and the edited one. m_bBusy
// keeps these jobs from overlapping.
void CMainWindow::Start() { QTimer::singleShot(0, this, &CMainWindow::CheckDevice); }

// Only the two states without a usable device set a new problem text. For the others
// m_deviceProblem stays as it was, so a caller that has got the book must clear it first.
void CMainWindow::SetDeviceStatus(const CDeviceStatus& status) {
  m_status = status;
  switch (status.state) {
    case DeviceState::NoDriver:
      m_deviceProblem =
          tr("The device is not there: no device driver is installed (Roster Desk looks for %1). Install the "
             "Quorin 2950MFP's driver, or, to try Roster Desk without the device, the simulated device "
             "(the trellis-device-simulator package). The PC-fax address book can be edited meanwhile; the "
             "device's book is read as soon as the driver is there.")
              .arg(QDir::toNativeSeparators(CDeviceLink::DriverPath()));
      break;
    case DeviceState::NotReady:
      m_deviceProblem = tr("The device is not ready: %1. Switch it on and connect it; its address book is read as "
                           "soon as it is ready.")
                            .arg(CDeviceLink::Describe(status.result));
      break;
    default: break;
  }
  UpdateStatus();
  UpdateCounts();
  UpdateBanner();
  UpdateActions();
}

void CMainWindow::CheckDevice() {
  // A look that falls due during a device job or under an open dialog is dropped, so no status
  // change or automatic read happens behind a question.
  if (m_bBusy || QApplication::activeModalWidget() != nullptr) return;
  // Without the driver's file there is nothing to ask (and no wait cursor
  // every few seconds).
  if (!QFileInfo::exists(CDeviceLink::DriverPath())) {
    SetDeviceStatus({DeviceState::NoDriver, ABIF_E_DRIVER});
    m_poll.start();
    return;
  }
  CDeviceStatus status;
  {
    // The busy scope has to end before ReadDevice is called below, because ReadDevice gives up at
    // once while m_bBusy is set.
    CBusy busy(&m_bBusy, this);
    status = m_link.Status();
  }
  SetDeviceStatus(status);
  // The book is read automatically only while none is loaded, so a device that goes away and comes
  // back never replaces a book being edited. Polling goes on while the device is not ready or the
  // first read fails, and stops once the device is ready and its book is loaded.
  if (status.state == DeviceState::Ready && !m_device.IsLoaded()) {
    m_poll.stop();
    if (!ReadDevice(false)) m_poll.start();
  } else if (status.state != DeviceState::Ready) {
    m_poll.start();
  } else {
    m_poll.stop();
  }
}

void CMainWindow::ReadFromDevice() { ReadDevice(true); }

// Returns true only when a new book has replaced the working copy. `askFirst` is false for the
// automatic read, which CheckDevice starts only with no book loaded, so there are no edits to ask
// about.
bool CMainWindow::ReadDevice(bool askFirst) {
  if (m_bBusy) return false;
  if (askFirst && !LeaveUnsaved(&m_device,
                                tr("The device's address book has changes that are not written to the device. "
                                   "Reading it again discards them."),
                                tr("&Discard and Read"))) {
    return false;
  }
  // The read goes into a local book, so a failure halfway leaves m_device, its edits and its undo
  // history untouched.
  CAddressBook book;
  uint32_t rc;
  {
    CBusy busy(&m_bBusy, this);
    UpdateActions();
    rc = m_link.Read(&book);
  }
  if (rc != 0) {
    // The device is asked again after a failure to learn whether it is gone or only this read
    // failed. A driver error from the read itself outranks that answer.
    CDeviceStatus status = m_link.Status();
    if (rc == ABIF_E_DRIVER) status = {DeviceState::NoDriver, rc};
    SetDeviceStatus(status);
    // This comes after SetDeviceStatus, which may have set its own text: with no book loaded, the
    // reason the read failed replaces it. With a book loaded, the general text stands.
    if (rc != ABIF_E_CANCELED) {
      if (!m_device.IsLoaded())
        m_deviceProblem = tr("The device's address book could not be read: %1.").arg(CDeviceLink::Describe(rc));
      // Only a read the person asked for opens a box; the automatic one reports in the banner, or
      // each poll could bring up another box.
      if (askFirst) {
        QMessageBox::warning(this, tr("Read from Device"),
                             tr("The device's address book could not be read: %1.").arg(CDeviceLink::Describe(rc)));
      }
    } else if (!m_device.IsLoaded()) {
      m_deviceProblem = tr("Reading the device was cancelled. Read from Device (F5) reads it.");
    }
    UpdateBanner();
    UpdateActions();
    return false;
  }
  m_device.SetCapacities(m_link.Capacities());
  m_device.SetRead(book);
  // Cleared before SetDeviceStatus, which keeps the old text for a ready device and redraws the
  // banner.
  m_deviceProblem.clear();
  SetDeviceStatus({DeviceState::Ready, 0x21000001});
  SelectNumber(m_current, -1);
  return true;
}

// Saves `book` under a newly claimed file name and sets `path` only on success. The caller must
// not write to the device when this returns false.
bool CMainWindow::BackUpDevice(const CAddressBook& book, QString* path) {
  std::string file;
  if (const uint32_t rc = platform::ClaimDeviceBackupName(std::time(nullptr), &file)) {
    QMessageBox::warning(this, tr("Write to Device"),
                         tr("Nothing was written: the device's address book could not be backed up in %1 (error %2).")
                             .arg(QString::fromStdString(platform::DeviceBackupFolder()))
                             .arg(rc));
    return false;
  }
  CBookHandle handle = book.ToLibrary(CAddressBook::kDeviceLists);
  // A handle that could not be made counts as out of memory, so the library is not called with
  // null.
  const uint32_t rc = handle.Get()
                          ? Abif_PabBackup(QString::fromStdString(file).toStdU16String().c_str(), handle.Get(), 0)
                          : ABIF_E_MEMORY;
  if (rc != 0) {
    QFile::remove(QString::fromStdString(file));  // the name claimed, still empty
    // Codes below 0x10000 are shown as plain numbers, so 28 reads "error 28"; larger ones are put
    // into words by Describe.
    QMessageBox::warning(this, tr("Write to Device"),
                         tr("Nothing was written: the device's address book could not be backed up to %1 (%2).")
                             .arg(QString::fromStdString(file))
                             .arg(rc < 0x10000 ? tr("error %1").arg(rc) : CDeviceLink::Describe(rc)));
    return false;
  }
  platform::PruneDeviceBackups({file});
  *path = QString::fromStdString(file);
  return true;
}

void CMainWindow::WriteToDevice() {
  if (m_bBusy || !m_device.IsLoaded()) return;
  // Each round: check, look at the device as it is now, settle a change
  // made there meanwhile, preview, back up, write. A device that changes
  // again between the look and the write sends the person round again.
  for (int round = 0; round < 5; ++round) {
    // Checked in every round, since taking over the device's changes in the round before may have
    // altered the book.
    if (ShowFaults(&m_device, tr("Nothing can be written to the device"))) return;
    // Also ends the round after a conflict in which the device's version was taken for every list:
    // base and book are then equal and nothing is left to write.
    if (DiffBooks(m_device.Base(), m_device.Book(), CAddressBook::kDeviceLists).isEmpty()) {
      statusBar()->showMessage(tr("Nothing to write: the device holds these entries already."), 5000);
      return;
    }
    CAddressBook now;
    uint32_t rc;
    {
      CBusy busy(&m_bBusy, this);
      rc = m_link.Read(&now, true);
    }
    if (rc != 0) {
      if (rc != ABIF_E_CANCELED) {
        QMessageBox::warning(this, tr("Write to Device"),
                             tr("Nothing was written: %1.").arg(CDeviceLink::Describe(rc)));
      }
      return;
    }
    // Base against the device's present book shows what others changed there; the person's own
    // edits play no part in this comparison.
    if (!DiffBooks(m_device.Base(), now, CAddressBook::kDeviceLists).isEmpty()) {
      CConflictTexts texts{tr("Device Changed"),
                           tr("The device's address book was changed since Roster Desk read it (by another program "
                              "or at the device). Nothing has been written. For each list, take the device's version "
                              "or keep yours; then the write goes on with what you chose."),
                           tr("On the device"), tr("&Take the device's version"), tr("on the device")};
      CConflictDlg dlg(texts, m_device.Base(), now, m_device.Book(), CAddressBook::kDeviceLists, this);
      if (dlg.exec() != QDialog::Accepted) return;
      const ListChange change = dlg.ChangeToMine();
      // With the device's present book as the new base, the next round asks again only if the
      // device has changed once more. The choices go in as a named edit on top of that base.
      m_device.SetBase(now);
      if (!change.isEmpty()) m_device.Apply(tr("Take the device's changes"), change);
      UpdateActions();
      continue;
    }
    const QList<CListDiff> diffs = DiffBooks(now, m_device.Book(), CAddressBook::kDeviceLists);
    CWritePreviewDlg preview(now, m_device.Book(), diffs,
                             QDir::toNativeSeparators(QString::fromStdString(platform::DeviceBackupFolder())), this);
    if (preview.exec() != QDialog::Accepted) return;
    QString backup;
    // The backup holds the book just read from the device, not the edited one, and it must exist
    // before the first byte is written.
    if (!BackUpDevice(now, &backup)) return;
    CAddressBook result;
    {
      CBusy busy(&m_bBusy, this);
      UpdateActions();
      // Update gets the book the preview was based on along with the edited one. It reports a
      // device that no longer matches as cancelled, which leads to a new round and a new preview.
      rc = m_link.Update(now, m_device.Book(), &result);
    }
    if (rc == ABIF_E_CANCELED) {
      // The device changed after the look: nothing was written; round again.
      continue;
    }
    if (rc != 0) {
      QMessageBox::warning(this, tr("Write to Device"),
                           tr("The device's address book could not be written: %1. The device's book as it was is "
                              "backed up in %2; your changes are still here.")
                               .arg(CDeviceLink::Describe(rc), QDir::toNativeSeparators(backup)));
      UpdateActions();
      return;
    }
    // The book handed back by the update becomes the working copy and the base for the next
    // comparison.
    m_device.SetRead(result);
    SetDeviceStatus({DeviceState::Ready, 0x21000001});
    SelectNumber(m_current, -1);
    statusBar()->showMessage(
        tr("Written to the device; its book as it was is backed up in %1.").arg(QDir::toNativeSeparators(backup)),
        10000);
    return;
  }
  // Reached only when all five rounds ended in `continue`, for example two settled conflicts
  // followed by three refused updates.
  QMessageBox::warning(this, tr("Write to Device"),
                       tr("Nothing was written: the device keeps changing while Roster Desk writes. Try again later."));
}

}  // namespace editor
