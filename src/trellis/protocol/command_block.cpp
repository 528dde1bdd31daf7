#include "trellis/protocol/command_block.h"

#include <cstring>

#include "trellis/protocol/packet_io.h"
#include "trellis/trellis.h"

namespace trellis {

namespace {

constexpr size_t kKindOffset = 1;
constexpr size_t kStatusOffset = 2;
constexpr size_t kDetailOffset = 3;
constexpr size_t kLengthOffset = 4;
constexpr size_t kDetail2Offset = 12;
constexpr size_t kBufferCountOffset = 40;
constexpr size_t kRequestAddressOffset = 44;
constexpr size_t kReplyAddressOffset = 52;
constexpr size_t kReplySizeOffset = 60;

}  // namespace

CommandBlock MakeCommandBlock(bool exchange, const uint8_t* request, uint32_t requestLength, uint8_t* reply,
                              uint32_t replySize) {
  CommandBlock block{};
  block.bytes[kKindOffset] = exchange ? kBlockExchange : kBlockSend;
  StoreBE32(block.bytes + kLengthOffset, requestLength);
  // The buffer count and the two addresses are in the host's own order; the
  // addresses are not aligned in the block, so they are copied in.
  const uint32_t buffers = exchange ? 2 : 1;
  std::memcpy(block.bytes + kBufferCountOffset, &buffers, sizeof buffers);
  const uint64_t requestAddress = reinterpret_cast<uintptr_t>(request);
  const uint64_t replyAddress = exchange ? reinterpret_cast<uintptr_t>(reply) : 0;
  std::memcpy(block.bytes + kRequestAddressOffset, &requestAddress, sizeof requestAddress);
  std::memcpy(block.bytes + kReplyAddressOffset, &replyAddress, sizeof replyAddress);
  StoreBE32(block.bytes + kReplySizeOffset, exchange ? replySize : 0);
  return block;
}

uint32_t CommandBlockResult(const CommandBlock& block, bool exchange, uint32_t replySize, uint32_t* replyLength) {
  const uint8_t status = block.bytes[kStatusOffset];
  if (status == kStatusPasswordRefused) return ABIF_E_DEVICE_REFUSED;
  if (status != 0) {
    return kDeviceStatusBase + (uint32_t{block.bytes[kDetail2Offset]} << 16) +
           (uint32_t{block.bytes[kDetailOffset]} << 8) + status;
  }
  if (!exchange) return 0;
  const uint32_t length = LoadBE32(block.bytes + kLengthOffset);
  if (length < 1 || length > replySize) return ABIF_E_REPLY;
  if (replyLength != nullptr) *replyLength = length;
  return 0;
}

}  // namespace trellis
