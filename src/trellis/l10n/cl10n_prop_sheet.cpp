#include "trellis/l10n/cl10n_prop_sheet.h"

#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>
#include <string>

#include "dialogkit/dialog_builder.h"
#include "dialogkit/dialog_units.h"
#include "trellis/l10n/language_lookup.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/platform_texts.h"
#include "trellis/l10n/ui_host.h"

namespace trellis {
namespace {

// Layout of the sheet around its pages, in dialog units of the sheet font.
constexpr int kMarginDu = 7;
constexpr int kButtonWidthDu = 50;
constexpr int kButtonHeightDu = 14;

QPushButton* MakeButton(QWidget* parent, int id) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::number(id));
  button->setAutoDefault(true);
  return button;
}

void FocusFirstTabStop(QWidget* page) {
  for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace

CResourceException::CResourceException(int templateId)
    : std::runtime_error("dialog template " + std::to_string(templateId) + " exists in no language"),
      m_nTemplateId(templateId) {}

CL10NPropSheet::CL10NPropSheet(QWidget* parent, const CResourceCatalog& catalog)
    : QDialog(parent),
      m_catalog(catalog),
      m_pStack(new QStackedWidget(this)),
      m_pLine(new QFrame(this)),
      m_pBack(MakeButton(this, ID_WIZBACK)),
      m_pNext(MakeButton(this, ID_WIZNEXT)),
      m_pFinish(MakeButton(this, ID_WIZFINISH)),
      m_pCancel(MakeButton(this, ID_SHEET_CANCEL)),
      m_pHelp(MakeButton(this, ID_SHEET_HELP)) {
  setObjectName(QStringLiteral("L10nPropSheet"));
  m_pLine->setFrameShape(QFrame::HLine);
  m_pLine->setFrameShadow(QFrame::Sunken);
  connect(m_pBack, &QPushButton::clicked, this, &CL10NPropSheet::OnBack);
  connect(m_pNext, &QPushButton::clicked, this, &CL10NPropSheet::OnNext);
  connect(m_pFinish, &QPushButton::clicked, this, &CL10NPropSheet::OnFinish);
  connect(m_pCancel, &QPushButton::clicked, this, &CL10NPropSheet::OnCancel);
  connect(m_pHelp, &QPushButton::clicked, this, &CL10NPropSheet::OnHelp);
}

CL10NPropSheet::~CL10NPropSheet() = default;

void CL10NPropSheet::AddPage(CL10NPropPage* page) {
  page->Attach(this);
  m_pages.push_back(page);
  m_pStack->addWidget(page);
}

CL10NPropPage* CL10NPropSheet::GetPage(int index) const {
  return (index >= 0 && index < GetPageCount()) ? m_pages[static_cast<size_t>(index)] : nullptr;
}

CL10NPropPage* CL10NPropSheet::GetActivePage() const { return GetPage(m_nActive); }

QPushButton* CL10NPropSheet::Button(int id) const {
  switch (id) {
    case ID_WIZBACK: return m_pBack;
    case ID_WIZNEXT: return m_pNext;
    case ID_WIZFINISH: return m_pFinish;
    case ID_SHEET_CANCEL: return m_pCancel;
    case ID_SHEET_HELP: return m_pHelp;
    default: return nullptr;
  }
}

QFont CL10NPropSheet::SheetFont() const {
  if (m_font) return *m_font;
  const DialogTemplate* first = m_pages.empty() ? nullptr : m_catalog.FindTemplate(m_pages.front()->TemplateId());
  return first ? TemplateFont(first->fontFace, first->pointSize) : TemplateFont(u"MS Shell Dlg", 9);
}

void CL10NPropSheet::BuildPageArray() {
  m_resources.clear();
  for (CL10NPropPage* page : m_pages) {
    const uint32_t id = static_cast<uint32_t>(page->TemplateId());
    const uint16_t language = FindResourceLanguage(m_catalog, ResourceType::Dialog, id);
    const LanguageResources* lang = language ? m_catalog.FindLanguage(language) : nullptr;
    if (!lang) throw CResourceException(page->TemplateId());
    m_resources.push_back({m_catalog.FindTemplate(page->TemplateId()), m_catalog.FindTexts(*lang, page->TemplateId())});
  }
}

void CL10NPropSheet::LayoutSheet() {
  const QFont font = SheetFont();
  setFont(font);
  const CDialogUnits units(font);
  const PlatformTexts& texts = L10nPlatformTexts(m_catalog);
  m_pBack->setText(QString::fromUtf16(texts.back));
  m_pNext->setText(QString::fromUtf16(texts.next));
  m_pFinish->setText(QString::fromUtf16(texts.finish));
  m_pCancel->setText(QString::fromUtf16(texts.cancel));
  m_pHelp->setText(QString::fromUtf16(texts.help));

  QSize pageArea(0, 0);
  for (const PageResources& res : m_resources) pageArea = pageArea.expandedTo(TemplateClientSize(*res.tmpl, units));

  const int marginX = units.ToPixelsX(kMarginDu);
  const int marginY = units.ToPixelsY(kMarginDu);
  const int buttonHeight = units.ToPixelsY(kButtonHeightDu);
  // A button is at least 50 dialog units wide and wide enough for its text.
  auto widthOf = [&](QPushButton* b) { return std::max(units.ToPixelsX(kButtonWidthDu), b->sizeHint().width()); };
  const int backWidth = widthOf(m_pBack);
  const int forwardWidth = std::max(widthOf(m_pNext), widthOf(m_pFinish));
  const int cancelWidth = widthOf(m_pCancel);
  const int helpWidth = m_bHasHelp ? widthOf(m_pHelp) : 0;
  const int buttonsWidth = backWidth + forwardWidth + marginX + cancelWidth + (m_bHasHelp ? marginX + helpWidth : 0);

  const int width = std::max(pageArea.width() + 2 * marginX, buttonsWidth + 2 * marginX);
  const int lineY = marginY + pageArea.height() + marginY;
  const int buttonY = lineY + 2 + marginY;
  setFixedSize(width, buttonY + buttonHeight + marginY);

  m_pStack->setGeometry(marginX, marginY, pageArea.width(), pageArea.height());
  m_pLine->setGeometry(marginX, lineY, width - 2 * marginX, 2);
  int x = width - marginX;
  m_pHelp->setVisible(m_bHasHelp);
  if (m_bHasHelp) {
    x -= helpWidth;
    m_pHelp->setGeometry(x, buttonY, helpWidth, buttonHeight);
    x -= marginX;
  }
  x -= cancelWidth;
  m_pCancel->setGeometry(x, buttonY, cancelWidth, buttonHeight);
  x -= marginX + forwardWidth;
  m_pNext->setGeometry(x, buttonY, forwardWidth, buttonHeight);
  m_pFinish->setGeometry(x, buttonY, forwardWidth, buttonHeight);
  x -= backWidth;
  m_pBack->setGeometry(x, buttonY, backWidth, buttonHeight);
}

int CL10NPropSheet::DoModal() {
  BuildPageArray();
  if (m_pages.empty()) return -1;
  if (!EnsureUiHost() || UnattendedUi()) return IDCANCEL;

  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  for (CL10NPropPage* page : m_pages) page->Destroy();
  m_nActive = -1;
  m_bEnded = false;
  m_nResult = -1;
  LayoutSheet();
  SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);

  if (!ActivateFrom(0, +1)) return -1;
  if (m_bEnded) return m_nResult;
  setModal(true);
  const int result = exec();
  return m_bEnded ? m_nResult : (result == QDialog::Rejected ? IDCANCEL : result);
}

bool CL10NPropSheet::ActivateFrom(int index, int step) {
  const QFont font = SheetFont();
  for (int i = index; i >= 0 && i < GetPageCount(); i += step) {
    CL10NPropPage* page = m_pages[static_cast<size_t>(i)];
    if (!page->IsCreated()) {
      const PageResources& res = m_resources[static_cast<size_t>(i)];
      page->Create(*res.tmpl, res.texts, font);
    }
    if (page->OnSetActive()) {
      ShowPage(i);
      return true;
    }
  }
  return false;
}

void CL10NPropSheet::ShowPage(int index) {
  m_nActive = index;
  CL10NPropPage* page = m_pages[static_cast<size_t>(index)];
  m_pStack->setCurrentWidget(page);
  setWindowTitle(page->Caption());
  UpdateHelpButton();
  FocusFirstTabStop(page);
}

void CL10NPropSheet::UpdateHelpButton() {
  const CL10NPropPage* page = GetActivePage();
  m_pHelp->setEnabled(page && page->HasHelp());
}

void CL10NPropSheet::SetWizardButtons(uint32_t flags) {
  m_dwWizButtons = flags;
  m_pBack->setEnabled((flags & PSWIZB_BACK) != 0);
  const bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  // Next and Finish share one place; the page says which one it shows.
  m_pFinish->setVisible(finish);
  m_pFinish->setEnabled((flags & PSWIZB_FINISH) != 0);
  m_pNext->setVisible(!finish);
  m_pNext->setEnabled(!finish && (flags & PSWIZB_NEXT) != 0);
  (finish ? m_pFinish : m_pNext)->setDefault(true);
}

int CL10NPropSheet::IndexOfTemplate(int templateId) const {
  for (int i = 0; i < GetPageCount(); ++i) {
    if (m_pages[static_cast<size_t>(i)]->TemplateId() == templateId) return i;
  }
  return -1;
}

void CL10NPropSheet::OnNext() { Step(+1); }

void CL10NPropSheet::OnBack() { Step(-1); }

void CL10NPropSheet::Step(int direction) {
  CL10NPropPage* page = GetActivePage();
  if (!page) return;
  // The page may keep the user (-1), name the template to go to, or let the
  // sheet take the neighbour in the direction of the button (0).
  const int answer = direction > 0 ? page->OnWizardNext() : page->OnWizardBack();
  if (answer == -1) return;
  const int target = answer == 0 ? m_nActive + direction : IndexOfTemplate(answer);
  if (target < 0 || target >= GetPageCount()) return;
  if (!page->OnKillActive()) return;
  const int from = m_nActive;
  if (!ActivateFrom(target, target > from ? +1 : -1)) {
    // No page that way takes the activation: the user stays here.
    page->OnSetActive();
    ShowPage(from);
  }
}

void CL10NPropSheet::OnFinish() {
  CL10NPropPage* page = GetActivePage();
  if (page && !page->OnWizardFinish()) return;
  EndDialog(ID_WIZFINISH);
}

void CL10NPropSheet::OnCancel() {
  CL10NPropPage* page = GetActivePage();
  if (page && !page->OnQueryCancel()) return;
  for (CL10NPropPage* p : m_pages) {
    if (p->IsCreated()) p->OnReset();
  }
  EndDialog(IDCANCEL);
}

void CL10NPropSheet::OnHelp() {
  if (CL10NPropPage* page = GetActivePage()) page->OnHelp();
}

void CL10NPropSheet::reject() { OnCancel(); }

void CL10NPropSheet::EndDialog(int result) {
  m_bEnded = true;
  m_nResult = result;
  if (isVisible()) done(result);
}

void CL10NPropSheet::PressButton(int buttonId) {
  QMetaObject::invokeMethod(
      this,
      [this, buttonId] {
        switch (buttonId) {
          case ID_WIZBACK: OnBack(); break;
          case ID_WIZNEXT: OnNext(); break;
          case ID_WIZFINISH: OnFinish(); break;
          case ID_SHEET_CANCEL: OnCancel(); break;
          case ID_SHEET_HELP: OnHelp(); break;
          default: break;
        }
      },
      Qt::QueuedConnection);
}

}  // namespace trellis
