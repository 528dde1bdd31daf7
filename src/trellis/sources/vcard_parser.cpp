#include "trellis/sources/vcard_parser.h"

#include <algorithm>
#include <cstring>

#include "platform/ascii.h"
#include "platform/text.h"

namespace trellis {

namespace {

constexpr size_t npos = std::string_view::npos;

using platform::EqualsNoCase;
using platform::Trim;

std::string UpperCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = platform::AsciiUpper(c);
  return out;
}

bool IsFoldBlank(char c) { return c == ' ' || c == '\t'; }

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsBase64Line(std::string_view line) {
  for (char c : line) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                    c == '/' || c == '=' || IsFoldBlank(c);
    if (!ok) return false;
  }
  return true;
}

// Physical lines of the text. A line ends at CR LF, LF or CR; the iPhone's
// CR CR LF thus leaves empty lines between, which the reader passes over.
class CLines {
 public:
  explicit CLines(std::string_view text) : m_text(text) {}

  bool AtEnd(size_t pos) const { return pos >= m_text.size(); }

  // The line starting at `pos`, and where the next one starts.
  std::string_view At(size_t pos, size_t& next) {
    const size_t n = m_text.size();
    const char* base = m_text.data();
    if (m_nextLf == npos || m_nextLf < pos) {
      const void* lf = std::memchr(base + pos, '\n', n - pos);
      m_nextLf = lf ? static_cast<size_t>(static_cast<const char*>(lf) - base) : n;
    }
    size_t end = m_nextLf;
    const void* cr = std::memchr(base + pos, '\r', end - pos);
    if (cr != nullptr) {
      end = static_cast<size_t>(static_cast<const char*>(cr) - base);
      next = end + 1;
      if (next < n && base[next] == '\n') ++next;
    } else {
      next = end < n ? end + 1 : n;
    }
    return std::string_view(base + pos, end - pos);
  }

  // Position of the next line that continues a folded line (begins with a
  // blank after any empty lines), or npos.
  size_t Continuation(size_t pos) {
    while (pos < m_text.size()) {
      size_t next;
      const std::string_view line = At(pos, next);
      if (!line.empty()) return IsFoldBlank(line.front()) ? pos : npos;
      pos = next;
    }
    return npos;
  }

 private:
  std::string_view m_text;
  size_t m_nextLf = npos;
};

// The colon that ends the name and parameters: the first one outside
// double quotes.
size_t FindValueColon(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') quoted = !quoted;
    else if (c == ':' && !quoted) return i;
  }
  return npos;
}

// Splits on `sep` outside double quotes.
template <typename Fn>
void SplitOutsideQuotes(std::string_view s, char sep, Fn&& fn) {
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || (s[i] == sep && !quoted)) {
      fn(s.substr(start, i - start));
      start = i + 1;
    } else if (s[i] == '"') {
      quoted = !quoted;
    }
  }
}

enum class Encoding { none, quotedPrintable, base64 };

struct CHeader {
  std::string name;  // upper case, group dropped
  std::vector<std::string> types;
  int pref = 0;
  Encoding encoding = Encoding::none;
  std::string charset;
  std::string valueType;
};

void AddPref(CHeader& h, int pref) {
  if (pref < 1) pref = 1;
  if (pref > 100) pref = 100;
  if (h.pref == 0 || pref < h.pref) h.pref = pref;
}

void AddType(CHeader& h, std::string_view value) {
  const std::string upper = UpperCopy(Trim(value));
  if (upper.empty()) return;
  if (upper == "PREF") AddPref(h, 1);
  h.types.push_back(upper);
}

void AddParameter(CHeader& h, std::string_view param) {
  const size_t eq = param.find('=');
  if (eq == npos) {
    // Version 2.1 names only the value: "TEL;WORK;FAX", "NOTE;QUOTED-PRINTABLE".
    const std::string token = UpperCopy(Trim(param));
    if (token == "QUOTED-PRINTABLE") h.encoding = Encoding::quotedPrintable;
    else if (token == "BASE64" || token == "B") h.encoding = Encoding::base64;
    else AddType(h, token);
    return;
  }
  const std::string name = UpperCopy(Trim(param.substr(0, eq)));
  SplitOutsideQuotes(param.substr(eq + 1), ',', [&](std::string_view raw) {
    std::string_view value = Trim(raw);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (quoted) value = value.substr(1, value.size() - 2);
    if (name == "TYPE") {
      // A quoted list is still a list: TYPE="work,voice".
      SplitOutsideQuotes(value, ',', [&](std::string_view t) { AddType(h, t); });
    } else if (name == "PREF") {
      int n = 0;
      for (char c : value) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > 100) break;
      }
      AddPref(h, n);
    } else if (name == "ENCODING") {
      const std::string enc = UpperCopy(value);
      if (enc == "QUOTED-PRINTABLE") h.encoding = Encoding::quotedPrintable;
      else if (enc == "BASE64" || enc == "B") h.encoding = Encoding::base64;
    } else if (name == "CHARSET") {
      h.charset = std::string(value);
    } else if (name == "VALUE") {
      h.valueType = UpperCopy(value);
    }
  });
}

// Name and parameters of a content line; false when the line is no property.
bool ParseHeader(std::string_view header, CHeader& h) {
  size_t nameEnd = 0;
  {
    bool quoted = false;
    while (nameEnd < header.size() && !(header[nameEnd] == ';' && !quoted)) {
      if (header[nameEnd] == '"') quoted = !quoted;
      ++nameEnd;
    }
  }
  std::string_view name = Trim(header.substr(0, nameEnd));
  const size_t dot = name.rfind('.');
  if (dot != npos) name = name.substr(dot + 1);  // "item1.EMAIL"
  if (name.empty()) return false;
  for (char c : name) {
    if (!IsNameChar(c)) return false;
  }
  h.name = UpperCopy(name);
  if (nameEnd < header.size()) {
    SplitOutsideQuotes(header.substr(nameEnd + 1), ';', [&](std::string_view p) {
      if (!Trim(p).empty()) AddParameter(h, p);
    });
  }
  return true;
}

std::string DecodeQuotedPrintable(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '=' && i + 2 < in.size()) {
      const int hi = platform::HexDigitValue(in[i + 1]);
      const int lo = platform::HexDigitValue(in[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(in[i]);
  }
  return out;
}

std::u16string DecodeText(std::string_view bytes, const std::string& charset) {
  if (!charset.empty()) return platform::CharsetToUtf16(bytes, charset);
  if (platform::IsValidUtf8(bytes)) return platform::Utf8ToUtf16(bytes);
  // Version 2.1 files of Windows programs come in the writer's code page.
  return platform::CharsetToUtf16(bytes, "WINDOWS-1252");
}

// The whole text as UTF-8: a UTF-16 file (with a byte-order mark, or
// recognisable by the zero bytes of "BEGIN") is converted first.
std::string_view AsUtf8(std::string_view bytes, std::string& storage) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  bool utf16 = false, bigEndian = false;
  size_t skip = 0;
  if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
    utf16 = true;
    skip = 2;
  } else if (bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
    utf16 = bigEndian = true;
    skip = 2;
  } else if (bytes.size() >= 4 && byte(0) != 0 && byte(1) == 0 && byte(2) != 0 && byte(3) == 0) {
    utf16 = true;
  } else if (bytes.size() >= 4 && byte(0) == 0 && byte(1) != 0 && byte(2) == 0 && byte(3) != 0) {
    utf16 = bigEndian = true;
  }
  if (!utf16) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
  }
  std::u16string units;
  units.reserve((bytes.size() - skip) / 2);
  for (size_t i = skip; i + 1 < bytes.size(); i += 2) {
    units.push_back(bigEndian ? static_cast<char16_t>(byte(i) << 8 | byte(i + 1))
                              : static_cast<char16_t>(byte(i + 1) << 8 | byte(i)));
  }
  storage = platform::Utf16ToUtf8(units);
  return storage;
}

class CParser {
 public:
  CParser(std::string_view text, VCardPropertyFilter keep, const VCardSink& sink)
      : m_lines(text), m_keep(keep), m_sink(sink) {}

  CVCardCounts Run() {
    size_t pos = 0;
    while (!m_lines.AtEnd(pos)) {
      size_t next;
      const std::string_view line = m_lines.At(pos, next);
      if (line.empty() || IsFoldBlank(line.front())) {
        // Empty lines, and continuations of a line that was already
        // dropped, carry nothing.
        pos = next;
        continue;
      }
      pos = ReadProperty(line, next);
    }
    if (m_bInCard) ++m_counts.nMalformed;  // the file ended inside a card
    return m_counts;
  }

 private:
  // Reads the property whose first line is `first` (the next line starts
  // at `pos`); returns where the line after the property starts.
  size_t ReadProperty(std::string_view first, size_t pos) {
    std::string_view logical = first;
    size_t colon = FindValueColon(first);
    bool assembled = false;
    if (colon == npos) {
      // The header itself may be folded; otherwise the line is no property.
      pos = Unfold(first, pos, m_line);
      logical = m_line;
      assembled = true;
      colon = FindValueColon(logical);
      if (colon == npos) {
        LineIsNoProperty();
        return pos;
      }
    }
    CHeader h;
    if (!ParseHeader(logical.substr(0, colon), h)) {
      if (!assembled) pos = SkipFolded(pos);
      LineIsNoProperty();
      return pos;
    }
    const bool structural = h.name == "BEGIN" || h.name == "END";
    const bool keep = structural || m_keep == nullptr || m_keep(h.name);
    const bool wasAgent = m_bPendingAgent;
    m_bPendingAgent = h.name == "AGENT" && Trim(logical.substr(colon + 1)).empty() && m_lines.Continuation(pos) == npos;

    if (h.encoding == Encoding::base64) {
      if (!assembled) pos = SkipFolded(pos);
      pos = SkipBase64Lines(pos);
      if (keep && InCardBody()) {
        CVCardProperty p = MakeProperty(std::move(h));
        p.bBinary = true;
        m_card.props.push_back(std::move(p));
      }
      return pos;
    }
    // A quoted-printable line that ends in "=" goes on in the next line as
    // it stands, even when that starts with a blank; other lines fold.
    const bool qp = h.encoding == Encoding::quotedPrintable;
    const bool softBreak = qp && !assembled && !first.empty() && first.back() == '=';
    if (!keep) {
      std::string_view last = first;
      if (!assembled && !softBreak) pos = SkipFolded(pos, &last);
      if (qp) pos = SkipSoftBreaks(last, pos);
      return pos;
    }
    if (softBreak) {
      m_line.assign(first);
      pos = JoinSoftBreaks(m_line, pos);
      logical = m_line;
    } else if (!assembled && m_lines.Continuation(pos) != npos) {
      pos = Unfold(first, pos, m_line);
      logical = m_line;
    }
    std::string_view rawValue = logical.substr(colon + 1);
    if (qp && !softBreak && !rawValue.empty() && rawValue.back() == '=') {
      m_value.assign(rawValue);
      pos = JoinSoftBreaks(m_value, pos);
      rawValue = m_value;
    }
    if (structural) {
      OnStructural(h.name, Trim(rawValue), wasAgent);
      return pos;
    }
    if (!InCardBody()) return pos;
    CVCardProperty p = MakeProperty(std::move(h));
    if (m_header.encoding == Encoding::quotedPrintable) {
      p.strValue = DecodeText(DecodeQuotedPrintable(rawValue), m_header.charset);
    } else {
      p.strValue = DecodeText(rawValue, m_header.charset);
    }
    m_card.props.push_back(std::move(p));
    return pos;
  }

  CVCardProperty MakeProperty(CHeader&& h) {
    CVCardProperty p;
    p.strName = std::move(h.name);
    p.types = std::move(h.types);
    p.nPref = h.pref;
    p.strValueType = std::move(h.valueType);
    m_header.encoding = h.encoding;
    m_header.charset = std::move(h.charset);
    return p;
  }

  bool InCardBody() const { return m_bInCard && m_nNested == 0 && !m_bBroken; }

  void OnStructural(const std::string& name, std::string_view value, bool afterAgent) {
    if (!EqualsNoCase(value, "VCARD")) return;
    if (name == "BEGIN") {
      if (m_bInCard && afterAgent) {
        ++m_nNested;  // the agent's own card, part of this one
        return;
      }
      if (m_bInCard) ++m_counts.nMalformed;  // the open card never ended
      m_bInCard = true;
      m_bBroken = false;
      m_nNested = 0;
      m_card = CVCard();
      m_card.props.reserve(16);  // most cards hold fewer properties
      ++m_counts.nFound;
      return;
    }
    // END
    if (!m_bInCard) return;  // a stray END belongs to no card
    if (m_nNested > 0) {
      --m_nNested;
      return;
    }
    if (m_bBroken) ++m_counts.nMalformed;
    else m_sink(std::move(m_card));
    m_card = CVCard();
    m_bInCard = false;
    m_bBroken = false;
  }

  void LineIsNoProperty() {
    m_bPendingAgent = false;
    if (m_bInCard && m_nNested == 0) m_bBroken = true;
  }

  // Appends the continuation lines after `first` into `out`.
  size_t Unfold(std::string_view first, size_t pos, std::string& out) {
    out.assign(first);
    for (;;) {
      const size_t at = m_lines.Continuation(pos);
      if (at == npos) return pos;
      size_t next;
      const std::string_view line = m_lines.At(at, next);
      out.append(line.substr(1));
      pos = next;
    }
  }

  size_t SkipFolded(size_t pos, std::string_view* last = nullptr) {
    for (;;) {
      const size_t at = m_lines.Continuation(pos);
      if (at == npos) return pos;
      size_t next;
      const std::string_view line = m_lines.At(at, next);
      if (last != nullptr) *last = line;
      pos = next;
    }
  }

  // Version 2.1 writes base64 lines without indent up to an empty line.
  size_t SkipBase64Lines(size_t pos) {
    while (!m_lines.AtEnd(pos)) {
      size_t next;
      const std::string_view line = m_lines.At(pos, next);
      if (line.empty() || !IsBase64Line(line)) return pos;
      pos = next;
    }
    return pos;
  }

  // A quoted-printable line ending in "=" goes on in the next line.
  size_t JoinSoftBreaks(std::string& value, size_t pos) {
    while (!value.empty() && value.back() == '=' && !m_lines.AtEnd(pos)) {
      value.pop_back();
      size_t next;
      value.append(m_lines.At(pos, next));
      pos = next;
    }
    return pos;
  }

  size_t SkipSoftBreaks(std::string_view last, size_t pos) {
    while (!last.empty() && last.back() == '=' && !m_lines.AtEnd(pos)) {
      size_t next;
      last = m_lines.At(pos, next);
      pos = next;
    }
    return pos;
  }

  CLines m_lines;
  VCardPropertyFilter m_keep;
  const VCardSink& m_sink;
  CVCardCounts m_counts;
  CVCard m_card;
  bool m_bInCard = false;
  bool m_bBroken = false;
  bool m_bPendingAgent = false;
  int m_nNested = 0;
  std::string m_line;   // an unfolded line
  std::string m_value;  // a value joined over soft line breaks
  struct {
    Encoding encoding = Encoding::none;
    std::string charset;
  } m_header;
};

}  // namespace

bool CVCardProperty::HasType(std::string_view upperType) const {
  for (const std::string& t : types) {
    if (t == upperType) return true;
  }
  return false;
}

const CVCardProperty* CVCard::Find(std::string_view upperName) const {
  for (const CVCardProperty& p : props) {
    if (p.strName == upperName) return &p;
  }
  return nullptr;
}

CVCardCounts ParseVCards(std::string_view bytes, VCardPropertyFilter keep, const VCardSink& sink) {
  std::string storage;
  const std::string_view text = AsUtf8(bytes, storage);
  return CParser(text, keep, sink).Run();
}

CVCardFile ParseVCards(std::string_view bytes, VCardPropertyFilter keep) {
  CVCardFile file;
  const CVCardCounts counts = ParseVCards(bytes, keep, [&](CVCard&& card) { file.cards.push_back(std::move(card)); });
  file.nMalformed = counts.nMalformed;
  file.nFound = counts.nFound;
  return file;
}

std::u16string UnescapeVCardText(std::u16string_view value) {
  std::u16string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char16_t c = value[i];
    if (c == u'\\' && i + 1 < value.size()) {
      const char16_t e = value[i + 1];
      if (e == u'n' || e == u'N') {
        out += u"\r\n";
        ++i;
        continue;
      }
      if (e == u'\\' || e == u',' || e == u';' || e == u':') {
        out.push_back(e);
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

std::vector<std::u16string> SplitVCardStructured(std::u16string_view value) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == u'\\') {
      ++i;  // an escaped character never splits
    } else if (value[i] == u';') {
      parts.push_back(UnescapeVCardText(value.substr(start, i - start)));
      start = i + 1;
    }
  }
  parts.push_back(UnescapeVCardText(value.substr(std::min(start, value.size()))));
  return parts;
}

}  // namespace trellis
