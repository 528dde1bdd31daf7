// Roster Desk's window: the lists on the left, the chosen list's table in
// the middle with its find field, the chosen entry's form on the right, and
// the device's state in the status bar. Two working copies stand behind
// it: the device's book and the PC-fax address book file.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "device_link.h"
#include "list_model.h"
#include "working_copy.h"

class QAction;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class QUndoGroup;

namespace editor {

class CEntryForm;
class CListNav;

class CMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `pcFaxFile`: the PC-fax address book file to open (empty: the last one,
  // else the default file).
  explicit CMainWindow(const QString& pcFaxFile = QString(), QWidget* parent = nullptr);
  ~CMainWindow() override;

  // Looks at the device once the window is up: reads it when ready, else
  // says why it is not there and keeps looking.
  void Start();
  // Files named on the command line or dropped on the window: an address
  // book file opens, a device backup is restored, vCard and CSV files are
  // imported. They wait until the device has been looked at, so that an
  // import can go into its lists.
  void OpenFiles(const QStringList& paths);

  CWorkingCopy* DeviceCopy() { return &m_device; }
  CWorkingCopy* PcFaxCopy() { return &m_pcfax; }
  CListNav* Nav() const { return m_pNav; }
  QTableView* Table() const { return m_pTable; }
  CEntryForm* Form() const { return m_pForm; }
  QString PcFaxPath() const { return m_pcfaxPath; }
  QString DeviceStateText() const;
  QString BannerText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Building (main_window.cpp).
  void BuildActions();
  void BuildMenus();
  void BuildCentre();
  void ShowList(ListId id);
  void FitColumns();
  void UpdateCounts();
  void UpdateBanner();
  void UpdateActions();
  void UpdateTitle();
  void UpdateStatus();
  void OnSelectionChanged();
  CWorkingCopy* CopyOf(ListId id);
  QList<int> SelectedRows() const;
  void SelectNumber(ListId id, int row);
  int CurrentRow() const;

  // Editing (main_window_edit.cpp).
  void NewEntry();
  void DuplicateEntries();
  void DeleteEntries();
  void CopyToOtherFaxList();
  void CopyEntries(ListId from, const QList<Record>& records, ListId to);
  void OnEntriesDropped(ListId from, const QByteArray& bytes, ListId to);
  bool ShowFaults(CWorkingCopy* copy, const QString& what);

  // The device (main_window_device.cpp).
  void CheckDevice();
  void ReadFromDevice();
  bool ReadDevice(bool askFirst);
  void WriteToDevice();
  bool BackUpDevice(const CAddressBook& book, QString* path);
  void SetDeviceStatus(const CDeviceStatus& status);

  // Import, export, backup and restore (main_window_transfer.cpp).
  void Import(uint32_t sourceType, const QString& path);
  void ExportEntries();
  void BackUpToFile();
  void RestoreFromFile(const QString& path);
  void OpenPendingFiles();
  // The fax speed-dial sheet to a printer or a PDF file (main_window_print.cpp).
  void PrintSpeedDials();
  void OpenFile(const QString& path);
  // Where a file dialog of `what` starts, and the folder chosen last.
  QString StartFolder() const;
  void RememberFolder(const QString& file);

  // The PC-fax file (main_window_file.cpp).
  void OpenPcFaxFile(const QString& path);
  void OpenAddressBookFile();
  bool SaveAddressBookFile();
  // Whether the changes of `copy` may be left: asks, offering to discard
  // them, or (with `save`) to save them first.
  bool LeaveUnsaved(CWorkingCopy* copy, const QString& question, const QString& discardText,
                    const std::function<bool()>& save = {});

  CWorkingCopy m_device;
  CWorkingCopy m_pcfax;
  CDeviceLink m_link;
  CDeviceStatus m_status;
  QString m_deviceProblem;  // why the device's book is not shown
  QString m_pcfaxPath;
  QString m_pcfaxProblem;  // why the file could not be read (then nothing is saved over it)
  bool m_bPcFaxReadable = true;
  QTimer m_poll;
  bool m_bBusy = false;  // a device job or dialog runs
  bool m_bPainted = false;
  QStringList m_pendingFiles;  // given before the device was looked at

  std::array<std::unique_ptr<CListModel>, kListCount> m_models;
  QSortFilterProxyModel* m_pProxy;
  CListNav* m_pNav;
  QTableView* m_pTable;
  QLineEdit* m_pFind;
  QLabel* m_pBanner;
  CEntryForm* m_pForm;
  QLabel* m_pDeviceLabel;
  QLabel* m_pReadLabel;
  QLabel* m_pFileLabel;
  QUndoGroup* m_pUndoGroup;
  ListId m_current = ListId::Fax;
  std::array<int, kListCount> m_currentNumber{};  // the entry chosen in each list (by number)

  QAction* m_pRead;
  QAction* m_pWrite;
  QAction* m_pOpen;
  QAction* m_pSave;
  QAction* m_pNew;
  QAction* m_pDuplicate;
  QAction* m_pDelete;
  QAction* m_pCopyOther;
  QAction* m_pUndo;
  QAction* m_pRedo;
  QAction* m_pFindAction;
  QAction* m_pImport;
  QAction* m_pExport;
  QAction* m_pBackUp;
  QAction* m_pRestore;
  QAction* m_pPrint;
  QAction* m_pQuit;
  QAction* m_pAbout;
};

}  // namespace editor
