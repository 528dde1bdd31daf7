// Pictures of the library's windows for a person to look at: the client
// area under a plain title bar that carries the window's caption (the
// offscreen platform draws no frame of its own).
#pragma once
#include <QImage>

class QWidget;

namespace trellis::testing {

QImage WindowPicture(QWidget* window);

// Something besides the background: at least a few hundred pixels differ
// from the colour of the picture's lower right corner.
bool HasContent(const QImage& image);

}  // namespace trellis::testing
