// Device replies through every parser of the library. The low four bits of
// the first byte pick the parser (0x80 is the lock asked about); the rest is
// the reply as received. Replies carry no sum and no cipher: what gates the
// record readers is the item count and the selectors, which the seeds and
// the dictionary supply.
//
// Every record a parser accepted must go back into its device form and read
// the same from there: what the library sends the device after reading it
// must be what it read, once the texts have been cut to what the device
// holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "trellis/core/cabif_data.h"
#include "trellis/protocol/command_block.h"
#include "trellis/protocol/device_records.h"
#include "trellis/protocol/reply_parsers.h"

namespace {

using trellis::CAbifData;

// The device form of a record into `bytes`, or an abort when the writer
// refuses what the reader accepted.
template <typename Record>
void DeviceForm(const Record& r, std::vector<uint8_t>& bytes) {
  bytes.assign(trellis::DeviceRecordSize(r), 0);
  trellis::CPacketWriter writer(bytes.data(), bytes.size());
  if (!trellis::PutDeviceRecord(writer, r) || writer.Position() != bytes.size()) std::abort();
}

template <typename Record>
void CheckRoundTrip(const CAbifData& book) {
  const auto& list = book.List<Record>();
  if (list.GetCount() == 0) return;
  // The book read back has the same limits, so it holds them all.
  CAbifData back;
  std::vector<uint8_t> first, second;
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    DeviceForm(list.GetAt(i), first);
    trellis::CPacketReader reader(first.data(), first.size());
    if (trellis::GetDeviceRecord<Record>(reader, back) != 0 || reader.Remaining() != 0) std::abort();
    DeviceForm(back.List<Record>().GetAt(i), second);
    if (second != first) std::abort();
  }
}

void CheckCommandBlock(const std::vector<uint8_t>& input) {
  trellis::CommandBlock block{};
  const size_t n = input.size() < sizeof block.bytes ? input.size() : sizeof block.bytes;
  for (size_t i = 0; i < n; ++i) block.bytes[i] = input[i];
  const uint32_t replySize = static_cast<uint32_t>(input.size() - n);
  for (const bool exchange : {true, false}) {
    uint32_t length = 0;
    const uint32_t rc = trellis::CommandBlockResult(block, exchange, replySize, &length);
    // A reply the library accepts fits the buffer it offered.
    if (rc == 0 && exchange && (length < 1 || length > replySize)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // A buffer of exactly the reply's length, so that any overrun is caught.
  const std::vector<uint8_t> reply(data + 1, data + size);
  CAbifData book;
  uint16_t state = 0;
  trellis::CDevSpec spec{};
  switch ((data[0] & 0x0F) % 9) {
    case 0: trellis::ParseCheckPasswordLockReply(reply.data(), reply.size(), (data[0] & 0x80) != 0, &state); break;
    case 1: trellis::ParseCheckPasswordReply(reply.data(), reply.size()); break;
    case 2: trellis::ParseReadSpecReply(reply.data(), reply.size(), &spec); break;
    case 3: trellis::ParseReadEMailReply(reply.data(), reply.size(), book); break;
    case 4: trellis::ParseReadFaxReply(reply.data(), reply.size(), book); break;
    case 5: trellis::ParseReadServerAddressReply(reply.data(), reply.size(), book); break;
    case 6: trellis::ParseReadEMailSubjectReply(reply.data(), reply.size(), book); break;
    case 7: trellis::ParseReadEMailBodyReply(reply.data(), reply.size(), book); break;
    case 8: CheckCommandBlock(reply); break;
  }
  CheckRoundTrip<CAbifEMailData>(book);
  CheckRoundTrip<CAbifEMailGroupData>(book);
  CheckRoundTrip<CAbifFaxData>(book);
  CheckRoundTrip<CAbifFaxGroupData>(book);
  CheckRoundTrip<CAbifServerAddressData>(book);
  CheckRoundTrip<CAbifEMailSubjectData>(book);
  CheckRoundTrip<CAbifEMailBodyData>(book);
  // Whatever was added must be sortable and comparable like any book.
  book.Sort();
  (void)book.IsEqual(CAbifData(), 0x3F000);
  return 0;
}
