// Turns a dialog template and one language's texts into Qt widgets: one
// child widget per control, placed in pixels computed from dialog units,
// named by its decimal identifier so code and tests reach it by number.
#pragma once
#include <QFont>
#include <QPixmap>
#include <QString>
#include <vector>

#include "dialogkit/dialog_units.h"
#include "dialogkit/resource_types.h"

class QWidget;

namespace trellis {

// Name of the property of an edit control whose template accepts dropped
// files (WS_EX_ACCEPTFILES).
constexpr char kAcceptFilesProperty[] = "trellisAcceptFiles";

// The text of control `id` in `texts`; empty when it has none.
QString ControlTextOf(const DialogTexts* texts, int id);

// Creates the controls of `tmpl` as children of `parent` (whose font must
// already be the dialog font) and returns them in template order.
std::vector<QWidget*> BuildDialogControls(QWidget* parent, const DialogTemplate& tmpl, const DialogTexts* texts,
                                          const CDialogUnits& units);

// Client size of a template in pixels.
QSize TemplateClientSize(const DialogTemplate& tmpl, const CDialogUnits& units);

// The library's icon resource `id` (PNG drawn for the product); null when
// there is none.
QPixmap L10nIcon(int id, int size = 32);

// A text as it appears with its mnemonic markers resolved ("File &Type:" ->
// "File Type:", "&&" -> "&").
QString StripMnemonic(const QString& text);

}  // namespace trellis
