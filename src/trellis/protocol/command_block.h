// The 64-byte command block handed to "StiCommand" code 6, and how its
// filled-in status becomes a result.
#pragma once
#include <cstddef>
#include <cstdint>

#include "trellis/protocol/device_protocol.h"

namespace trellis {

struct CommandBlock {
  uint8_t bytes[kCommandBlockSize];
};

// An exchange carries a request and offers a reply buffer; a send carries
// only the request (reply null, replySize 0).
CommandBlock MakeCommandBlock(bool exchange, const uint8_t* request, uint32_t requestLength, uint8_t* reply,
                              uint32_t replySize);

// The result once the driver accepted the block: 0, ABIF_E_DEVICE_REFUSED for
// status 0x81, 0x22<detail2><detail><status> for other statuses, and for an
// exchange ABIF_E_REPLY when the reply length is 0 or beyond the buffer.
// On success of an exchange `replyLength` receives the reply length.
uint32_t CommandBlockResult(const CommandBlock& block, bool exchange, uint32_t replySize, uint32_t* replyLength);

}  // namespace trellis
