// The device's form of the seven address book records it keeps: big-endian
// numbers, UTF-8 texts in fixed fields, groups sized by their members.
#pragma once
#include <cstddef>
#include <cstdint>

#include "trellis/core/cabif_data.h"
#include "trellis/protocol/packet_io.h"

namespace trellis {

// Bytes the record takes in a packet (38 + 2 x members for groups; the
// member count must not exceed the group's capacity).
template <typename Record>
size_t DeviceRecordSize(const Record& record);

// Appends the record's device form. False when it does not fit the packet or
// a group claims more members than its record can hold.
template <typename Record>
bool PutDeviceRecord(CPacketWriter& writer, const Record& record);

// Reads one record of the device form and adds it to the book's list of its
// kind. Returns 0, ABIF_E_REPLY when the bytes run out or a group has more
// members than the device allows, or ABIF_E_LIMIT when the list is full.
template <typename Record>
uint32_t GetDeviceRecord(CPacketReader& reader, CAbifData& book);

// The formatter takes the last declaration's references for products.
// clang-format off
#define TRELLIS_DEVICE_RECORD(Rec)                                  \
  template <>                                                       \
  size_t DeviceRecordSize(const Rec& record);                       \
  template <>                                                       \
  bool PutDeviceRecord(CPacketWriter& writer, const Rec& record);   \
  template <>                                                       \
  uint32_t GetDeviceRecord<Rec>(CPacketReader& reader, CAbifData& book);
// clang-format on
TRELLIS_DEVICE_RECORD(CAbifEMailData)
TRELLIS_DEVICE_RECORD(CAbifEMailGroupData)
TRELLIS_DEVICE_RECORD(CAbifFaxData)
TRELLIS_DEVICE_RECORD(CAbifFaxGroupData)
TRELLIS_DEVICE_RECORD(CAbifServerAddressData)
TRELLIS_DEVICE_RECORD(CAbifEMailSubjectData)
TRELLIS_DEVICE_RECORD(CAbifEMailBodyData)
#undef TRELLIS_DEVICE_RECORD

}  // namespace trellis
