// Texts in device packets: UTF-8 in fixed-size, NUL-padded fields.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "trellis/core/records.h"

namespace trellis {

// Stores `text` as UTF-8 into a zeroed field of `fieldSize` bytes, using at
// most `maxTextBytes` bytes for the text itself (the field's NUL, if the
// field needs one, lies beyond them). A text that does not fit is cut after
// its last whole character: the device cannot hold more, and a cut name is
// more use to its owner than a refused address book.
void PutDeviceText(uint8_t* field, size_t fieldSize, size_t maxTextBytes, std::u16string_view text);

// The UTF-8 form of `text` cut to at most `maxBytes` bytes at a character
// boundary.
std::string CutUtf8(std::u16string_view text, size_t maxBytes);

// Reads a field's text up to its NUL or the end of the field into a record's
// UTF-16 field. The text may fill the record field completely; what does not
// fit is cut after its last whole character (never half a surrogate pair).
void GetDeviceText(const uint8_t* field, size_t fieldSize, MutableTextField out);

}  // namespace trellis
