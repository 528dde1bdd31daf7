#include "trellis/backup/pjl_envelope.h"

#include <cstring>

#include "trellis/trellis.h"

namespace trellis {

namespace {

constexpr char16_t kEnterDownload[] = u"PJL ENTER LANGUAGE=DOWNLOAD";

std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

uint32_t ReadUniversalExit(CPabFile& file) {
  char bytes[kUniversalExitSize];
  if (file.Read(bytes, sizeof bytes) != sizeof bytes) return ABIF_E_FORMAT;
  return std::memcmp(bytes, kUniversalExit, sizeof bytes) == 0 ? 0 : ABIF_E_FORMAT;
}

}  // namespace

std::string BackupTimeStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M", &local);
  return stamp;
}

void WriteEnvelopeHead(CPabFile& file, const std::string& stamp) {
  const std::u16string wide = Widen(stamp);
  file.Write(kUniversalExit, kUniversalExitSize);
  file.WriteString(u"@PJL\r\n");
  file.WriteString(u"@PJL COMMENT BUILD=" + wide + u"\r\n");
  file.WriteString(u"@PJL COMMENT VERSION:BACKUP=" + wide + u"\r\n");
  file.WriteString(u"@PJL ENTER LANGUAGE=DOWNLOAD\r\n");
}

void WriteEnvelopeTail(CPabFile& file) { file.Write(kUniversalExit, kUniversalExitSize); }

uint32_t ReadEnvelopeHead(CPabFile& file) {
  if (uint32_t r = ReadUniversalExit(file)) return r;
  std::u16string line;
  for (;;) {
    char at = 0;
    if (file.Read(&at, 1) != 1 || at != '@') return ABIF_E_FORMAT;
    if (!file.ReadString(line)) return ABIF_E_FORMAT;
    if (line.starts_with(kEnterDownload)) return 0;
  }
}

uint32_t ReadEnvelopeTail(CPabFile& file) { return ReadUniversalExit(file); }

}  // namespace trellis
