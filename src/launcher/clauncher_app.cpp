#include "launcher/clauncher_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <chrono>
#include <thread>

#include "launcher/clauncher_dlg.h"
#include "launcher/instance_channel.h"
#include "launcher/language_table.h"
#include "launcher/launcher_ids.h"
#include "platform/termination_signals.h"

namespace launcher {
namespace {

// How long a second start waits for the first launcher: it may itself be
// starting, between taking the lock and opening its socket.
constexpr auto kConnectPatience = std::chrono::seconds(3);
constexpr int kGreetingPatienceMs = 3000;

}  // namespace

bool IsStartupSwitch(const QStringList& arguments, const QString& switchText) {
  return arguments.join(QLatin1Char(' ')).compare(switchText, Qt::CaseInsensitive) == 0 && !switchText.isEmpty();
}

CLauncherApp::CLauncherApp() : m_settings(m_resources) {}

CLauncherApp::~CLauncherApp() { ExitInstance(); }

QString LanguageFilePath(const QString& exeDir, const QString& fileName) {
  // A build tree keeps the resource files beside the program; an installed
  // one keeps them in <prefix>/share/quorin-launcher, found from the
  // program's own folder so that a tree moved to another prefix still finds
  // its own.
  const QString beside = QDir(exeDir).filePath(fileName);
  if (QFileInfo::exists(beside)) return beside;
  return QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral(LAUNCHER_DATA_FROM_BINDIR "/") + fileName));
}

void CLauncherApp::LoadLanguageFile(const QString& exeDir) {
  if (exeDir.isEmpty()) return;
  const CLanguageRow& row = LookupLanguage();
  // Without its file the program's own English set serves, silently.
  m_resources.LoadFile(LanguageFilePath(exeDir, ResourceFileName(row)));
}

CLauncherApp::Start CLauncherApp::InitInstance(const QStringList& arguments, const QString& exeDir) {
  LoadLanguageFile(exeDir);
  // The class name names the socket through which other programs find the
  // launcher; an empty one in a resource file would leave nobody to find.
  m_strClassName = m_resources.String(IDS_WINDOW_CLASS);
  if (m_strClassName.isEmpty()) m_strClassName = m_resources.OwnString(IDS_WINDOW_CLASS);

  m_settings.GetStartup();
  if (IsStartupSwitch(arguments, m_resources.String(IDS_STARTUP_SWITCH)) && m_settings.m_nStartup == 0) {
    return Start::StartupOff;
  }

  m_strMutexName = QString::fromLatin1(kMutexName);
  m_mutex = std::make_unique<platform::CInstanceLock>();
  switch (m_mutex->Acquire(m_strMutexName.toStdString(), &m_error)) {
    case platform::CInstanceLock::State::HeldElsewhere:
      m_mutex.reset();
      BringOtherInstanceForward();
      return Start::OtherInstance;
    case platform::CInstanceLock::State::Failed: m_mutex.reset(); return Start::Failed;
    case platform::CInstanceLock::State::Acquired: break;
  }
  m_server = std::make_unique<platform::CInstanceServer>();
  if (!m_server->Listen(m_strClassName.toStdString(), &m_error)) {
    m_server.reset();
    m_mutex.reset();
    return Start::Failed;
  }
  return Start::Run;
}

bool CLauncherApp::BringOtherInstanceForward() {
  const auto deadline = std::chrono::steady_clock::now() + kConnectPatience;
  for (;;) {
    platform::CInstanceClient client;
    if (client.Connect(m_strClassName.toStdString(), &m_error)) {
      // The first launcher greets with its visible flag: a hidden window is
      // asked to show itself; a shown one came forward on the connection.
      std::string visible;
      if (client.ReadLine(&visible, kGreetingPatienceMs) && visible == "0") client.Send(WM_SHOW_REQUEST);
      return true;
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

int CLauncherApp::RunMainWindow() {
  QApplication::setQuitOnLastWindowClosed(false);
  const CLanguageRow& row = LookupLanguage();
  CLauncherDlg dlg(m_resources, row.captionPointSize);

  CInstanceChannel channel(std::move(m_server), [&dlg] { return dlg.VisibleFlag(); });
  QObject::connect(&channel, &CInstanceChannel::Connected, &dlg, &CLauncherDlg::BringForward);
  QObject::connect(&channel, &CInstanceChannel::Message, &dlg, &CLauncherDlg::OnMessage);

  // The end of the session saves the position as Exit does.
  const int signalFd = platform::WatchTerminationSignals();
  std::unique_ptr<QSocketNotifier> signalNotifier;
  if (signalFd >= 0) {
    signalNotifier = std::make_unique<QSocketNotifier>(signalFd, QSocketNotifier::Read);
    QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, &dlg, [&dlg] {
      platform::DrainTerminationSignals();
      dlg.ExitOperation();
    });
  }
  QObject::connect(
      qApp, &QGuiApplication::commitDataRequest, &dlg, [&dlg] { dlg.ExitOperation(); }, Qt::DirectConnection);

  dlg.DoModal();
  return 0;
}

void CLauncherApp::ExitInstance() {
  m_server.reset();
  m_mutex.reset();
}

}  // namespace launcher
