// trellis cipher encode|decode --key-hex HEX IN OUT
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "file_io.h"
#include "messages.h"
#include "platform/ascii.h"
#include "terminal_text.h"
#include "trellis/trellis.h"

namespace {

// The cipher mixes the key into its 18-word P-array: 72 bytes, and bytes
// beyond them would change nothing, so such a key is refused rather than
// taken for stronger than it is.
constexpr size_t kMaxKeyBytes = 72;
constexpr size_t kBlock = 8;

// The key's bytes, or false with what is wrong with the text.
bool ParseHex(const std::string& hex, std::vector<uint8_t>* out, std::string* error) {
  for (size_t i = 0; i < hex.size(); ++i) {
    if (platform::HexDigitValue(hex[i]) < 0) {
      *error = "--key-hex takes hex digits (0 to 9, a to f); '" + cli::Printable(hex.substr(i, 1)) + "' at place " +
               std::to_string(i + 1) + " is none";
      return false;
    }
  }
  if (hex.empty()) {
    *error = "--key-hex needs a key of at least one byte (two hex digits)";
    return false;
  }
  if (hex.size() % 2 != 0) {
    *error = "--key-hex needs two hex digits per key byte; " + std::to_string(hex.size()) + " is an odd number";
    return false;
  }
  out->clear();
  for (size_t i = 0; i < hex.size(); i += 2)
    out->push_back(static_cast<uint8_t>(platform::HexDigitValue(hex[i]) * 16 + platform::HexDigitValue(hex[i + 1])));
  return true;
}

int RunCipher(const cli::Parsed& args) {
  if (!args.Has("--key-hex")) return cli::UsageError("cipher", "--key-hex is required");
  const auto& pos = args.positional;
  if (pos.size() != 3 || (pos[0] != "encode" && pos[0] != "decode"))
    return cli::UsageError("cipher", "expected encode|decode IN OUT");
  std::vector<uint8_t> key;
  std::string error;
  if (!ParseHex(args.Value("--key-hex"), &key, &error)) return cli::UsageError("cipher", error);
  cli::Failure failure;
  if (key.size() > kMaxKeyBytes) {
    return cli::UsageError("cipher", "the key is " + std::to_string(key.size()) + " bytes; the cipher uses at most " +
                                         std::to_string(kMaxKeyBytes) + " (" + std::to_string(2 * kMaxKeyBytes) +
                                         " hex digits)");
  }

  // Enciphered or not, the output is bytes, which a terminal would only
  // garble: refused before anything is read.
  if (!cli::CheckStandardOutput(pos[2], cli::OutputKind::binary, &failure)) return cli::Fail("cipher", failure);
  std::vector<uint8_t> input;
  if (!cli::ReadInput(pos[1], cli::kMaxCipherBytes, &input, &failure)) return cli::Fail("cipher", failure);
  // Enciphered data is whole blocks; anything else is not its output, and
  // deciphering it would invent the missing bytes.
  if (pos[0] == "decode" && input.size() % kBlock != 0) {
    return cli::Fail("cipher", cli::Saying(cli::ShownInput(pos[1]) + " is " + std::to_string(input.size()) +
                                           " bytes, not a whole number of " + std::to_string(kBlock) +
                                           "-byte blocks: not enciphered data"));
  }
  const uint32_t length = static_cast<uint32_t>(input.size());
  const size_t padded = (static_cast<size_t>(length) + 7) / 8 * 8;
  input.resize(padded, 0);  // both directions work on whole 8-byte blocks
  std::vector<uint8_t> output(padded);
  if (pos[0] == "encode") {
    const uint32_t written =
        Abif_Encode(key.data(), static_cast<uint32_t>(key.size()), output.data(), input.data(), length);
    output.resize(written);
  } else {
    Abif_Decode(key.data(), static_cast<uint32_t>(key.size()), output.data(), input.data(), length);
  }
  if (!cli::WriteOutputFile(pos[2], output, cli::OutputKind::binary, &failure)) return cli::Fail("cipher", failure);
  return 0;
}

const bool registered = cli::RegisterCommand(
    {"cipher",
     "encode|decode --key-hex HEX IN OUT",
     "encipher or decipher a file with the library's buffer encoding (Blowfish, 8-byte blocks, zero padding); "
     "IN \"-\" is standard input, OUT \"-\" standard output (not a terminal)",
     {{"--key-hex", "HEX", "the key, as hex digits"}},
     RunCipher});

}  // namespace
