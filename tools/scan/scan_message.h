// The message box quorin-scan shows when no scanning application can be
// started. It names the packages to install, and is also written to
// standard error for a start from a terminal or without a display.
#pragma once
#include <QString>

#include "scan_texts.h"

namespace scan {

// The box's title: the launcher's button that started us.
inline constexpr char kTitle[] = "Rapid Capture Hub";

// The text for no scanning application found.
QString MissingText(const ScanTexts& texts);
// The text for `program` found but not started (`why`: the system's reason).
QString NotStartedText(const ScanTexts& texts, const QString& program, const QString& why);

// Shows `text` modally when a display is there; returns when it is closed.
void ShowMessage(const QString& text);

}  // namespace scan
