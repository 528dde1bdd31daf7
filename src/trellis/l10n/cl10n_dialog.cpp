#include "trellis/l10n/cl10n_dialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "dialogkit/dialog_builder.h"
#include "dialogkit/dialog_units.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/l10n/language_lookup.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/ui_host.h"

namespace trellis {
namespace {

// Help contexts of dialogs start here, as the framework numbers them.
constexpr uint32_t kHelpResourceBase = 0x20000;

}  // namespace

CL10NDialog::CL10NDialog(int templateId, QWidget* parent, const CResourceCatalog& catalog)
    : QDialog(parent), m_catalog(catalog), m_nTemplateId(templateId) {
  setObjectName(QString::number(templateId));
}

CL10NDialog::~CL10NDialog() = default;

QWidget* CL10NDialog::GetDlgItem(int id) const {
  for (QWidget* w : m_controls) {
    if (w->objectName() == QString::number(id)) return w;
  }
  return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

bool CL10NDialog::Build(uint16_t language) {
  const DialogTemplate* tmpl = m_catalog.FindTemplate(m_nTemplateId);
  const LanguageResources* lang = m_catalog.FindLanguage(language);
  if (!tmpl || !lang) return false;
  const DialogTexts* texts = m_catalog.FindTexts(*lang, m_nTemplateId);

  // A second run starts from a fresh copy of the template.
  for (QWidget* w : m_controls) delete w;
  m_controls.clear();

  m_nLanguage = language;
  const QFont font = TemplateFont(tmpl->fontFace, tmpl->pointSize);
  setFont(font);
  const CDialogUnits units(font);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(texts ? QString::fromUtf16(texts->caption) : QString());
  setFixedSize(TemplateClientSize(*tmpl, units));
  m_controls = BuildDialogControls(this, *tmpl, texts, units);
  for (QWidget* w : m_controls) {
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      connect(button, &QPushButton::clicked, this, &CL10NDialog::OnButtonClicked);
    }
  }
  return true;
}

int CL10NDialog::DoModal() {
  const uint16_t language = FindResourceLanguage(m_catalog, ResourceType::Dialog, static_cast<uint32_t>(m_nTemplateId));
  if (language == 0) return -1;
  // No window can be made on this thread: nobody can answer.
  if (!EnsureUiHost()) return NeedsAnswer() ? IDCANCEL : -1;
  if (!Build(language)) return -1;

  m_bEnded = false;
  m_nResult = -1;
  OnInitDialog();
  if (m_bEnded) return m_nResult;
  if (NeedsAnswer() && UnattendedUi()) return IDCANCEL;

  setModal(true);
  const int result = exec();
  return m_bEnded ? m_nResult : result;
}

void CL10NDialog::EndDialog(int result) {
  m_bEnded = true;
  m_nResult = result;
  if (isVisible()) done(result);
}

bool CL10NDialog::ExecuteDlgInit() {
  const uint16_t language =
      FindResourceLanguage(m_catalog, ResourceType::DialogInit, static_cast<uint32_t>(m_nTemplateId), m_nLanguage);
  const LanguageResources* lang = language ? m_catalog.FindLanguage(language) : nullptr;
  const DialogTexts* texts = lang ? m_catalog.FindTexts(*lang, m_nTemplateId) : nullptr;
  if (!texts) return true;  // no init data: nothing to execute
  for (const DialogInitEntry& entry : texts->initData) {
    QWidget* w = GetDlgItem(entry.controlId);
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      list->addItem(QString::fromUtf16(entry.text));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      combo->addItem(QString::fromUtf16(entry.text));
    } else {
      return false;
    }
  }
  return true;
}

bool CL10NDialog::OnInitDialog() {
  if (!ExecuteDlgInit()) {
    EndDialog(-1);
    return false;
  }
  if (!UpdateData(false)) {
    EndDialog(-1);
    return false;
  }
  if (QWidget* help = GetDlgItem(ID_HELP)) help->setVisible(AfxGetApp().HelpAvailable());
  return true;
}

bool CL10NDialog::DoDataExchange(bool) { return true; }

bool CL10NDialog::UpdateData(bool saveAndValidate) { return DoDataExchange(saveAndValidate); }

void CL10NDialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void CL10NDialog::OnCancel() { EndDialog(IDCANCEL); }

void CL10NDialog::OnHelp() {
  AfxGetApp().WinHelp(kHelpResourceBase + static_cast<uint32_t>(m_nTemplateId), HELP_CONTEXT);
}

void CL10NDialog::OnCommand(int) {}

void CL10NDialog::accept() { OnOK(); }

void CL10NDialog::reject() { OnCancel(); }

void CL10NDialog::OnButtonClicked() {
  auto* button = qobject_cast<QPushButton*>(sender());
  if (!button) return;
  bool ok = false;
  const int id = button->objectName().toInt(&ok);
  if (!ok) return;
  switch (id) {
    case IDOK: OnOK(); break;
    case IDCANCEL: OnCancel(); break;
    case ID_HELP: OnHelp(); break;
    default: OnCommand(id); break;
  }
}

}  // namespace trellis
