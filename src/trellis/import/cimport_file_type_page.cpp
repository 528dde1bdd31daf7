#include "trellis/import/cimport_file_type_page.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/path_kind.h"
#include "platform/text.h"
#include "trellis/import/address_source.h"
#include "trellis/import/cimport_wizard.h"
#include "trellis/import/csv_import.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

QString L10n(uint32_t id) { return QString::fromStdU16String(LoadL10nString(id)); }

}  // namespace

QStringList FileDialogFilters(const QString& windowsFilter) {
  const QStringList parts = windowsFilter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    if (description.isEmpty()) break;  // the closing "||"
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
      const QString pattern = p.trimmed();
      patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    // The description usually names its patterns already; the toolkit reads
    // them from the parentheses at its end, so they are written once, there.
    const qsizetype open = description.lastIndexOf(u'(');
    if (open > 0 && description.endsWith(u')')) description = description.left(open).trimmed();
    filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
  }
  return filters;
}

CImportFileTypeWizPage::CImportFileTypeWizPage() : CImportWizPage(IDD_IMPORT_FILE_TYPE, kHelpImportFileType) {}

bool CImportFileTypeWizPage::OnInitDialog() {
  m_pTypeList = Item<QListWidget>(IDC_FILE_TYPE_LIST);
  m_FileEdit.SubclassDlgItem(Item<QLineEdit>(IDC_FILE_PATH));
  connect(m_pTypeList, &QListWidget::currentRowChanged, this, &CImportFileTypeWizPage::OnSelChangeType);
  connect(Item<QCheckBox>(IDC_DEFAULT_WAB), &QCheckBox::clicked, this, &CImportFileTypeWizPage::OnDefaultWab);
  return CImportWizPage::OnInitDialog();
}

bool CImportFileTypeWizPage::DoDataExchange(bool saveAndValidate) {
  auto* edit = Item<QLineEdit>(IDC_FILE_PATH);
  if (!edit) return false;
  if (saveAndValidate) {
    m_strFile = edit->text();
  } else {
    edit->setText(m_strFile);
  }
  return true;
}

uint32_t CImportFileTypeWizPage::SelectedType() const {
  const QListWidgetItem* item = m_pTypeList ? m_pTypeList->currentItem() : nullptr;
  return item ? item->data(Qt::UserRole).toUInt() : IMPORT_SRC_CSV;
}

bool CImportFileTypeWizPage::OnSetActive() {
  SetPageButtons();
  CImportWizard& wizard = Wizard();
  if (m_bListEmpty) {
    const QSignalBlocker quiet(m_pTypeList);
    auto add = [&](uint32_t stringId, uint32_t type) {
      auto* item = new QListWidgetItem(L10n(stringId), m_pTypeList);
      item->setData(Qt::UserRole, type);
    };
    add(IDS_TYPE_CSV, IMPORT_SRC_CSV);
    add(IDS_TYPE_WAB, IMPORT_SRC_WAB);
    if (IsMapiOffered()) add(IDS_TYPE_MAPI, IMPORT_SRC_MAPI);
    m_bListEmpty = false;
  }
  {
    const QSignalBlocker quiet(m_pTypeList);
    int row = 0;
    for (int i = 0; i < m_pTypeList->count(); ++i) {
      if (m_pTypeList->item(i)->data(Qt::UserRole).toUInt() == wizard.m_nSourceType) row = i;
    }
    m_pTypeList->setCurrentRow(row);
  }
  m_nShownType = SelectedType();
  m_strFile = QString::fromStdU16String(wizard.m_strPath);
  UpdateData(false);
  EnableControls();
  return true;
}

void CImportFileTypeWizPage::EnableControls() {
  const uint32_t type = SelectedType();
  auto* defaultWab = Item<QCheckBox>(IDC_DEFAULT_WAB);
  const bool fileWanted = type == IMPORT_SRC_CSV || (type == IMPORT_SRC_WAB && !defaultWab->isChecked());
  defaultWab->setEnabled(type == IMPORT_SRC_WAB);
  for (const int id : {IDC_FILE_LABEL, IDC_FILE_PATH, IDC_BROWSE}) GetDlgItem(id)->setEnabled(fileWanted);
}

void CImportFileTypeWizPage::OnSelChangeType() {
  const uint32_t type = SelectedType();
  if (type != m_nShownType) {
    Item<QLineEdit>(IDC_FILE_PATH)->clear();
    m_nShownType = type;
  }
  EnableControls();
}

void CImportFileTypeWizPage::OnDefaultWab() {
  Item<QLineEdit>(IDC_FILE_PATH)->clear();
  EnableControls();
}

void CImportFileTypeWizPage::OnCommand(int id) {
  if (id == IDC_BROWSE) OnBrowse();
}

void CImportFileTypeWizPage::OnBrowse() {
  const uint32_t type = SelectedType();
  uint32_t filter = 0, extension = 0;
  if (type == IMPORT_SRC_CSV) {
    filter = IDS_FILTER_CSV;
    extension = IDS_EXTENSION_CSV;
  } else if (type == IMPORT_SRC_WAB && !Item<QCheckBox>(IDC_DEFAULT_WAB)->isChecked()) {
    filter = IDS_FILTER_WAB;
    extension = IDS_EXTENSION_WAB;
  } else {
    return;
  }
  auto* edit = Item<QLineEdit>(IDC_FILE_PATH);
  QFileDialog dialog(this);
  dialog.setObjectName(QString::fromLatin1(kFileDialogName));
  // The toolkit's own dialog, in the wizard's look and reachable like the
  // wizard's other windows; a desktop's native dialog may not exist at all.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(FileDialogFilters(L10n(filter)));
  dialog.setDefaultSuffix(L10n(extension));
  const QString current = edit->text();
  if (!current.isEmpty()) {
    const QFileInfo info(current);
    if (info.dir().exists()) dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
  }
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList chosen = dialog.selectedFiles();
  if (!chosen.isEmpty()) edit->setText(QFileInfo(chosen.front()).absoluteFilePath());
}

int CImportFileTypeWizPage::OnWizardNext() {
  UpdateData(true);
  CImportWizard& wizard = Wizard();
  const uint32_t type = SelectedType();
  wizard.m_nSourceType = type;
  wizard.m_strPath = m_strFile.toStdU16String();
  const bool fileWanted =
      type == IMPORT_SRC_CSV || (type == IMPORT_SRC_WAB && !Item<QCheckBox>(IDC_DEFAULT_WAB)->isChecked());
  if (fileWanted && !platform::IsExistingRegularFile(m_strFile.toStdString())) {
    L10nMessageBox(IDS_FILE_NOT_FOUND, MB_OK | MB_ICONEXCLAMATION);
    return -1;
  }
  if (type == IMPORT_SRC_CSV) {
    CStringArray fields;
    if (ReadCsvFirstLine(wizard.m_strPath, fields) != 0) {
      L10nMessageBox(IDS_CSV_UNREADABLE, MB_OK | MB_ICONEXCLAMATION);
      return -1;
    }
  }
  return CImportWizPage::OnWizardNext();
}

}  // namespace trellis
