#include "dialogkit/dialog_fit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "dialogkit/dialog_units.h"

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
