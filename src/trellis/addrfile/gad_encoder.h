// The units of an address book file: the encoder is separate from the file
// so that the same units go to a file, which they replace at once, or to
// memory.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace trellis {

class CAbifData;

// Takes the units of a file in pieces, in order.
using UnitSink = std::function<void(std::u16string_view units)>;

// The header alone: signature and header end.
std::u16string EncodeGadHeader();

// Header, then every entry and every group of `book`, handed to `sink` in
// pieces of a few ten thousand units, in record order (the
// order CAbifData::Sort gives; a list not marked sorted is written in that
// order without changing the book). Texts are cut to the file's maximum;
// units the format cannot carry inside a text (0x0003, 0x0004) are left
// out, and a group claiming more members than its record holds is written
// with the members it holds, so that everything written reads back.
void EncodeGadBook(const CAbifData& book, const UnitSink& sink);

}  // namespace trellis
