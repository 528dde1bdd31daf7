// Replays every file of the given folders (or files) through the fuzz target,
// so the seed corpus runs as an ordinary test without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static void Run(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

int main(int argc, char** argv) {
  size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path p(argv[i]);
    if (std::filesystem::is_directory(p)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(p)) {
        if (entry.is_regular_file()) {
          Run(entry.path());
          ++count;
        }
      }
    } else if (std::filesystem::exists(p)) {
      Run(p);
      ++count;
    }
  }
  // Edge inputs every reader must survive.
  LLVMFuzzerTestOneInput(nullptr, 0);
  const uint8_t one = 0xFF;
  LLVMFuzzerTestOneInput(&one, 1);
  std::printf("replayed %zu inputs\n", count);
  return 0;
}
