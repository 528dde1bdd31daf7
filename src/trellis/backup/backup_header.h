// The 64-byte header between the PJL envelope and the payload of a backup
// file: signature, time stamp, format identifier, payload length, payload
// sum, cipher and a sum over the header itself. Integers are big-endian.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace trellis {

constexpr size_t kBackupHeaderSize = 64;
using CBackupHeader = std::array<uint8_t, kBackupHeaderSize>;

// "TORVA-AIO-QLN" and its terminating zero are what a reader checks.
inline constexpr char kBackupSignature[] = "TORVA-AIO-QLN";
constexpr size_t kBackupSignatureChecked = sizeof kBackupSignature;  // 14
constexpr uint32_t kBackupFormatId = 0x00100007;

// Payload cipher values.
constexpr uint32_t kCipherNone = 0;
constexpr uint32_t kCipherBlowfish = 2;

// Header field offsets.
constexpr size_t kHeaderStampOffset = 16;
constexpr size_t kHeaderStampSize = 16;
constexpr size_t kHeaderFormatOffset = 32;
constexpr size_t kHeaderLengthOffset = 44;
constexpr size_t kHeaderPayloadSumOffset = 48;
constexpr size_t kHeaderCipherOffset = 56;
constexpr size_t kHeaderSumOffset = 60;

// The unsigned sum, wrapping, of the big-endian 32-bit words of the first
// `length` div 4 words of `data` (a tail of 1 to 3 bytes is not summed).
uint32_t SumBE32(const uint8_t* data, size_t length);

// What a header tells the reader about its payload.
struct CBackupPayloadInfo {
  uint32_t length = 0;  // N
  uint32_t sum = 0;
  uint32_t cipher = 0;
};

// The header of a payload of `length` stored bytes with the given sum,
// enciphered as `cipher` says, stamped with `stamp` (ANSI text, cut to 15
// bytes so that its NUL fits).
CBackupHeader BuildBackupHeader(const std::string& stamp, const CBackupPayloadInfo& payload);

// Checks the header sum, the signature and the format identifier. Returns 0
// and fills `payload`, or ABIF_E_FORMAT. The stamp and reserved words are
// not checked: older and newer writers fill them differently.
uint32_t CheckBackupHeader(const uint8_t* header, CBackupPayloadInfo* payload);

}  // namespace trellis
