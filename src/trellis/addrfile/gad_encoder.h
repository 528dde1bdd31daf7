// The bytes of an address book file: the encoder is separate from the file
// so that a whole book is built in memory and then replaces the file at once.
#pragma once
#include <cstdint>
#include <vector>

namespace trellis {

class CAbifData;

// The header alone: signature and header end.
void EncodeGadHeader(std::vector<uint8_t>& out);

// Header, then every entry and every group of `book` in list order (the
// caller sorts first). Texts are cut to the file's maximum; units the format
// cannot carry inside a text (0x0003, 0x0004) are left out, and a group
// claiming more members than its record holds is written with the members
// it holds, so that everything written reads back.
std::vector<uint8_t> EncodeGadBook(const CAbifData& book);

}  // namespace trellis
