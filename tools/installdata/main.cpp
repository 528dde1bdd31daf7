// roster-desk-install-data: writes Roster Desk's install data into the
// machine's registry file, as the companions' installer did on Windows, so
// that the launcher finds the editor and the scanning application and
// speaks the language the system is set to. The package's postinst runs it;
// a build tree runs it to register its own programs for tests.
//
//   roster-desk-install-data --editor PATH --scanner PATH [--locale-file FILE]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "install_data.h"
#include "platform/registry.h"

namespace {

constexpr char kUsage[] =
    "usage: roster-desk-install-data --editor PATH --scanner PATH [--locale-file FILE]\n"
    "Writes RDKNAME (the editor) and SCHNAME (the scanning application) under\n"
    "HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk\\QMVTZD and RDKLANG (the\n"
    "system's language from FILE, default /etc/default/locale, when it is one of\n"
    "the 14 of the product; else RDKLANG is removed) into the machine's registry\n"
    "file ($VARNO_REGISTRY_DIR/HKEY_LOCAL_MACHINE.reg, else\n"
    "/etc/varno/HKEY_LOCAL_MACHINE.reg), keeping every other value in it.\n";

int Usage(const char* problem) {
  std::fprintf(stderr, "roster-desk-install-data: %s\n%s", problem, kUsage);
  return 2;
}

// The whole file, or nothing when it does not exist (a system without a
// locale setting).
bool ReadText(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  installdata::InstallData data;
  std::string localeFile = "/etc/default/locale";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= argc) return Usage((arg + " needs a value, or is no option").c_str());
    if (arg == "--editor") {
      data.editor = argv[++i];
    } else if (arg == "--scanner") {
      data.scanner = argv[++i];
    } else if (arg == "--locale-file") {
      localeFile = argv[++i];
    } else {
      return Usage(("unknown option " + arg).c_str());
    }
  }
  if (data.editor.empty() || data.scanner.empty()) return Usage("--editor and --scanner are needed");
  for (const auto& [what, path] : {std::pair{"--editor", &data.editor}, std::pair{"--scanner", &data.scanner}}) {
    const std::string problem = installdata::CheckPath(*path);
    if (!problem.empty()) return Usage((std::string(what) + " " + *path + " " + problem).c_str());
  }
  std::string locale;
  if (ReadText(localeFile, &locale)) data.language = installdata::SystemLanguage(locale);

  if (const uint32_t rc = installdata::Write(data)) {
    std::fprintf(stderr, "roster-desk-install-data: %s is left as it was (error %u)\n",
                 platform::CRegistry::HivePath(platform::RegistryHive::LocalMachine).c_str(), rc);
    return 1;
  }
  return 0;
}
