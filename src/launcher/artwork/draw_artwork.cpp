// Draws the launcher's pictures: the window background, the six button
// pictures and the icons, at the sizes the window lays them out at. The PNG
// files it writes are kept in the repository; run it again after changing
// a picture here:  draw_launcher_artwork <folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <functional>

namespace {

const QColor kNavy(0x0e, 0x27, 0x45);
const QColor kDeepTeal(0x15, 0x4f, 0x68);
const QColor kTeal(0x2a, 0x9d, 0xb5);
const QColor kLight(0xe9, 0xf4, 0xf8);
const QColor kAccent(0xff, 0xb3, 0x47);

QImage Canvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

bool Save(const QImage& image, const QString& folder, int id) {
  const QString path = QDir(folder).filePath(QStringLiteral("%1.png").arg(id));
  if (!image.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QImage Background() {
  QImage image = Canvas(200, 102);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 102);
  sky.setColorAt(0, kDeepTeal);
  sky.setColorAt(0.55, kNavy);
  sky.setColorAt(1, kNavy.darker(130));
  p.fillRect(image.rect(), sky);
  // A soft band of light across the top, as from a scanner's lamp.
  QLinearGradient band(0, 0, 200, 60);
  band.setColorAt(0, QColor(255, 255, 255, 0));
  band.setColorAt(0.5, QColor(255, 255, 255, 28));
  band.setColorAt(1, QColor(255, 255, 255, 0));
  QPainterPath sweep;
  sweep.moveTo(0, 30);
  sweep.cubicTo(60, 10, 140, 40, 200, 8);
  sweep.lineTo(200, 0);
  sweep.lineTo(0, 0);
  p.fillPath(sweep, band);
  // Wells behind the two buttons.
  for (const int left : {15, 115}) {
    QRadialGradient glow(left + 35, 35, 42);
    glow.setColorAt(0, QColor(0x5f, 0xc8, 0xdc, 70));
    glow.setColorAt(1, QColor(0x5f, 0xc8, 0xdc, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(QRectF(left - 4, 7, 78, 56), 10, 10);
  }
  // A fine line between the buttons and their captions.
  QLinearGradient rule(0, 0, 200, 0);
  rule.setColorAt(0, QColor(255, 255, 255, 0));
  rule.setColorAt(0.5, QColor(255, 255, 255, 90));
  rule.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(10, 61.5, 180, 1), rule);
  return image;
}

// The plate a button shows under the mouse (raised) or pressed (sunk).
enum class Plate { None, Raised, Pressed };

void DrawPlate(QPainter& p, Plate plate) {
  if (plate == Plate::None) return;
  const QRectF r(1.5, 1.5, 67, 45);
  QLinearGradient fill(0, 0, 0, 48);
  if (plate == Plate::Raised) {
    fill.setColorAt(0, QColor(255, 255, 255, 80));
    fill.setColorAt(1, QColor(255, 255, 255, 25));
  } else {
    fill.setColorAt(0, QColor(0, 0, 0, 70));
    fill.setColorAt(1, QColor(255, 255, 255, 20));
  }
  p.setBrush(fill);
  p.setPen(QPen(QColor(255, 255, 255, plate == Plate::Raised ? 150 : 90), 1));
  p.drawRoundedRect(r, 8, 8);
}

// The address book: an open card file with a person on its front card.
void DrawEditor(QPainter& p, bool lit) {
  const QColor paper = lit ? QColor(Qt::white) : kLight;
  p.setPen(QPen(kNavy, 1.2));
  // Cards behind.
  p.setBrush(paper.darker(118));
  p.drawRoundedRect(QRectF(22, 8, 30, 30), 3, 3);
  p.setBrush(paper.darker(108));
  p.drawRoundedRect(QRectF(19, 10, 30, 30), 3, 3);
  // Front card.
  p.setBrush(paper);
  p.drawRoundedRect(QRectF(16, 12, 32, 30), 3, 3);
  // The tab of the card.
  p.setBrush(lit ? kAccent : kTeal);
  p.drawRoundedRect(QRectF(40, 15, 10, 7), 2, 2);
  // The person.
  p.setPen(Qt::NoPen);
  p.setBrush(lit ? kTeal.darker(110) : kDeepTeal);
  p.drawEllipse(QRectF(22, 17, 9, 9));
  QPainterPath shoulders;
  shoulders.moveTo(19.5, 36);
  shoulders.cubicTo(20, 28, 33, 28, 33.5, 36);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  // Lines of the address.
  p.setBrush(QColor(kNavy.red(), kNavy.green(), kNavy.blue(), 150));
  for (const int y : {27, 31, 35}) p.drawRoundedRect(QRectF(36, y, 9, 1.8), 0.9, 0.9);
}

// The scanner: a flatbed with its lid ajar and a band of light.
void DrawScanner(QPainter& p, bool lit) {
  const QColor body = lit ? QColor(Qt::white) : kLight;
  p.setPen(QPen(kNavy, 1.2));
  // Lid, open a little.
  QPainterPath lid;
  lid.moveTo(14, 20);
  lid.lineTo(52, 10);
  lid.lineTo(54, 14);
  lid.lineTo(16, 24);
  lid.closeSubpath();
  p.setBrush(body.darker(112));
  p.drawPath(lid);
  // Body.
  p.setBrush(body);
  p.drawRoundedRect(QRectF(12, 24, 46, 16), 3, 3);
  // Glass and the band of light.
  p.setBrush(kNavy);
  p.drawRect(QRectF(16, 26, 38, 5));
  QLinearGradient light(0, 0, 1, 0);
  light.setCoordinateMode(QGradient::ObjectMode);
  light.setColorAt(0, QColor(0x7f, 0xe8, 0xff, 0));
  light.setColorAt(0.5, lit ? QColor(0xb8, 0xf6, 0xff) : QColor(0x7f, 0xe8, 0xff));
  light.setColorAt(1, QColor(0x7f, 0xe8, 0xff, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawRect(QRectF(16, 27.5, 38, 2));
  // Buttons on the front.
  p.setBrush(lit ? kAccent : kTeal);
  p.drawEllipse(QRectF(47, 34, 4, 4));
  p.setBrush(kDeepTeal);
  p.drawRoundedRect(QRectF(18, 35, 16, 2), 1, 1);
}

QImage Button(const std::function<void(QPainter&, bool)>& draw, Plate plate, bool lit, int shift) {
  QImage image = Canvas(70, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPlate(p, plate);
  p.translate(shift, shift);
  draw(p, lit);
  return image;
}

// The program's icon: the device on a rounded tile, a sheet coming out.
QImage Icon(int size) {
  QImage image = Canvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  QLinearGradient tile(0, 0, 0, 64);
  tile.setColorAt(0, kTeal);
  tile.setColorAt(1, kNavy);
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  // The sheet.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(20, 10, 24, 20));
  p.setBrush(kTeal);
  for (const int y : {15, 20, 25}) p.drawRect(QRectF(24, y, 16, 2.5));
  // The device.
  p.setBrush(kLight);
  p.drawRoundedRect(QRectF(10, 28, 44, 22), 5, 5);
  p.setBrush(kNavy);
  p.drawRect(QRectF(16, 33, 32, 4));
  p.setBrush(kAccent);
  p.drawEllipse(QRectF(42, 41, 6, 6));
  p.setBrush(kDeepTeal);
  p.drawRoundedRect(QRectF(16, 43, 18, 3), 1.5, 1.5);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  bool ok = Save(Background(), folder, 129);
  // Editor: 151 resting, 152 pressed, 153 under the mouse.
  ok &= Save(Button(DrawEditor, Plate::None, false, 0), folder, 151);
  ok &= Save(Button(DrawEditor, Plate::Pressed, true, 1), folder, 152);
  ok &= Save(Button(DrawEditor, Plate::Raised, true, 0), folder, 153);
  // Scanner: 157 pressed, 158 under the mouse, 159 resting.
  ok &= Save(Button(DrawScanner, Plate::Pressed, true, 1), folder, 157);
  ok &= Save(Button(DrawScanner, Plate::Raised, true, 0), folder, 158);
  ok &= Save(Button(DrawScanner, Plate::None, false, 0), folder, 159);
  ok &= Save(Icon(64), folder, 128);
  ok &= Save(Icon(32), folder, 189);
  return ok ? 0 : 1;
}
