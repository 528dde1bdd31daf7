// Whether a control's text is cut off at its size and font: the check that
// keeps translations from being clipped, shared by every program whose
// dialogs are built from templates.
#pragma once
#include <QString>

class QWidget;

namespace trellis {

// Why `w`'s text does not fit, or empty when it fits (buttons, check and
// radio boxes, group titles, wrapping labels and list entries).
QString FitProblem(QWidget* w);

}  // namespace trellis
