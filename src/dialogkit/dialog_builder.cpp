#include "dialogkit/dialog_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <algorithm>

namespace trellis {
namespace {

using namespace style;

bool Has(uint32_t styleBits, uint32_t flag) { return (styleBits & flag) == flag; }

void ApplyFocus(QWidget* w, const ControlTemplate& c) {
  // Controls without a tab stop still take the focus when clicked, as they
  // do on Windows, but Tab passes them by.
  w->setFocusPolicy(Has(c.style, WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

QWidget* CreateControl(QWidget* parent, const ControlTemplate& c, const QString& text, const CDialogUnits& units) {
  QWidget* w = nullptr;
  QRect rect = units.ToPixels(c.x, c.y, c.cx, c.cy);
  switch (c.kind) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(true);
      button->setDefault(Has(c.style, BS_DEFPUSHBUTTON));
      ApplyFocus(button, c);
      w = button;
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(text, parent);
      ApplyFocus(box, c);
      w = box;
      break;
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(text, parent);
      ApplyFocus(radio, c);
      w = radio;
      break;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      if (Has(c.style, ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
      if (Has(c.style, ES_NUMBER)) {
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
      }
      edit->setReadOnly(Has(c.style, ES_READONLY));
      edit->setFrame(Has(c.style, WS_BORDER));
      if (Has(c.exStyle, WS_EX_ACCEPTFILES)) edit->setProperty(kAcceptFilesProperty, true);
      ApplyFocus(edit, c);
      w = edit;
      break;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setFrameShape(Has(c.style, WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
      list->setVerticalScrollBarPolicy(Has(c.style, WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      ApplyFocus(list, c);
      w = list;
      break;
    }
    case ControlKind::ListView:
    case ControlKind::RecordView: {
      // A report view starts without columns; its owner adds them, or
      // gives it a model with them.
      QTreeView* view = nullptr;
      if (c.kind == ControlKind::ListView) {
        auto* items = new QTreeWidget(parent);
        items->setColumnCount(0);
        view = items;
      } else {
        view = new QTreeView(parent);
      }
      view->setRootIsDecorated(false);
      view->setItemsExpandable(false);
      view->setUniformRowHeights(true);
      view->setAllColumnsShowFocus(true);
      view->setSelectionMode(QAbstractItemView::ExtendedSelection);
      view->header()->setSectionsClickable(true);
      view->header()->setStretchLastSection(false);
      view->setFrameShape(Has(c.style, WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
      ApplyFocus(view, c);
      w = view;
      break;
    }
    case ControlKind::Static: {
      auto* label = new QLabel(text, parent);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      const Qt::Alignment horizontal = Has(c.style, SS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
      label->setAlignment(horizontal | Qt::AlignTop);
      w = label;
      break;
    }
    case ControlKind::Icon: {
      auto* label = new QLabel(parent);
      const QPixmap icon = L10nIcon(c.iconId);
      if (!icon.isNull()) label->setPixmap(icon);
      // An icon control takes the size of its icon, as on Windows.
      rect.setSize(QSize(32, 32));
      w = label;
      break;
    }
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setRange(0, 100);
      bar->setValue(0);
      bar->setTextVisible(false);
      w = bar;
      break;
    }
    case ControlKind::GroupBox: {
      auto* group = new QGroupBox(text, parent);
      group->setFocusPolicy(Qt::NoFocus);
      w = group;
      break;
    }
    case ControlKind::EtchedLine: {
      auto* line = new QFrame(parent);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      // An etched line is two pixels high whatever its template says.
      rect.setHeight(std::max(rect.height(), 2));
      w = line;
      break;
    }
  }
  w->setObjectName(QString::number(c.id));
  w->setGeometry(rect);
  return w;
}

bool TakesMnemonicFocus(const ControlTemplate& c) {
  return (c.style & WS_TABSTOP) != 0 && c.kind != ControlKind::Static && c.kind != ControlKind::GroupBox;
}

}  // namespace

QString ControlTextOf(const DialogTexts* texts, int id) {
  if (!texts) return {};
  for (const ControlText& t : texts->controls) {
    if (t.id == id) return QString::fromUtf16(t.text);
  }
  return {};
}

std::vector<QWidget*> BuildDialogControls(QWidget* parent, const DialogTemplate& tmpl, const DialogTexts* texts,
                                          const CDialogUnits& units) {
  std::vector<QWidget*> widgets;
  widgets.reserve(tmpl.controls.size());
  for (const ControlTemplate& c : tmpl.controls) {
    const QString text = c.id == IDC_STATIC ? QString() : ControlTextOf(texts, c.id);
    widgets.push_back(CreateControl(parent, c, text, units));
  }
  // A label's mnemonic moves the focus to the next control that takes the
  // tab stop, as the dialog manager does.
  for (size_t i = 0; i < widgets.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(widgets[i]);
    if (!label || tmpl.controls[i].kind != ControlKind::Static) continue;
    for (size_t j = i + 1; j < widgets.size(); ++j) {
      if (TakesMnemonicFocus(tmpl.controls[j])) {
        label->setBuddy(widgets[j]);
        // Screen readers name most controls after their buddy label, but
        // lists only by their own accessible name.
        if (qobject_cast<QAbstractItemView*>(widgets[j]) && widgets[j]->accessibleName().isEmpty()) {
          widgets[j]->setAccessibleName(StripMnemonic(label->text()));
        }
        break;
      }
    }
  }
  return widgets;
}

QSize TemplateClientSize(const DialogTemplate& tmpl, const CDialogUnits& units) {
  return QSize(units.ToPixelsX(tmpl.cx), units.ToPixelsY(tmpl.cy));
}

QPixmap L10nIcon(int id, int size) {
  if (id <= 0) return {};
  QPixmap picture(QStringLiteral(":/trellis/l10n/icons/%1.png").arg(id));
  if (picture.isNull() || picture.width() == size) return picture;
  return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString StripMnemonic(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) {
      ++i;  // "&&" keeps one ampersand; "&x" keeps x
    }
    out += text[i];
  }
  return out;
}

}  // namespace trellis
