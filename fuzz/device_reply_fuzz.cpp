// Device replies through every parser of the library. The first byte picks
// the parser; the rest is the reply as received.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "trellis/core/cabif_data.h"
#include "trellis/protocol/reply_parsers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // A buffer of exactly the reply's length, so that any overrun is caught.
  const std::vector<uint8_t> reply(data + 1, data + size);
  trellis::CAbifData book;
  uint16_t state = 0;
  trellis::CDevSpec spec{};
  switch (data[0] % 8) {
    case 0: trellis::ParseCheckPasswordLockReply(reply.data(), reply.size(), (data[0] & 0x80) != 0, &state); break;
    case 1: trellis::ParseCheckPasswordReply(reply.data(), reply.size()); break;
    case 2: trellis::ParseReadSpecReply(reply.data(), reply.size(), &spec); break;
    case 3: trellis::ParseReadEMailReply(reply.data(), reply.size(), book); break;
    case 4: trellis::ParseReadFaxReply(reply.data(), reply.size(), book); break;
    case 5: trellis::ParseReadServerAddressReply(reply.data(), reply.size(), book); break;
    case 6: trellis::ParseReadEMailSubjectReply(reply.data(), reply.size(), book); break;
    case 7: trellis::ParseReadEMailBodyReply(reply.data(), reply.size(), book); break;
  }
  // Whatever was added must be sortable and comparable like any book.
  book.Sort();
  (void)book.IsEqual(trellis::CAbifData(), 0x3F000);
  return 0;
}
