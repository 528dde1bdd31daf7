// Stands in for a companion application in tests: writes the arguments it
// was started with, each followed by a NUL, to the file named by
// LAUNCHER_PROBE_OUT (one file per start: the process id is appended), then
// ends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* out = std::getenv("LAUNCHER_PROBE_OUT");
  if (out == nullptr) return 2;
  const std::string path = std::string(out) + "." + std::to_string(getpid());
  const std::string temp = path + ".part";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) return 3;
  for (int i = 0; i < argc; ++i) {
    std::fwrite(argv[i], 1, std::char_traits<char>::length(argv[i]) + 1, f);
  }
  std::fclose(f);
  // Complete or absent, never half written.
  return std::rename(temp.c_str(), path.c_str()) == 0 ? 0 : 4;
}
