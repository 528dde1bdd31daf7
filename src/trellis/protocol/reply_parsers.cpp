#include "trellis/protocol/reply_parsers.h"

#include "trellis/protocol/device_records.h"
#include "trellis/protocol/packet_io.h"
#include "trellis/trellis.h"

namespace trellis {

namespace {

// Checks the reply header's item count and positions the reader after it.
bool OpenReply(CPacketReader& rd, uint16_t items) {
  uint16_t count;
  if (!rd.Get16(&count) || count != items) return false;
  return rd.Take(kHeaderSize - 2) != nullptr;
}

// Reads a selector that must name (category, type); hands back its count.
bool ExpectSelector(CPacketReader& rd, uint8_t category, uint8_t type, uint16_t* count) {
  uint8_t c, t;
  uint16_t start, n;
  if (!rd.Get8(&c) || !rd.Get8(&t) || !rd.Get16(&start) || !rd.Get16(&n)) return false;
  if (c != category || t != type) return false;
  if (count != nullptr) *count = n;
  return true;
}

template <typename Record>
uint32_t ReadItem(CPacketReader& rd, uint8_t type, CAbifData& book) {
  uint16_t count;
  if (!ExpectSelector(rd, CAT_RECORDS, type, &count)) return ABIF_E_REPLY;
  for (uint16_t i = 0; i < count; ++i) {
    if (uint32_t r = GetDeviceRecord<Record>(rd, book)) return r;
  }
  return 0;
}

template <typename Entry, typename Group>
uint32_t ParsePair(const uint8_t* reply, size_t length, uint8_t entryType, uint8_t groupType, CAbifData& book) {
  CPacketReader rd(reply, length);
  if (!OpenReply(rd, 2)) return ABIF_E_REPLY;
  if (uint32_t r = ReadItem<Entry>(rd, entryType, book)) return r;
  return ReadItem<Group>(rd, groupType, book);
}

template <typename Record>
uint32_t ParseOne(const uint8_t* reply, size_t length, uint8_t type, CAbifData& book) {
  CPacketReader rd(reply, length);
  if (!OpenReply(rd, 1) || !ExpectSelector(rd, CAT_RECORDS, type, nullptr)) return ABIF_E_REPLY;
  return GetDeviceRecord<Record>(rd, book);
}

}  // namespace

uint32_t ParseCheckPasswordLockReply(const uint8_t* reply, size_t length, bool panelLock, uint16_t* lockState) {
  CPacketReader rd(reply, length);
  uint8_t panel, scanFax;
  if (!OpenReply(rd, 1) || !ExpectSelector(rd, CAT_RECORDS, TYPE_LOCK, nullptr) || !rd.Get8(&panel) ||
      !rd.Get8(&scanFax))
    return ABIF_E_REPLY;
  uint16_t state = LOCK_NONE;
  if (panelLock && panel != 0) state = LOCK_PANEL;
  if (!panelLock && scanFax != 0) state = LOCK_SCANFAX;
  if (lockState != nullptr) *lockState = state;
  return 0;
}

uint32_t ParseCheckPasswordReply(const uint8_t* reply, size_t length) {
  CPacketReader rd(reply, length);
  if (!OpenReply(rd, 1) || !ExpectSelector(rd, CAT_RECORDS, TYPE_LOCK, nullptr)) return ABIF_E_REPLY;
  return 0;
}

uint32_t ParseReadSpecReply(const uint8_t* reply, size_t length, CDevSpec* spec) {
  CPacketReader rd(reply, length);
  if (!OpenReply(rd, 5)) return ABIF_E_REPLY;
  CDevSpec read{};
  for (uint8_t type = TYPE_EMAIL; type <= TYPE_FAX_GROUP; ++type) {
    uint16_t capacity;
    if (!ExpectSelector(rd, CAT_CAPACITY, type, nullptr) || !rd.Get16(&capacity) || rd.Take(2) == nullptr)
      return ABIF_E_REPLY;
    read[type] = capacity;
  }
  read[TYPE_SUBJECT] = 1;
  read[TYPE_BODY] = 1;
  if (spec != nullptr) *spec = read;
  return 0;
}

uint32_t ParseReadEMailReply(const uint8_t* reply, size_t length, CAbifData& book) {
  return ParsePair<CAbifEMailData, CAbifEMailGroupData>(reply, length, TYPE_EMAIL, TYPE_EMAIL_GROUP, book);
}

uint32_t ParseReadFaxReply(const uint8_t* reply, size_t length, CAbifData& book) {
  return ParsePair<CAbifFaxData, CAbifFaxGroupData>(reply, length, TYPE_FAX, TYPE_FAX_GROUP, book);
}

uint32_t ParseReadServerAddressReply(const uint8_t* reply, size_t length, CAbifData& book) {
  CPacketReader rd(reply, length);
  if (!OpenReply(rd, 1)) return ABIF_E_REPLY;
  return ReadItem<CAbifServerAddressData>(rd, TYPE_SERVER, book);
}

uint32_t ParseReadEMailSubjectReply(const uint8_t* reply, size_t length, CAbifData& book) {
  return ParseOne<CAbifEMailSubjectData>(reply, length, TYPE_SUBJECT, book);
}

uint32_t ParseReadEMailBodyReply(const uint8_t* reply, size_t length, CAbifData& book) {
  return ParseOne<CAbifEMailBodyData>(reply, length, TYPE_BODY, book);
}

}  // namespace trellis
