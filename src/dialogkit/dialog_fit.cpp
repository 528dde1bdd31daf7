#include "dialogkit/dialog_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "dialogkit/dialog_builder.h"

namespace trellis {

QString FitProblem(QWidget* w) {
  const QFontMetrics fm(w->font());
  QStyle* style = w->style();
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    const QString text = StripMnemonic(button->text());
    if (text.isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (fm.horizontalAdvance(text) > contents.width() || fm.height() > contents.height()) {
      return QStringLiteral("button text %1 px wide in %2 px").arg(fm.horizontalAdvance(text)).arg(contents.width());
    }
    return {};
  }
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    const auto* button = static_cast<QAbstractButton*>(w);
    const QString text = StripMnemonic(button->text());
    if (text.isEmpty()) return {};
    const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
    const int indicatorHeight =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, w);
    const int spacing =
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    const int needed = indicator + spacing + fm.horizontalAdvance(text);
    if (needed > w->width() || std::max(indicatorHeight, fm.height()) > w->height()) {
      return QStringLiteral("needs %1 x %2 px in %3 x %4")
          .arg(needed)
          .arg(std::max(indicatorHeight, fm.height()))
          .arg(w->width())
          .arg(w->height());
    }
    return {};
  }
  if (auto* group = qobject_cast<QGroupBox*>(w)) {
    if (group->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = StripMnemonic(group->title());
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group->alignment();
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (label.right() >= group->width() || fm.horizontalAdvance(option.text) > label.width()) {
      return QStringLiteral("group title ends at %1 of %2 px").arg(label.right()).arg(group->width());
    }
    return {};
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QString text = StripMnemonic(label->text());
    if (text.isEmpty()) return {};
    // Statics wrap at word boundaries; a word wider than the control, or
    // more lines than its height holds, would be cut off.
    const QRect bounds = fm.boundingRect(QRect(0, 0, label->width(), 100000),
                                         Qt::TextWordWrap | static_cast<int>(label->alignment().toInt()), text);
    if (bounds.width() > label->width() || bounds.height() > label->height()) {
      return QStringLiteral("text needs %1 x %2 px in %3 x %4")
          .arg(bounds.width())
          .arg(bounds.height())
          .arg(label->width())
          .arg(label->height());
    }
    return {};
  }
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    const int room = list->width() - 2 * list->frameWidth() - style->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    for (int i = 0; i < list->count(); ++i) {
      // An entry of several lines needs the width of its widest.
      int needed = 0;
      for (const QString& line : list->item(i)->text().split(QLatin1Char('\n'))) {
        needed = std::max(needed, fm.horizontalAdvance(line));
      }
      if (!list->item(i)->icon().isNull()) needed += list->iconSize().width() + 4;
      if (needed > room) return QStringLiteral("entry %1 needs %2 px in %3").arg(i).arg(needed).arg(room);
    }
  }
  return {};
}

}  // namespace trellis
