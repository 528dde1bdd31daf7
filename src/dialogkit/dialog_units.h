// Dialog units to pixels, as Windows converts them: the horizontal base unit
// is the dialog font's average width of the 52 Latin letters, the vertical
// one its height; a dialog unit is a quarter of the first and an eighth of
// the second.
#pragma once
#include <QFont>
#include <QRect>

namespace trellis {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

class CDialogUnits {
 public:
  explicit CDialogUnits(const QFont& font);

  int BaseX() const { return m_nBaseX; }
  int BaseY() const { return m_nBaseY; }
  int ToPixelsX(int du) const { return MulDiv(du, m_nBaseX, 4); }
  int ToPixelsY(int du) const { return MulDiv(du, m_nBaseY, 8); }
  QRect ToPixels(int x, int y, int cx, int cy) const;

 private:
  int m_nBaseX;
  int m_nBaseY;
};

// The font a template names: the dialog shell font "MS Shell Dlg" is the
// desktop sans font that the product installs with wide language coverage.
constexpr char kDialogFontFamily[] = "DejaVu Sans";
QFont TemplateFont(const char16_t* face, int pointSize);

}  // namespace trellis
