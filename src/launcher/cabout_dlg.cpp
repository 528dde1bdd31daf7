#include "launcher/cabout_dlg.h"

#include <QLabel>
#include <QScreen>
#include <QUrl>

#include "launcher/launcher_ids.h"
#include "launcher/launcher_resources.h"
#include "platform/ui/desktop_open.h"

#ifndef LAUNCHER_PRODUCT_VERSION
#error "the build names the product version"
#endif

namespace launcher {

QString ProductVersion() { return QStringLiteral(LAUNCHER_PRODUCT_VERSION); }

CAboutDlg::CAboutDlg(const CLauncherResources& resources, QWidget* parent)
    : CTemplateDialog(IDD_ABOUTBOX, resources, parent) {}

void CAboutDlg::OnInitDialog() {
  const QString product = m_resources.String(IDS_PRODUCT_NAME);
  bool fontMade = false;
  if (auto* name = Item<QLabel>(IDC_PRODUCT_NAME); name != nullptr && !product.isEmpty()) {
    QFont font = name->font();
    font.setPointSize(18);
    font.setWeight(QFont::Bold);
    name->setFont(font);
    name->setText(product);
    fontMade = true;
  }
  if (fontMade || product.isEmpty()) {
    if (auto* program = Item<QLabel>(IDC_PROGRAM_NAME)) program->setText(m_resources.String(IDS_PROGRAM_NAME));
  }
  const QString versionFormat = m_resources.String(IDS_VERSION);
  if (auto* version = Item<QLabel>(IDC_VERSION); version != nullptr && !versionFormat.isEmpty()) {
    QString text = versionFormat;
    text.replace(QStringLiteral("%s"), ProductVersion());
    version->setText(text);
  }
  if (auto* icon = Item<QLabel>(IDC_ABOUT_ICON)) {
    const QPixmap picture = m_resources.OwnIcon(IDI_ABOUT);
    icon->setPixmap(picture);
    if (!picture.isNull()) icon->resize(picture.deviceIndependentSize().toSize());
  }
  // Centred over its owner, or on the screen when it has none.
  if (parentWidget() != nullptr && parentWidget()->isVisible()) {
    move(parentWidget()->frameGeometry().center() - rect().center());
  } else if (const QScreen* s = screen()) {
    move(s->availableGeometry().center() - rect().center());
  }
}

void CAboutDlg::OnCommand(int id) {
  if (id != IDC_HOMEPAGE) return;
  // Always the program's own address; a failure to open it is not reported.
  const QString url = m_resources.OwnString(IDS_HOMEPAGE_URL).left(255);
  if (!url.isEmpty()) platform::OpenUrlWithDesktop(url.toStdString());
}

}  // namespace launcher
