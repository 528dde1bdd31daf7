// The library's application object: what it sets up when the library is
// loaded (settings file, first log line), its help file, and help requests.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace trellis {

// Classic help command that shows the topic of a context, and the HTML Help
// command that stands for it.
constexpr uint32_t HELP_CONTEXT = 0x0001;
constexpr uint32_t HH_HELP_CONTEXT = 0x000F;

// The placeholder help file name: no help file has been set.
inline constexpr char16_t kNoHelpFile[] = u"DMY";

struct HelpRequest {
  std::string path;  // help file, UTF-8
  bool htmlHelp;     // ".CHM" file: HTML Help
  uint32_t command;  // classic command, or HH_HELP_CONTEXT for HTML Help
  uint32_t context;
};

class CTRELLISApp {
 public:
  using HelpOpener = std::function<void(const HelpRequest&)>;

  CTRELLISApp();

  // Load and unload of the library; `anchor` is an address inside it.
  bool InitInstance(const void* anchor);
  // Settings and log of the module holding `anchor`, without the log line
  // of a loaded library: for a program that runs device jobs of its own
  // beside the library and must read the library's settings.
  void UseModule(const void* anchor);
  int ExitInstance();

  // The settings file: the module path with ".INI", or the user's own
  // (library_files.h), as found when the module was set.
  std::string ProfileName() const;
  std::string ModulePath() const;
  // Where the log goes when the settings turn it on, and where a user's own
  // settings file is read from when it exists.
  std::string LogPath() const;
  std::string UserSettingsPath() const;

  void SetHelpFileName(const char16_t* path);
  std::u16string HelpFilePath() const;
  bool IsHtmlHelp() const;
  // Dialogs show their Help button only when a help file was set.
  bool HelpAvailable() const { return HelpFilePath() != kNoHelpFile; }

  void WinHelp(uint32_t context, uint32_t command);

  // Where help requests go; the library installs the desktop's opener.
  void SetHelpOpener(HelpOpener opener);

 private:
  mutable std::mutex m_mutex;
  std::string m_strModulePath;
  std::string m_strProfileName;
  std::string m_strLogPath;
  std::string m_strUserSettingsPath;
  std::u16string m_strHelpFilePath = kNoHelpFile;
  bool m_bHtmlHelp = false;
  uintptr_t m_hInst = 0;
  HelpOpener m_helpOpener;
};

// The one application object of the process.
CTRELLISApp& AfxGetApp();

// True when `name` ends in ".CHM", in any case.
bool IsChmFileName(std::u16string_view name);

}  // namespace trellis
