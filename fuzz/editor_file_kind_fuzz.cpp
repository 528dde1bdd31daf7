// The kind of a file given to Roster Desk: a name (up to the first NUL of
// the input, as UTF-8) and the file's first bytes (the rest) always give
// one of the kinds, the same one for the same input, and nothing past the
// bytes given is read.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "file_kind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  // An empty input may come as a null pointer, which memchr must not see.
  const void* nul = size != 0 ? std::memchr(bytes, 0, size) : nullptr;
  const size_t nameLength = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : size;
  const QString name = QString::fromUtf8(bytes, static_cast<qsizetype>(nameLength));
  const size_t rest = nul ? size - nameLength - 1 : 0;
  const QByteArray head(nul ? bytes + nameLength + 1 : bytes + size, static_cast<qsizetype>(rest));
  const editor::FileKind kind = editor::KindOfFile(name, head);
  if (kind != editor::KindOfFile(name, head)) __builtin_trap();
  switch (kind) {
    case editor::FileKind::Unknown:
    case editor::FileKind::AddressBook:
    case editor::FileKind::Backup:
    case editor::FileKind::VCard:
    case editor::FileKind::Csv: break;
    default: __builtin_trap();
  }
  return 0;
}
