#include "testing/window_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace trellis::testing {

QImage WindowPicture(QWidget* window) {
  const QPixmap client = window->grab();
  const int titleHeight = QFontMetrics(window->font()).height() + 10;
  QImage image(client.width(), client.height() + titleHeight, QImage::Format_ARGB32);
  image.fill(QColor(0x3c, 0x4a, 0x5c));
  QPainter painter(&image);
  painter.setPen(Qt::white);
  painter.setFont(window->font());
  painter.drawText(QRect(8, 0, client.width() - 16, titleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   window->windowTitle());
  painter.drawPixmap(0, titleHeight, client);
  return image;
}

bool HasContent(const QImage& image) {
  const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
  int different = 0;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) different += image.pixel(x, y) != background;
  }
  return different > 200;
}

}  // namespace trellis::testing
