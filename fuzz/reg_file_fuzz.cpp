// Registry files are edited by hand, copied between machines and exported by
// other tools: the reader must take any bytes without crashing, and whatever
// it accepted must survive being written out and read back unchanged, since
// the launcher rewrites the file whenever it saves a setting.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/reg_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* hive : {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"}) {
    platform::CRegFile file(hive);
    const bool complete = file.Parse(bytes);
    if (complete != (file.BadLine() == 0)) __builtin_trap();
    file.KeyExists("Software\\Varno\\Quorin 2950MFP\\Launcher");
    file.FindValue("Software\\Varno\\Roster Desk", "RDKLANG");
    if (!complete) continue;

    platform::CRegFile again(hive);
    if (!again.Parse(file.Serialize())) __builtin_trap();
    if (again.Keys().size() != file.Keys().size()) __builtin_trap();
    for (size_t k = 0; k < file.Keys().size(); ++k) {
      const auto& a = file.Keys()[k];
      const auto& b = again.Keys()[k];
      if (!platform::RegNamesEqual(a.path, b.path) || a.values.size() != b.values.size()) __builtin_trap();
      for (size_t v = 0; v < a.values.size(); ++v) {
        if (a.values[v].name != b.values[v].name || a.values[v].type != b.values[v].type ||
            a.values[v].data != b.values[v].data) {
          __builtin_trap();
        }
      }
    }
  }
  return 0;
}
