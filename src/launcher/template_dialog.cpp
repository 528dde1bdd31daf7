#include "launcher/template_dialog.h"

#include <QAbstractButton>

#include "dialogkit/dialog_builder.h"
#include "dialogkit/dialog_units.h"
#include "launcher/launcher_resources.h"
#include "launcher/launcher_templates.h"

namespace launcher {

CTemplateDialog::CTemplateDialog(int templateId, const CLauncherResources& resources, QWidget* parent)
    : QDialog(parent), m_resources(resources) {
  setObjectName(QString::number(templateId));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  const trellis::DialogTemplate* tmpl = FindTemplate(templateId);
  if (tmpl == nullptr) return;
  const trellis::DialogTexts* texts = resources.DialogTexts(templateId);
  if (texts != nullptr) setWindowTitle(QString::fromUtf16(texts->caption));
  const QFont font = trellis::TemplateFont(tmpl->fontFace, tmpl->pointSize);
  setFont(font);
  const trellis::CDialogUnits units(font);
  for (QWidget* w : trellis::BuildDialogControls(this, *tmpl, texts, units)) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      const int id = w->objectName().toInt();
      connect(button, &QAbstractButton::clicked, this, [this, id] {
        if (id == 1) OnOK();
        else if (id == 2) OnCancel();
        else OnCommand(id);
      });
    }
  }
  setFixedSize(trellis::TemplateClientSize(*tmpl, units));
}

int CTemplateDialog::DoModal() {
  OnInitDialog();
  return exec();
}

QWidget* CTemplateDialog::GetDlgItem(int id) const {
  return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

}  // namespace launcher
