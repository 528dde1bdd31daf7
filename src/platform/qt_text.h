// UTF-16 text into Qt's strings unit for unit. QString::fromStdU16String
// reads a leading U+FEFF or U+FFFE as a byte-order mark: it drops the one
// and swaps the bytes of the whole text after the other, so a name, title
// or note that begins with either (a file read in the wrong byte order, a
// mark pasted into a field) would come out as other text.
#pragma once
#include <QString>
#include <string_view>

namespace platform {

inline QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
