// No translation is cut off: every text of every template, and every text
// the library puts into a template's controls later, fits its control at the
// template's font, in every language.
#include <gtest/gtest.h>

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
#include <memory>

#include "trellis/l10n/dialog_builder.h"
#include "trellis/l10n/dialog_units.h"
#include "trellis/l10n/l10n_format.h"
#include "trellis/l10n/resource_ids.h"
#include "trellis/l10n/string_table.h"
#include "testing/qt_test_support.h"

namespace trellis {
namespace {

// Why `w`'s text does not fit, or empty.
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
    const QRect bounds =
        fm.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap | label->alignment(), text);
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
      const int needed = fm.horizontalAdvance(list->item(i)->text());
      if (needed > room) return QStringLiteral("entry %1 needs %2 px in %3").arg(i).arg(needed).arg(room);
    }
  }
  return {};
}

struct BuiltTemplate {
  std::unique_ptr<QWidget> host;
  std::vector<QWidget*> controls;
  QWidget* Control(int id) const {
    for (QWidget* w : controls) {
      if (w->objectName() == QString::number(id)) return w;
    }
    return nullptr;
  }
};

BuiltTemplate Build(const DialogTemplate& tmpl, const LanguageResources& lang) {
  BuiltTemplate built;
  built.host = std::make_unique<QWidget>();
  const QFont font = TemplateFont(tmpl.fontFace, tmpl.pointSize);
  built.host->setFont(font);
  built.controls =
      BuildDialogControls(built.host.get(), tmpl, CResourceCatalog::Library().FindTexts(lang, tmpl.id), CDialogUnits(font));
  return built;
}

TEST(DialogFitTest, EveryTemplateTextFitsItsControlInEveryLanguage) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  int checked = 0;
  for (const LanguageResources* lang : catalog.Languages()) {
    for (const int id : {101, 102, 103, 104, 105, 107, 109, 110, 111}) {
      const DialogTemplate* tmpl = catalog.FindTemplate(id);
      ASSERT_NE(tmpl, nullptr);
      ASSERT_NE(catalog.FindTexts(*lang, id), nullptr) << lang->langId << " lacks " << id;
      const BuiltTemplate built = Build(*tmpl, *lang);
      for (QWidget* w : built.controls) {
        EXPECT_EQ(FitProblem(w), QString())
            << "language " << lang->langId << " template " << id << " control " << w->objectName().toStdString()
            << ": " << StripMnemonic(ControlTextOf(catalog.FindTexts(*lang, id), w->objectName().toInt()))
                           .toStdString();
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 14 * 60);
}

// Texts the library puts into template controls at run time, with the
// widest arguments they get.
struct RuntimeText {
  int templateId;
  std::vector<int> controls;
  std::vector<uint32_t> strings;
  int64_t argument;
  const char* suffix = "";  // what the owner appends to the string
};

const RuntimeText kRuntimeTexts[] = {
    {101, {1003}, {5, 6, 7, 8, 9}, 0},
    {101, {1005}, {10}, 100},
    {101, {1006}, {11}, 99999},
    {102, {1017}, {12, 13, 14, 15}, 0},
    {103, {1017}, {12, 13, 14, 15}, 0},
    {107, {1039}, {65, 66, 67}, 0},
    {107, {506, 507, 508, 509, 510}, {19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39}, 0},
    {107, {501, 502, 503, 504, 505}, {16, 17}, 0},
    {109, {1016}, {43}, 99999},
    // The address selection dialog: its Select button and well title.
    {IDD_ADDRESS_SELECT, {IDC_ADDRESS_SELECT}, {IDS_SOURCE_SELECT_BUTTON}, 0, " ->"},
    {IDD_ADDRESS_SELECT, {IDC_ADDRESS_WELL_TITLE}, {IDS_SOURCE_SELECT_WELL}, 0},
};

TEST(DialogFitTest, TextsSetAtRunTimeFitTheirControlsInEveryLanguage) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  for (const LanguageResources* lang : catalog.Languages()) {
    for (const RuntimeText& r : kRuntimeTexts) {
      const BuiltTemplate built = Build(*catalog.FindTemplate(r.templateId), *lang);
      for (const int control : r.controls) {
        QWidget* w = built.Control(control);
        ASSERT_NE(w, nullptr);
        for (const uint32_t id : r.strings) {
          const QString text = QString::fromStdU16String(
                                   FormatL10n(LoadL10nString(catalog, id, lang->langId), {r.argument})) +
                               QString::fromUtf8(r.suffix);
          if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
          else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
          EXPECT_EQ(FitProblem(w), QString()) << "language " << lang->langId << " template " << r.templateId
                                              << " control " << control << " string " << id << ": "
                                              << text.toStdString();
        }
      }
    }
    // The file types of the file type page's list.
    const BuiltTemplate page = Build(*catalog.FindTemplate(104), *lang);
    auto* types = qobject_cast<QListWidget*>(page.Control(1037));
    for (const uint32_t id : {53u, 54u, 55u}) types->addItem(QString::fromStdU16String(LoadL10nString(catalog, id, lang->langId)));
    EXPECT_EQ(FitProblem(types), QString()) << "language " << lang->langId;
  }
}

}  // namespace
}  // namespace trellis

namespace trellis {
namespace {

// The measurement itself must notice a text that is cut off.
TEST(DialogFitTest, MeasurementNoticesTextsThatAreCutOff) {
  QWidget host;
  host.setFont(TemplateFont(u"MS Shell Dlg", 9));
  const CDialogUnits units(host.font());
  auto* label = new QLabel(QStringLiteral("A text far too long for the small label it was put in"), &host);
  label->setWordWrap(true);
  label->setGeometry(units.ToPixels(0, 0, 60, 16));
  EXPECT_NE(FitProblem(label), QString());
  label->setGeometry(units.ToPixels(0, 0, 60, 48));
  EXPECT_EQ(FitProblem(label), QString());
  label->setText(QStringLiteral("Unbreakablewordwiderthanthelabel"));
  EXPECT_NE(FitProblem(label), QString());

  auto* button = new QPushButton(QStringLiteral("&Durchsuchen und auswählen..."), &host);
  button->setGeometry(units.ToPixels(0, 0, 54, 14));
  EXPECT_NE(FitProblem(button), QString());
  button->setText(QStringLiteral("&OK"));
  EXPECT_EQ(FitProblem(button), QString());

  auto* check = new QCheckBox(QStringLiteral("Regard the &first row as title."), &host);
  check->setGeometry(units.ToPixels(0, 0, 100, 10));
  EXPECT_NE(FitProblem(check), QString());
  check->setGeometry(units.ToPixels(0, 0, 177, 10));
  EXPECT_EQ(FitProblem(check), QString());
}

}  // namespace
}  // namespace trellis
