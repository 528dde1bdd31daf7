// Constants of the device command protocol: the driver call codes, the
// command block kinds, item selectors and the device's capacities.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace trellis {

// "StiCommand" codes.
constexpr uint32_t STI_INITIALIZE = 1;
constexpr uint32_t STI_DISPOSE = 2;
constexpr uint32_t STI_COMMAND = 6;
constexpr uint32_t STI_LOCK = 8;
constexpr uint32_t STI_UNLOCK = 9;

// Command block.
constexpr size_t kCommandBlockSize = 64;
constexpr uint8_t kBlockExchange = 0x50;  // 'P': request and reply
constexpr uint8_t kBlockSend = 0x51;      // 'Q': request only
constexpr uint8_t kStatusPasswordRefused = 0x81;
constexpr uint8_t kStatusBusy = 0x83;
// Device status errors come back as 0x22 <detail2> <detail> <status>.
constexpr uint32_t kDeviceStatusBase = 0x22000000;
constexpr uint32_t kDeviceBusy = kDeviceStatusBase | kStatusBusy;
// GetStatus reports 0x21000000 plus the device's status; 1 is ready.
constexpr uint32_t kDeviceStatusReportBase = 0x21000000;
constexpr size_t kStatusBlockSize = 24;

// Packets.
constexpr size_t kHeaderSize = 10;
constexpr size_t kSelectorSize = 6;
constexpr size_t kSpecItemSize = 10;  // selector and 4 bytes of capacity data
constexpr size_t kLockItemSize = 8;   // selector and 2 bytes of lock flags

// Selector categories.
constexpr uint8_t CAT_CAPACITY = 0;
constexpr uint8_t CAT_RECORDS = 1;
constexpr uint8_t CAT_DELETE = 2;

// Selector types, which are also the indexes of the device spec.
constexpr uint8_t TYPE_EMAIL = 0;
constexpr uint8_t TYPE_EMAIL_GROUP = 1;
constexpr uint8_t TYPE_SERVER = 2;
constexpr uint8_t TYPE_FAX = 3;
constexpr uint8_t TYPE_FAX_GROUP = 4;
constexpr uint8_t TYPE_SUBJECT = 5;
constexpr uint8_t TYPE_BODY = 6;
constexpr uint8_t TYPE_LOCK = 7;

// Lock kinds sent in every command header, and the lock state that
// CheckPasswordLock reports.
constexpr uint16_t LOCK_NONE = 0;
constexpr uint16_t LOCK_PANEL = 1;
constexpr uint16_t LOCK_SCANFAX = 2;

// Device record sizes; group records take kGroupFixedSize + 2 per member.
constexpr size_t kEMailRecordSize = 102;
constexpr size_t kFaxRecordSize = 88;
constexpr size_t kServerRecordSize = 370;
constexpr size_t kSubjectRecordSize = 52;
constexpr size_t kBodyRecordSize = 202;
constexpr size_t kGroupFixedSize = 38;
constexpr int kMaxEMailGroupMembers = 10;
constexpr int kMaxFaxGroupMembers = 200;

// The device's capacities, indexed by selector type 0..6: e-mail entries,
// e-mail groups, server addresses, fax entries, fax groups, subjects, bodies.
using CDevSpec = std::array<uint16_t, 7>;

// The capacities of the Quorin 2950MFP, against which the backup file
// computes its free numbers.
constexpr CDevSpec kDefaultDevSpec = {100, 10, 32, 200, 6, 1, 1};

}  // namespace trellis
