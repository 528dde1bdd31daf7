#include "dialogkit/dialog_units.h"

#include <QFontMetrics>
#include <QString>
#include <cstdint>

namespace trellis {

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  const int64_t half = (c < 0 ? -static_cast<int64_t>(c) : c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -static_cast<int64_t>(c) : c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

CDialogUnits::CDialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width is rounded to the nearest pixel, as GDI does.
  const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  m_nBaseX = (width / 26 + 1) / 2;
  m_nBaseY = metrics.height();
  if (m_nBaseX <= 0) m_nBaseX = 1;
  if (m_nBaseY <= 0) m_nBaseY = 1;
}

QRect CDialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}

QFont TemplateFont(const char16_t* face, int pointSize) {
  const QString name = QString::fromUtf16(face);
  QFont font(name.compare(QStringLiteral("MS Shell Dlg"), Qt::CaseInsensitive) == 0 ||
                     name.compare(QStringLiteral("MS Shell Dlg 2"), Qt::CaseInsensitive) == 0
                 ? QString::fromLatin1(kDialogFontFamily)
                 : name);
  font.setPointSize(pointSize > 0 ? pointSize : 9);
  return font;
}

}  // namespace trellis
