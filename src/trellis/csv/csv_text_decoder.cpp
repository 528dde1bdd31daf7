#include "trellis/csv/csv_text_decoder.h"

#include <cstring>

namespace trellis {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

char16_t Unit(unsigned char first, unsigned char second, bool bigEndian) {
  return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

}  // namespace

CCsvTextDecoder::CCsvTextDecoder(Form form, const std::string& charset) : m_form(form) {
  if (form == Form::charset) m_charset = std::make_unique<platform::CCharsetDecoder>(charset);
}

bool CCsvTextDecoder::IsKnown() const { return m_form != Form::charset || m_charset->IsKnown(); }

void CCsvTextDecoder::Decode(std::string_view bytes, bool last, std::string& out) {
  switch (m_form) {
    case Form::utf16le:
    case Form::utf16be:
      DecodeUtf16(bytes, last);
      FlushUnits(last, out);
      break;
    case Form::charset:
      DecodeCharset(bytes, last);
      FlushUnits(last, out);
      break;
    case Form::ansiLines: DecodeAnsiLines(bytes, last, out); break;
  }
}

void CCsvTextDecoder::DecodeUtf16(std::string_view bytes, bool last) {
  const bool bigEndian = m_form == Form::utf16be;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  if (!m_pending.empty() && n > 0) {
    // The other half of a unit cut by the last piece's end.
    m_units.push_back(Unit(static_cast<unsigned char>(m_pending[0]), b[0], bigEndian));
    m_pending.clear();
    ++b;
    --n;
  }
  const size_t start = m_units.size();
  m_units.resize(start + n / 2);
  char16_t* out = m_units.data() + start;
  for (size_t i = 0; i + 1 < n; i += 2) *out++ = Unit(b[i], b[i + 1], bigEndian);
  if (n % 2 != 0) m_pending.assign(1, static_cast<char>(b[n - 1]));
  if (last && !m_pending.empty()) {
    m_units.push_back(u'\xFFFD');  // half a unit at the end
    m_pending.clear();
  }
}

void CCsvTextDecoder::DecodeCharset(std::string_view bytes, bool last) {
  if (!m_charset->ReadsAsciiAsItself()) {
    // Such a charset carries state from character to character, and iconv
    // may take back what it had read of a run when it finds a fault further
    // on (UTF-7 does): the text is converted whole when it has all come, so
    // that a fault reads the same wherever the reads of the file fall.
    m_pending.append(bytes);
    if (last) {
      (void)m_charset->Decode(m_pending, true, m_units);
      m_pending.clear();
    }
    return;
  }
  std::string_view in = bytes;
  std::string joined;
  if (!m_pending.empty()) {
    // A character cut by the last piece's end goes on here.
    joined = m_pending + std::string(bytes);
    in = joined;
  }
  const size_t used = m_charset->Decode(in, last, m_units);
  m_pending.assign(in.substr(used));
}

void CCsvTextDecoder::FlushUnits(bool last, std::string& out) {
  size_t begin = 0;
  if (m_bAtStart && !m_units.empty()) {
    // A byte-order mark is no part of the first field, in any charset.
    if (m_units[0] == u'\xFEFF') begin = 1;
    m_bAtStart = false;
  }
  size_t end = m_units.size();
  // The first half of a pair waits for its second half.
  if (!last && end > begin && IsHighSurrogate(m_units[end - 1])) --end;
  out += platform::Utf16ToUtf8(std::u16string_view(m_units).substr(begin, end - begin));
  m_units.erase(0, end);
}

void CCsvTextDecoder::DecodeAnsiLines(std::string_view bytes, bool last, std::string& out) {
  // Each line converted on its own, without its line break, exactly as the
  // wizard has always read such files; a CR before the line feed is no
  // part of the line, so it is put back after the converted text for the
  // reader to take off again.
  auto convertLine = [&out](std::string_view line, bool ended) {
    const bool cr = ended && !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    out += platform::Utf16ToUtf8(platform::AnsiToUtf16(line));
    if (cr) out.push_back('\r');
    if (ended) out.push_back('\n');
  };
  size_t pos = 0;
  while (pos < bytes.size()) {
    const void* lf = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
    if (lf == nullptr) break;
    const size_t end = static_cast<size_t>(static_cast<const char*>(lf) - bytes.data());
    if (m_pending.empty()) {
      convertLine(bytes.substr(pos, end - pos), true);
    } else {
      m_pending.append(bytes.substr(pos, end - pos));
      convertLine(m_pending, true);
      m_pending.clear();
    }
    pos = end + 1;
  }
  m_pending.append(bytes.substr(pos));
  if (last && !m_pending.empty()) {
    convertLine(m_pending, false);  // the last line, without a line break
    m_pending.clear();
  }
}

}  // namespace trellis
