// The companion interface as another program meets it: libtrellis.so loaded
// with dlopen, every Trellis_ function found under its version, and the
// user's own settings and log of a library installed where he cannot write.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "library_loader.h"
#include "trellis/companion.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanion[] = {"Trellis_ReasonText",       "Trellis_GetFieldRule",   "Trellis_GetFieldRuleAt",
                                      "Trellis_CheckFieldText",   "Trellis_CheckRecord",    "Trellis_GetListLimit",
                                      "Trellis_ReadDeviceReport", "Trellis_ImportCsv",      "Trellis_ImportContacts",
                                      "Trellis_RunImportWizard",  "Trellis_GetSourceState", "Trellis_GetPath"};

void* Handle() {
  static void* handle = dlopen(TRELLIS_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

TEST(CompanionApi, EveryFunctionCarriesTheCompanionVersionAndTheOthersNone) {
  ASSERT_NE(Handle(), nullptr) << dlerror();
  for (const char* name : kCompanion) {
    SCOPED_TRACE(name);
    void* versioned = dlvsym(Handle(), name, "TRELLIS_COMPANION_1");
    EXPECT_NE(versioned, nullptr);
    EXPECT_EQ(dlsym(Handle(), name), versioned);
  }
  // The original functions keep their plain, unversioned names.
  EXPECT_NE(dlsym(Handle(), "Abif_Initialize"), nullptr);
  EXPECT_EQ(dlvsym(Handle(), "Abif_Initialize", "TRELLIS_COMPANION_1"), nullptr);
}

TEST(CompanionApi, BooksAreCheckedAcrossTheBoundary) {
  void* book = TRELLIS_FN(ABIFData_Create)();
  int32_t limit = 0;
  EXPECT_EQ(TRELLIS_FN(Trellis_GetListLimit)(book, TRELLIS_KIND_EMAILGROUP, &limit), 0u);
  EXPECT_EQ(limit, 10);
  TRELLIS_FN(ABIFData_Delete)(book);
  // A freed book, a pointer the library never handed out.
  EXPECT_EQ(TRELLIS_FN(Trellis_GetListLimit)(book, TRELLIS_KIND_EMAILGROUP, &limit), ABIF_E_HANDLE);
  std::string notABook = "not a book";
  TrellisImportReport report{sizeof report, nullptr, nullptr, 0, 0, 0};
  EXPECT_EQ(TRELLIS_FN(Trellis_ImportContacts)(TRELLIS_SOURCE_VCARD, nullptr, nullptr, IMPORT_DEST_FAX, notABook.data(),
                                               &report),
            ABIF_E_HANDLE);
  TrellisDeviceReport device{};
  device.cbSize = sizeof device;
  char16_t name[260] = u"";
  EXPECT_EQ(TRELLIS_FN(Trellis_ReadDeviceReport)(name, 0, nullptr, &device, notABook.data()), ABIF_E_HANDLE);
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The text of Trellis_GetPath as UTF-8 (the test's paths are ASCII).
std::string PathOf(void* library, uint32_t which) {
  auto get = reinterpret_cast<decltype(&Trellis_GetPath)>(dlsym(library, "Trellis_GetPath"));
  char16_t buffer[1024];
  int32_t length = 0;
  if (get(which, buffer, 1024, &length) != 0) return "<failed>";
  return std::string(buffer, buffer + length);
}

// A user who cannot write beside the installed library turns its log on in
// a settings file of his own: the library reads it instead, and logs to his
// state folder, where only he can read the log.
TEST(CompanionApi, TheUsersOwnSettingsAndLogBesideAnInstalledLibrary) {
  char tmpl[] = "/tmp/trellis-companion-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path dir = tmpl;
  fs::create_directories(dir / "lib");
  fs::create_directories(dir / "config/varno");
  fs::copy_file(TRELLIS_LIBRARY_PATH, dir / "lib/libtrellis.so.1");
  std::ofstream(dir / "lib/libtrellis.INI") << "[DumpLog]\nLevel=0\n";
  std::ofstream(dir / "config/varno/libtrellis.INI") << "[DumpLog]\r\nLevel=4\r\nCategory=1\r\nTimeStamp=0\r\n";
  // The folder of the library is the administrator's.
  fs::permissions(dir / "lib", fs::perms::owner_read | fs::perms::owner_exec);

  const fs::path report = dir / "paths.txt";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    void* h = dlopen((dir / "lib/libtrellis.so.1").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) _exit(3);
    std::ofstream(report) << PathOf(h, TRELLIS_PATH_SETTINGS) << "\n"
                          << PathOf(h, TRELLIS_PATH_LOG) << "\n"
                          << PathOf(h, TRELLIS_PATH_USER_SETTINGS) << "\n";
    _exit(dlclose(h) == 0 ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  const fs::path log = dir / "state/varno/libtrellis.Log";
  EXPECT_EQ(ReadAll(report), (dir / "config/varno/libtrellis.INI").string() + "\n" + log.string() + "\n" +
                                 (dir / "config/varno/libtrellis.INI").string() + "\n");
  const std::string text = ReadAll(log);
  EXPECT_NE(text.find("[GEN] [INF] InitInstance("), std::string::npos) << text;
  EXPECT_NE(text.find("[GEN] [INF] ExitInstance("), std::string::npos) << text;
  struct stat st {};
  ASSERT_EQ(stat(log.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(fs::exists(dir / "lib/libtrellis.Log"));
  fs::permissions(dir / "lib", fs::perms::owner_all);
  fs::remove_all(dir);
}

}  // namespace
