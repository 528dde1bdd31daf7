// The address book file's units: a signature, then tagged records whose
// fields end with a separator unit. All units are UTF-16 little-endian.
#pragma once
#include <cstddef>
#include <cstdint>

namespace trellis::gad {

inline constexpr char16_t kSignature[] = u"KELT_VARNO_AIO_ADDRESS_BOOK_1000";
constexpr size_t kSignatureUnits = 32;
// ReadHeader keeps at most this many units while looking for the header end.
constexpr size_t kMaxHeaderUnits = 256;

constexpr char16_t kTagEnd = 0x0000;
constexpr char16_t kTagEntry = 0x0001;
constexpr char16_t kTagGroup = 0x0002;
constexpr char16_t kFieldEnd = 0x0003;
constexpr char16_t kRecordEnd = 0x0004;  // also ends the header

// Longest texts in the file: one less than the record fields, which keep
// room for the terminating NUL.
constexpr size_t kMaxName = 32;
constexpr size_t kMaxPhoneNumber = 50;
constexpr size_t kMaxCompanyName = 64;
constexpr size_t kMaxNote = 254;
constexpr size_t kMaxOptional = 64;
// What a group record's member array holds.
constexpr int kMaxMembers = 30;

// The longest records in units, tag included: a text of at most M units
// takes at most M + 1 with its field end.
constexpr size_t kMaxEntryUnits = 3 + (kMaxName + 1) + (kMaxPhoneNumber + 1) + (kMaxCompanyName + 1) + (kMaxNote + 1) +
                                  2 + 5 + (kMaxOptional + 1) + 1;
constexpr size_t kMaxGroupUnits = 3 + (kMaxName + 1) + 5 + 2 + kMaxMembers + 2;

// The file cannot carry these units inside a text: they would end the field
// or the record early.
constexpr bool IsReservedUnit(char16_t unit) { return unit == kFieldEnd || unit == kRecordEnd; }

}  // namespace trellis::gad
