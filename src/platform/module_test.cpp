#include "platform/module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace platform {
namespace {

void FunctionInThisProgram() {}

TEST(ModulePathOf, MainProgramIsTheExecutable) {
  const std::string path = ModulePathOf(reinterpret_cast<const void*>(&FunctionInThisProgram));
  EXPECT_EQ(path, std::filesystem::read_symlink("/proc/self/exe").string());
}

TEST(ModulePathOf, SharedLibraryIsItsLoadedPath) {
  const std::string path = ModulePathOf(reinterpret_cast<const void*>(&dlsym));
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_NE(path.find(".so"), std::string::npos) << path;
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST(ModulePathOf, UnknownAddressIsEmpty) {
  EXPECT_EQ(ModulePathOf(nullptr), "");
  EXPECT_EQ(ModuleBaseOf(nullptr), 0u);
}

TEST(ModuleBaseOf, IsTheStartOfTheModule) {
  const auto fn = reinterpret_cast<uintptr_t>(&FunctionInThisProgram);
  const uintptr_t base = ModuleBaseOf(reinterpret_cast<const void*>(fn));
  EXPECT_NE(base, 0u);
  EXPECT_LE(base, fn);
  // Two functions of one module share its base; another module has its own.
  EXPECT_EQ(base, ModuleBaseOf(reinterpret_cast<const void*>(&ModuleBaseOf)));
  EXPECT_NE(base, ModuleBaseOf(reinterpret_cast<const void*>(&dlsym)));
}

TEST(ReplaceExtension, ReplacesOnlyInTheLastComponent) {
  const struct {
    const char* path;
    const char* ext;
    const char* expected;
  } cases[] = {
      {"/opt/x/libtrellis.so", ".INI", "/opt/x/libtrellis.INI"},
      {"/opt/x/Lib64.so", ".Log", "/opt/x/Lib64.Log"},
      {"/usr/lib/libtrellis.so.1", ".INI", "/usr/lib/libtrellis.INI"},
      {"/usr/lib/libtrellis.so.1.0.0", ".Log", "/usr/lib/libtrellis.Log"},
      {"/opt/notes.2024", ".INI", "/opt/notes.INI"},
      {"/opt/x.so.1b", ".INI", "/opt/x.so.INI"},
      {"/opt/dir.x/lib", ".INI", "/opt/dir.x/lib.INI"},
      {"lib", ".INI", "lib.INI"},
      {"a.b.so", ".INI", "a.b.INI"},
      {"/a/b.", ".INI", "/a/b.INI"},
      {"", ".INI", ".INI"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceExtension(c.path, c.ext), c.expected) << c.path;
  }
}

TEST(CurrentThreadId, IsTheOsThreadId) {
  EXPECT_EQ(CurrentThreadId(), static_cast<uint32_t>(getpid()));  // the main thread
  uint32_t other = 0;
  std::thread([&] { other = CurrentThreadId(); }).join();
  EXPECT_NE(other, 0u);
  EXPECT_NE(other, CurrentThreadId());
}

TEST(TickCount, CountsMilliseconds) {
  const uint32_t before = TickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const uint32_t elapsed = TickCount() - before;  // unsigned: right across a wrap too
  EXPECT_GE(elapsed, 50u);
  EXPECT_LT(elapsed, 60000u);
}

}  // namespace
}  // namespace platform
