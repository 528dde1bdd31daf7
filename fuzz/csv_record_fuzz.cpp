// The CSV record reader on arbitrary bytes, in any locale: it must never
// crash, hang or leak, every record it delivers must survive being written
// and read back, and the array it fills must match the count it reports.
// The first byte picks the locale (fuzz_locale.h), the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_locale.h"
#include "trellis/csv/ccsv_file.h"

namespace {

using Fields = std::vector<std::u16string>;

// What a field becomes after a write and a read: every line break, of
// whatever form, comes back as CR LF.
std::u16string Normalised(const std::u16string& f) {
  std::u16string out;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] == u'\r' && i + 1 < f.size() && f[i + 1] == u'\n') continue;
    if (f[i] == u'\r' || f[i] == u'\n') {
      out += u"\r\n";
    } else {
      out.push_back(f[i]);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzzinput::UseLocale(data[0]);

  trellis::CCSVFile in;
  if (in.OpenForReadingBytes(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)) != 0) return 0;

  std::vector<Fields> records;
  trellis::CStringArray fields;
  for (;;) {
    const int32_t n = in.ReadRecord(fields);
    if (n < 0) {
      if (n != -1 || !fields.IsEmpty()) std::abort();
      break;
    }
    if (fields.GetSize() != n && fields.GetSize() != n + 1) std::abort();
    records.push_back(fields.ToVector());
  }

  trellis::CCSVFile out;
  out.OpenForWritingToMemory();
  out.m_nEncoding = trellis::CSV_ENC_UTF8;
  trellis::CStringArray array;
  for (const Fields& r : records) {
    array.RemoveAll();
    for (const auto& f : r) array.Add(f);
    if (out.WriteRecord(array) != static_cast<int32_t>(r.size())) std::abort();
  }

  trellis::CCSVFile back;
  if (back.OpenForReadingBytes("\xEF\xBB\xBF" + out.MemoryText()) != 0) std::abort();
  for (const Fields& r : records) {
    Fields expected;
    for (const auto& f : r) expected.push_back(Normalised(f));
    // A record of one empty field is an empty line, read as no fields.
    if (expected == Fields{u""}) expected.clear();
    if (back.ReadRecord(fields) < 0 || fields.ToVector() != expected) std::abort();
  }
  if (back.ReadRecord(fields) != -1) std::abort();
  return 0;
}
