#include "trellis/core/ctrellis_app.h"

#include "platform/module.h"
#include "platform/text.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/library_files.h"

namespace trellis {

CTRELLISApp& AfxGetApp() {
  static CTRELLISApp* app = new CTRELLISApp;  // outlives every late caller
  return *app;
}

bool IsChmFileName(std::u16string_view name) {
  if (name.size() < 4) return false;
  const std::u16string_view ext = name.substr(name.size() - 4);
  auto upper = [](char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; };
  return ext[0] == u'.' && upper(ext[1]) == u'C' && upper(ext[2]) == u'H' && upper(ext[3]) == u'M';
}

CTRELLISApp::CTRELLISApp() : m_bHtmlHelp(IsChmFileName(kNoHelpFile)) {}

void CTRELLISApp::UseModule(const void* anchor) {
  std::string modulePath;
  {
    std::lock_guard lock(m_mutex);
    m_strModulePath = platform::ModulePathOf(anchor);
    const CLibraryFiles files = LibraryFilesOf(m_strModulePath);
    m_strProfileName = files.settings;
    m_strLogPath = files.log;
    m_strUserSettingsPath = files.userSettings;
    m_hInst = platform::ModuleBaseOf(anchor);
    modulePath = m_strModulePath;
  }
  g_DumpLog.SetModulePath(modulePath);
}

bool CTRELLISApp::InitInstance(const void* anchor) {
  UseModule(anchor);
  // %x of a module handle shows its low 32 bits, as the log always has.
  g_DumpLog.Info(LOG_GEN, "InitInstance(hInst=0x%x, nThreadID=0x%x)\n", static_cast<unsigned>(m_hInst),
                 platform::CurrentThreadId());
  return true;
}

int CTRELLISApp::ExitInstance() {
  g_DumpLog.Info(LOG_GEN, "ExitInstance(hInst=0x%x, nThreadID=0x%x)\n", static_cast<unsigned>(m_hInst),
                 platform::CurrentThreadId());
  return 0;
}

std::string CTRELLISApp::ProfileName() const {
  std::lock_guard lock(m_mutex);
  return m_strProfileName;
}

std::string CTRELLISApp::LogPath() const {
  std::lock_guard lock(m_mutex);
  return m_strLogPath;
}

std::string CTRELLISApp::UserSettingsPath() const {
  std::lock_guard lock(m_mutex);
  return m_strUserSettingsPath;
}

std::string CTRELLISApp::ModulePath() const {
  std::lock_guard lock(m_mutex);
  return m_strModulePath;
}

void CTRELLISApp::SetHelpFileName(const char16_t* path) {
  std::lock_guard lock(m_mutex);
  m_strHelpFilePath = path ? std::u16string(path) : std::u16string();
  if (IsChmFileName(m_strHelpFilePath)) m_bHtmlHelp = true;
}

std::u16string CTRELLISApp::HelpFilePath() const {
  std::lock_guard lock(m_mutex);
  return m_strHelpFilePath;
}

bool CTRELLISApp::IsHtmlHelp() const {
  std::lock_guard lock(m_mutex);
  return m_bHtmlHelp;
}

void CTRELLISApp::SetHelpOpener(HelpOpener opener) {
  std::lock_guard lock(m_mutex);
  m_helpOpener = std::move(opener);
}

void CTRELLISApp::WinHelp(uint32_t context, uint32_t command) {
  HelpRequest request;
  HelpOpener opener;
  {
    std::lock_guard lock(m_mutex);
    if (m_strHelpFilePath == kNoHelpFile || m_strHelpFilePath.empty()) return;
    request.path = platform::Utf16ToUtf8(m_strHelpFilePath);
    request.context = context;
    if (IsChmFileName(m_strHelpFilePath)) {
      // HTML Help knows only the context topic of the classic commands.
      if (command != HELP_CONTEXT) return;
      request.htmlHelp = true;
      request.command = HH_HELP_CONTEXT;
    } else {
      request.htmlHelp = false;
      request.command = command;
    }
    opener = m_helpOpener;
  }
  if (opener) opener(request);
}

}  // namespace trellis
