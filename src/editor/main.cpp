// roster-desk [FILE...]: the address book editor of the Varno Quorin 2950MFP.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>

#include "editor_language.h"
#include "main_window.h"
#include "platform/windows_dir.h"
#include "trellis/trellis.h"

namespace {

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Roster Desk: the address book editor of the Varno Quorin 2950MFP. Edits the device's fax speed dials, "
      "e-mail addresses, server addresses, e-mail subject and body, and the PC-fax address book, and writes them "
      "back to the device after showing what will change."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("Files to open: a PC-fax address book (.gad) instead of the last one, a "
                                              "device backup (.pab) to restore, vCard (.vcf) or CSV (.csv) files to "
                                              "import."),
                               QStringLiteral("[FILE...]"));
}

// --help and --version answer on a terminal without a display.
bool AsksOnlyForText(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (a == "--help" || a == "-h" || a == "--version" || a == "-v" || a == "--help-all") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("roster-desk"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ROSTER_DESK_VERSION));
  QCoreApplication::setOrganizationName(QStringLiteral("varno"));
  if (AsksOnlyForText(argc, argv)) {
    QCoreApplication text(argc, argv);
    QCommandLineParser parser;
    Describe(parser);
    parser.process(text);
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Roster Desk"));
  QApplication::setDesktopFileName(QStringLiteral("roster-desk"));
  QCommandLineParser parser;
  Describe(parser);
  parser.process(app);

  // The library looks for the device's driver beside itself when installed;
  // the editor's messages name the same place.
  platform::SetWindowsDirectoryAnchor(reinterpret_cast<const void*>(&ABIFData_Create));
  // The editor and the library's dialogs (progress, password, the import
  // wizard) in the desktop's language, one of the library's 14.
  editor::UseLanguage(editor::DesktopLanguage());
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/256x256/apps/roster-desk.png")));

  QString pcfax;
  QStringList others;
  for (const QString& arg : parser.positionalArguments()) {
    if (pcfax.isEmpty() && QFileInfo(arg).suffix().compare(QLatin1String("gad"), Qt::CaseInsensitive) == 0) {
      pcfax = arg;
    } else {
      others.append(arg);
    }
  }
  editor::CMainWindow window(pcfax);
  window.show();
  window.Start();
  if (!others.isEmpty()) window.OpenFiles(others);
  return app.exec();
}
