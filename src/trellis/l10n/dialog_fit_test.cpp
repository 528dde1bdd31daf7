// No translation is cut off: every text of every template, and every text
// the library puts into a template's controls later, fits its control at the
// template's font, in every language.
#include "dialogkit/dialog_fit.h"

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

#include "dialogkit/dialog_builder.h"
#include "dialogkit/dialog_units.h"
#include "testing/qt_test_support.h"
#include "trellis/l10n/l10n_format.h"
#include "trellis/l10n/resource_ids.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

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
  built.controls = BuildDialogControls(built.host.get(), tmpl, CResourceCatalog::Library().FindTexts(lang, tmpl.id),
                                       CDialogUnits(font));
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
            << "language " << lang->langId << " template " << id << " control " << w->objectName().toStdString() << ": "
            << StripMnemonic(ControlTextOf(catalog.FindTexts(*lang, id), w->objectName().toInt())).toStdString();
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
          const QString text =
              QString::fromStdU16String(FormatL10n(LoadL10nString(catalog, id, lang->langId), {r.argument})) +
              QString::fromUtf8(r.suffix);
          if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
          else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
          EXPECT_EQ(FitProblem(w), QString())
              << "language " << lang->langId << " template " << r.templateId << " control " << control << " string "
              << id << ": " << text.toStdString();
        }
      }
    }
    // The file types of the file type page's list.
    const BuiltTemplate page = Build(*catalog.FindTemplate(104), *lang);
    auto* types = qobject_cast<QListWidget*>(page.Control(1037));
    for (const uint32_t id : {53u, 54u, 55u})
      types->addItem(QString::fromStdU16String(LoadL10nString(catalog, id, lang->langId)));
    EXPECT_EQ(FitProblem(types), QString()) << "language " << lang->langId;
  }
}

}  // namespace
}  // namespace trellis
