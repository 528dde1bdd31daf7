// Whether an import source is a vCard file: by its name's ending, or, for
// standard input and pipes, which have no name to tell it by, by its first
// line. Anything else is read as CSV.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cli {

// ".vcf" in any case.
bool EndsWithVcf(const std::string& path);
// "BEGIN:VCARD" in any case, after a UTF-8 byte order mark or blank lines.
bool LooksLikeVcard(const std::vector<uint8_t>& bytes);

}  // namespace cli
