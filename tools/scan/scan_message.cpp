/*
 * Joins translated sentences with their install hint or start error, and shows the result in a
 * blocking warning box.
 */
#include "scan_message.h"

#include <QApplication>
#include <QMessageBox>

namespace scan {

QString MissingText(const ScanTexts& texts) {
  return QString::fromUtf8(texts.missing) + QStringLiteral("\n\n") + QString::fromUtf8(texts.install);
}

QString NotStartedText(const ScanTexts& texts, const QString& program, const QString& why) {
  // One arg() call fills both places, so a "%2" inside the program name stays literal.
  return QString::fromUtf8(texts.notStarted).arg(program, why);
}

void ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kTitle), text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("quorin-scan"));
  box.exec();
}

}  // namespace scan
