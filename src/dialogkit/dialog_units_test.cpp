#include "dialogkit/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace trellis {
namespace {

TEST(DialogUnitsTest, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDiv(7, 7, 4), 12);   // 12.25
  EXPECT_EQ(MulDiv(10, 7, 4), 18);  // 17.5
  EXPECT_EQ(MulDiv(-10, 7, 4), -18);
  EXPECT_EQ(MulDiv(10, -7, 4), -18);
  EXPECT_EQ(MulDiv(14, 14, 8), 25);  // 24.5
  EXPECT_EQ(MulDiv(0, 9, 4), 0);
  EXPECT_EQ(MulDiv(1 << 30, 8, 8), 1 << 30);  // no overflow in between
  EXPECT_EQ(MulDiv(5, 5, 0), -1);
}

TEST(DialogUnitsTest, BaseUnitsComeFromTheFontsAverageLetterWidthAndHeight) {
  const QFont font = TemplateFont(u"MS Shell Dlg", 9);
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  const CDialogUnits units(font);
  EXPECT_EQ(units.BaseX(), (letters / 26 + 1) / 2);
  EXPECT_EQ(units.BaseY(), metrics.height());
  EXPECT_EQ(units.ToPixelsX(4), units.BaseX());
  EXPECT_EQ(units.ToPixelsY(8), units.BaseY());
  EXPECT_EQ(units.ToPixels(7, 7, 50, 14), QRect(MulDiv(7, units.BaseX(), 4), MulDiv(7, units.BaseY(), 8),
                                                MulDiv(50, units.BaseX(), 4), MulDiv(14, units.BaseY(), 8)));
}

TEST(DialogUnitsTest, TheShellDialogFontIsTheInstalledSansFont) {
  const QFont font = TemplateFont(u"MS Shell Dlg", 9);
  EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(kDialogFontFamily));
  EXPECT_EQ(font.pointSize(), 9);
  EXPECT_EQ(TemplateFont(u"Arial", 11).family(), QStringLiteral("Arial"));
}

}  // namespace
}  // namespace trellis
