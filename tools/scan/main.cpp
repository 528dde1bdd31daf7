// quorin-scan: the scanning companion that the launcher's "Rapid Capture
// Hub" button starts. It becomes the desktop's scanning application, the
// first of simple-scan, skanlite and xsane on PATH; when there is none it
// says so, and which packages to install, in a message box.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/environment.h"
#include "platform/process.h"
#include "scan_message.h"
#include "scan_texts.h"

namespace {

// In the order a desktop user most likely has them: GNOME's, KDE's, then
// the classic SANE front end.
constexpr const char* kScanners[] = {"simple-scan", "skanlite", "xsane"};

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Starts the desktop's scanning application for the Varno Quorin 2950MFP: the first of simple-scan, skanlite "
      "and xsane found on PATH. When there is none, a message names the packages to install."));
  parser.addHelpOption();
  parser.addVersionOption();
}

// A window needs a display; without one the message goes to standard error
// alone.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const auto value = platform::GetEnv(name);
    if (value && !value->empty()) return true;
  }
  return false;
}

int Fail(int argc, char** argv, const QString& text) {
  std::fprintf(stderr, "quorin-scan: %s\n", qUtf8Printable(text));
  if (!HasDisplay()) return 1;
  QApplication app(argc, argv);
  scan::ShowMessage(text);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("quorin-scan"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUORIN_SCAN_VERSION));
  if (argc > 1) {
    // Only --help and --version are known; they answer without a display.
    QCoreApplication text(argc, argv);
    QCommandLineParser parser;
    Describe(parser);
    parser.process(text);
    std::fprintf(stderr, "quorin-scan: takes no arguments\n");
    return 2;
  }
  const scan::ScanTexts& texts = scan::UserTexts();
  const std::string path = platform::GetEnv("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
  // One that is there but cannot be started (a broken install) makes way
  // for the next; the first such failure is told when none starts.
  QString failure;
  for (const char* name : kScanners) {
    const std::string program = platform::FindOnPath(name, path);
    if (program.empty()) continue;
    const int error = platform::BecomeProgram(program, {});
    if (failure.isEmpty()) {
      failure = scan::NotStartedText(texts, QString::fromUtf8(name), QString::fromLocal8Bit(std::strerror(error)));
    }
  }
  return Fail(argc, argv, failure.isEmpty() ? scan::MissingText(texts) : failure);
}
