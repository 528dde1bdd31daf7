#include "trellis/l10n/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "trellis/core/ctrellis_app.h"
#include "trellis/l10n/platform_texts.h"
#include "trellis/l10n/string_table.h"
#include "trellis/l10n/ui_host.h"

namespace trellis {
namespace {

constexpr uint32_t kButtonMask = 0x0F;
constexpr uint32_t kIconMask = 0xF0;

// The caption comes from the application's title, as the platform's message
// box takes it: the box's caption is put in its place for the duration of
// the box and the old title is restored on every way out.
//
// The toolkit appends an application title, once one is set, to the title
// of every window shown after it, and offers no way to unset it again. So
// the box sets no title of its own where the host has none (the host's
// title is then its name): its caption is its own window title, and the
// windows shown after it keep their captions exactly. Where the host has a
// title, the box takes its place, so that the toolkit adds nothing to the
// caption, and gives it back afterwards.
class CAppTitleSwap {
 public:
  explicit CAppTitleSwap(const QString& title)
      : m_strOld(QGuiApplication::applicationDisplayName()),
        m_bSwapped(m_strOld != QCoreApplication::applicationName()) {
    if (m_bSwapped) QGuiApplication::setApplicationDisplayName(title);
  }
  ~CAppTitleSwap() {
    if (m_bSwapped) QGuiApplication::setApplicationDisplayName(m_strOld);
  }
  CAppTitleSwap(const CAppTitleSwap&) = delete;
  CAppTitleSwap& operator=(const CAppTitleSwap&) = delete;

 private:
  QString m_strOld;
  bool m_bSwapped;
};

int AnswerWithoutPerson(uint32_t style) { return (style & kButtonMask) == MB_OKCANCEL ? IDCANCEL : IDOK; }

QMessageBox::Icon IconOf(uint32_t style) {
  switch (style & kIconMask) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int ShowBox(const QString& text, const QString& caption, uint32_t style, uint32_t helpContext,
            const PlatformTexts& buttons) {
  if (!EnsureUiHost() || UnattendedUi()) return AnswerWithoutPerson(style);

  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  QMessageBox box(owner);
  box.setObjectName(QString::fromLatin1(kMessageBoxObjectName));
  box.setWindowModality(Qt::ApplicationModal);
  box.setTextFormat(Qt::PlainText);
  box.setIcon(IconOf(style));
  box.setText(text);
  box.setWindowTitle(caption);

  QPushButton* ok = box.addButton(QString::fromUtf16(buttons.ok), QMessageBox::AcceptRole);
  ok->setObjectName(QString::number(IDOK));
  QPushButton* cancel = nullptr;
  if ((style & kButtonMask) == MB_OKCANCEL) {
    cancel = box.addButton(QString::fromUtf16(buttons.cancel), QMessageBox::RejectRole);
    cancel->setObjectName(QString::number(IDCANCEL));
  }
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel ? cancel : ok);

  // F1 asks the library's help for the box's context, when it has one.
  if (helpContext != 0 && AfxGetApp().HelpAvailable()) {
    auto* f1 = new QShortcut(QKeySequence::HelpContents, &box);
    QObject::connect(f1, &QShortcut::activated, &box,
                     [helpContext] { AfxGetApp().WinHelp(helpContext, HELP_CONTEXT); });
  }

  CAppTitleSwap title(caption);
  box.exec();
  return (cancel && box.clickedButton() == cancel) ? IDCANCEL : IDOK;
}

}  // namespace

int L10nMessageBoxText(const std::u16string& text, uint32_t style, uint32_t helpContext) {
  const std::u16string caption = LoadL10nString(IDS_MESSAGE_CAPTION);
  return ShowBox(QString::fromStdU16String(text), QString::fromStdU16String(caption), style, helpContext,
                 L10nPlatformTexts());
}

int L10nMessageBox(uint32_t stringId, uint32_t style, uint32_t helpContext) {
  return L10nMessageBoxText(LoadL10nString(stringId), style, helpContext);
}

int L10nMessageBoxFormat(uint32_t stringId, uint32_t style, uint32_t helpContext,
                         std::initializer_list<CFormatArg> args) {
  return L10nMessageBoxText(FormatL10n(LoadL10nString(stringId), args), style, helpContext);
}

int PlainMessageBox(const std::u16string& text, const std::u16string& caption, uint32_t style) {
  static constexpr PlatformTexts kPlain{u"OK", u"Cancel", u"", u"", u"", u""};
  return ShowBox(QString::fromStdU16String(text), QString::fromStdU16String(caption), style, 0, kPlain);
}

}  // namespace trellis
