#include "launcher/testing/launcher_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace launcher::testing {

void CLauncherTestDir::WriteUserHive(const std::string& body) const {
  trellis::testing::WriteFile(UserHive(), "REGEDIT4\n\n" + body);
}

void CLauncherTestDir::WriteMachineHive(const std::string& body) const {
  trellis::testing::WriteFile(MachineHive(), "REGEDIT4\n\n" + body);
}

std::string RegQuote(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

void CLauncherTestDir::InstallCompanions(const std::string& editor, const std::string& scanner,
                                         const std::string& language) const {
  std::string body = "[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n";
  if (!language.empty()) body += "\"RDKLANG\"=\"" + language + "\"\n";
  body += "\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk\\QMVTZD]\n";
  if (!editor.empty()) body += "\"RDKNAME\"=\"" + RegQuote(editor) + "\"\n";
  if (!scanner.empty()) body += "\"SCHNAME\"=\"" + RegQuote(scanner) + "\"\n";
  WriteMachineHive(body);
}

void WhenModal(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(timer, &QTimer::timeout, [timer, started, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      action(modal);
    } else if (started->elapsed() > 5000) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(10);
}

std::vector<std::string> ReadProbeArguments(const std::string& file) {
  const std::string bytes = trellis::testing::ReadFile(file);
  std::vector<std::string> args;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') {
      args.push_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  }
  return args;
}

std::vector<std::string> WaitForProbeFiles(const std::string& prefix, size_t count) {
  const std::filesystem::path base(prefix);
  std::vector<std::string> found;
  for (int i = 0; i < 500; ++i) {
    found.clear();
    for (const auto& e : std::filesystem::directory_iterator(base.parent_path())) {
      const std::string name = e.path().filename().string();
      const std::string stem = base.filename().string() + ".";
      if (name.rfind(stem, 0) == 0 && name.find(".part") == std::string::npos) found.push_back(e.path().string());
    }
    if (found.size() >= count) break;
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace launcher::testing
