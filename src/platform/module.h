// Where the library itself lives: its settings and log files sit beside it.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Full path of the shared object that contains `addressInModule`
// (the library passes one of its own functions). Empty when unknown.
std::string ModulePathOf(const void* addressInModule);

// Base address of that shared object: the module handle of the log lines.
uintptr_t ModuleBaseOf(const void* addressInModule);

// "dir/Lib64.so" + ".INI" -> "dir/Lib64.INI"; a name without extension gets
// the new one appended. Only the last path component is considered.
std::string ReplaceExtension(const std::string& path, const std::string& newExtension);

// Identifier of the calling OS thread.
uint32_t CurrentThreadId();

// Milliseconds since boot, wrapping like the Windows tick count.
uint32_t TickCount();

}  // namespace platform
