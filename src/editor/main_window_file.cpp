// The window and the PC-fax address book file: open, save with its base,
// and the questions before changes would be left behind.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "book_diff.h"
#include "conflict_dlg.h"
#include "editor_settings.h"
#include "main_window.h"
#include "pcfax_file.h"
#include "trellis/trellis.h"

namespace editor {

// The path, the setting and the displays are updated whether or not the read worked. A failed read
// therefore leaves the window on the new path with an empty book and the problem text, not on the
// former file.
void CMainWindow::OpenPcFaxFile(const QString& path) {
  CAddressBook book;
  const uint32_t rc = CPcFaxFile::Read(path, &book);
  m_pcfaxPath = QFileInfo(path).absoluteFilePath();
  if (rc == 0 || rc == 2 || rc == 3) {
    // A file that does not exist yet (nor its folder) is an empty book;
    // Save makes it.
    m_bPcFaxReadable = true;
    m_pcfaxProblem.clear();
    // The book just read becomes the base that a later save hands to CPcFaxFile::Save beside the
    // edited book.
    m_pcfax.SetRead(book);
  } else {
    // Nothing is saved over a file that could not be read.
    m_bPcFaxReadable = false;
    m_pcfaxProblem = tr("The PC-fax address book %1 could not be read: %2. Open another file (Ctrl+O).")
                         .arg(QDir::toNativeSeparators(m_pcfaxPath), CPcFaxFile::Describe(rc));
    // Entries of the file open before must not stay on show under the new path.
    m_pcfax.Clear();
  }
  CEditorSettings().SetPcFaxFile(m_pcfaxPath);
  UpdateCounts();
  UpdateBanner();
  UpdateStatus();
  UpdateTitle();
  SelectNumber(m_current, -1);
}

void CMainWindow::OpenAddressBookFile() {
  // Choosing to discard drops nothing yet: the copy is replaced only in OpenPcFaxFile, so
  // cancelling the file dialog below still leaves the changes in place.
  if (!LeaveUnsaved(&m_pcfax, tr("The PC-fax address book has changes that are not saved."), tr("&Discard Changes"),
                    [this] { return SaveAddressBookFile(); })) {
    return;
  }
  QFileDialog dialog(this, tr("Open Address Book File"), QFileInfo(m_pcfaxPath).absolutePath(),
                     tr("PC-fax address books (*.gad);;All files (*)"));
  dialog.setObjectName(QStringLiteral("openFile"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().first();
  // The trial read goes into a throwaway book, so a bad file leaves the open one untouched. Codes
  // 2 and 3, which OpenPcFaxFile takes as an empty book, are refused here as well.
  CAddressBook probe;
  const uint32_t rc = CPcFaxFile::Read(path, &probe);
  if (rc != 0) {
    QMessageBox::warning(
        this, tr("Open Address Book File"),
        tr("%1 could not be opened: %2.").arg(QDir::toNativeSeparators(path), CPcFaxFile::Describe(rc)));
    return;
  }
  OpenPcFaxFile(path);
  ShowList(ListId::PcFax);
}

// Returns true only once the file is written; OpenAddressBookFile relies on that through
// LeaveUnsaved before it moves to another file.
bool CMainWindow::SaveAddressBookFile() {
  if (!m_bPcFaxReadable) return false;
  // Each round is one attempt to save. Only a settled conflict leads to another round, and after
  // five of them the method gives up with false, keeping the choices made so far in m_pcfax.
  for (int round = 0; round < 5; ++round) {
    // Checked again in every round, because taking the file's version of a list changes the book
    // about to be saved.
    if (ShowFaults(&m_pcfax, tr("The PC-fax address book cannot be saved"))) return false;
    CAddressBook result, current;
    const uint32_t rc = CPcFaxFile::Save(m_pcfaxPath, m_pcfax.Base(), m_pcfax.Book(), &result, &current);
    if (rc == 0) {
      m_pcfax.SetRead(result);
      UpdateStatus();
      SelectNumber(m_current, -1);
      statusBar()->showMessage(tr("Saved %1.").arg(QDir::toNativeSeparators(m_pcfaxPath)), 5000);
      return true;
    }
    // This code means that the file no longer matches the base; every other failure is reported
    // and ends the save.
    if (rc != ABIF_E_CANCELED) {
      QMessageBox::warning(this, tr("Save Address Book File"),
                           tr("%1 was not saved: %2. Your changes are still here.")
                               .arg(QDir::toNativeSeparators(m_pcfaxPath), CPcFaxFile::Describe(rc)));
      return false;
    }
    CConflictTexts texts{tr("Address Book File Changed"),
                         tr("Another program changed %1 since Roster Desk read it. Nothing has been saved. For each "
                            "list, take the file's version or keep yours; then the save goes on with what you chose.")
                             .arg(QDir::toNativeSeparators(m_pcfaxPath)),
                         tr("In the file"), tr("&Take the file's version"), tr("in the file")};
    CConflictDlg dlg(texts, m_pcfax.Base(), current, m_pcfax.Book(), CAddressBook::kPcFaxLists, this);
    if (dlg.exec() != QDialog::Accepted) return false;
    const ListChange change = dlg.ChangeToMine();
    // The next round must compare with what the file holds now. With the old base the same
    // conflict would be found again.
    m_pcfax.SetBase(current);
    if (!change.isEmpty()) m_pcfax.Apply(tr("Take the file's changes"), change);
  }
  return false;
}

// Returns true if the caller may go on: nothing was modified, the save succeeded, or the user
// chose to discard. The copy itself is not changed here.
bool CMainWindow::LeaveUnsaved(CWorkingCopy* copy, const QString& question, const QString& discardText,
                               const std::function<bool()>& save) {
  if (!copy->IsModified()) return true;
  QMessageBox box(QMessageBox::Warning, tr("Roster Desk"), question, QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("unsavedChanges"));
  QPushButton* saveButton = nullptr;
  if (save) {
    saveButton = box.addButton(tr("&Save"), QMessageBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("save"));
  }
  QPushButton* discard = box.addButton(discardText, QMessageBox::DestructiveRole);
  discard->setObjectName(QStringLiteral("discard"));
  QPushButton* keep = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
  keep->setObjectName(QStringLiteral("cancel"));
  // Enter must not lose work: the default is Save, or Cancel where the caller passed no save
  // function.
  box.setDefaultButton(saveButton ? saveButton : keep);
  box.exec();
  // A save that fails or is cancelled counts as staying, so its result is passed on.
  if (saveButton && box.clickedButton() == saveButton) return save();
  return box.clickedButton() == discard;
}

}  // namespace editor
