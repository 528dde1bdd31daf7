// Draws Roster Desk's application icon into the hicolor sizes (the PNG files
// kept in the repository); the same shapes as icons/roster-desk.svg, on a
// 256-unit grid. Run: draw_roster_desk_icon <icons folder>.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Paints from back to front, so the order of the calls decides what covers what. Coordinates are
// grid units; the caller sets the scale.
void Draw(QPainter& p) {
  QLinearGradient back(0, 16, 0, 240);
  back.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
  back.setColorAt(1, QColor(0x1d, 0x4e, 0x89));
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawRoundedRect(QRectF(16, 16, 224, 224), 40, 40);
  QColor shadow(0x0d, 0x2f, 0x57);
  shadow.setAlphaF(0.35);
  p.setBrush(shadow);
  // Same size as the card but 6 units right and 8 down, so only its right and lower edges stay
  // visible.
  p.drawRoundedRect(QRectF(50, 78, 168, 120), 14, 14);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(44, 70, 168, 120), 14, 14);
  // The card's tab: the left edge in amber.
  QPainterPath card;
  card.addRoundedRect(QRectF(44, 70, 168, 120), 14, 14);
  QPainterPath band;
  band.addRect(QRectF(44, 70, 24, 120));
  p.setBrush(QColor(0xf2, 0xb1, 0x34));
  // The band has square corners; intersecting it with the card keeps the card's rounded ones.
  p.drawPath(card.intersected(band));
  const QColor blue(0x1d, 0x4e, 0x89);
  p.setBrush(blue);
  p.drawEllipse(QPointF(108, 114), 19, 19);
  QPainterPath shoulders;
  shoulders.moveTo(78, 176);
  shoulders.lineTo(78, 168);
  // Starts at the left end of the ellipse, (78, 168), where the line before stopped, and sweeps
  // clockwise over the top to (138, 168).
  shoulders.arcTo(QRectF(78, 144, 60, 48), 180, -180);
  shoulders.lineTo(138, 176);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  p.setBrush(QColor(0x9b, 0xb5, 0xd6));
  p.drawRoundedRect(QRectF(150, 102, 46, 9), 4.5, 4.5);
  p.drawRoundedRect(QRectF(150, 122, 46, 9), 4.5, 4.5);
  p.drawRoundedRect(QRectF(150, 142, 30, 9), 4.5, 4.5);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_roster_desk_icon <icons folder>\n");
    return 2;
  }
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before shapes are blended onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is 0.0625, which makes the 224-unit plate 14 px wide.
    p.scale(size / 256.0, size / 256.0);
    Draw(p);
    p.end();
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    QDir().mkpath(dir);
    // The first image that cannot be saved ends the run with 1; sizes already written stay.
    if (!image.save(dir + QStringLiteral("/roster-desk.png"))) return 1;
  }
  return 0;
}
