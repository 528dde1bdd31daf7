#include "trellis/protocol/request_builders.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "trellis/core/dump_log.h"
#include "trellis/protocol/device_records.h"
#include "trellis/protocol/packet_io.h"

namespace trellis {

namespace {

// The command block gives a request's length in 32 bits.
constexpr uint64_t kMaxRequestSize = 0xFFFFFFFFu;
// A selector's count field is 16 bits wide, so 65535 records still fit, while 65536 would be cast
// to 0.
constexpr int32_t kMaxItemCount = 0xFFFF;

// One item's selector in host form. PutSelector receives the fields one by one, so the layout of
// this struct has no effect on the packet.
struct Selector {
  uint8_t category, type;
  uint16_t start, count;
};

// Zeroes the request and opens a writer over exactly `need` bytes.
uint32_t Open(uint8_t* out, size_t size, size_t need) {
  // The check comes before the memset, so a refused buffer keeps its old contents. In a larger
  // buffer only the first `need` bytes are cleared.
  if (out == nullptr || size < need) return ABIF_E_FAIL;
  std::memset(out, 0, need);
  return 0;
}

// Serves the requests whose items have no data behind their selectors. The header's item count is
// taken from the list itself, so the two cannot disagree; five items give 10 + 5 x 6 = 40 bytes.
uint32_t BuildSelectorsOnly(const RequestAuth& auth, uint8_t* out, size_t size, std::initializer_list<Selector> items) {
  const size_t need = kHeaderSize + kSelectorSize * items.size();
  if (uint32_t r = Open(out, size, need)) return r;
  // The writer is bounded by `need` and not by `size`, so a roomier buffer does not let a request
  // grow past its computed length.
  CPacketWriter w(out, need);
  if (uint32_t r = PutCommandHeader(w, static_cast<uint16_t>(items.size()), auth)) return r;
  for (const Selector& s : items) PutSelector(w, s.category, s.type, s.start, s.count);
  return w.Ok() ? 0 : ABIF_E_FAIL;
}

// Read requests ask for a whole capacity; records of types 0 to 4 are
// numbered from 1, the subject and body have no numbers.
Selector ReadSelector(const CDevSpec& spec, uint8_t type) {
  // With a capacity of 100 e-mail entries this gives (1, 0, 1, 100), and with one subject (1, 5,
  // 0, 1). The capacity is the count asked for, however few records the device really holds.
  return Selector{CAT_RECORDS, type, static_cast<uint16_t>(type <= TYPE_FAX_GROUP ? 1 : 0), spec[type]};
}

// ---- writes ------------------------------------------------------------------

template <typename Record>
uint32_t CheckCount(const CArray2<Record>& list, const char* op) {
  // Has to run before PutRecords, which casts the count to 16 bits without looking at it again.
  if (list.GetCount() > kMaxItemCount) {
    g_DumpLog.Error(LOG_DEV, "    %s: %d records are more than one request can carry\n", op, list.GetCount());
    return ABIF_E_LIMIT;
  }
  return 0;
}

// A pair of entries and their groups (e-mail, fax).
template <typename Entry, typename Group>
uint32_t PairWriteSize(const CAbifData& book, const char* op, int maxMembers, size_t* size) {
  // The list is chosen by record type alone, so Entry and Group must be the two types of one kind.
  // Both counts are checked before any arithmetic, which keeps the 64-bit total below from
  // overflowing.
  const CArray2<Entry>& entries = book.List<Entry>();
  const CArray2<Group>& groups = book.List<Group>();
  if (uint32_t r = CheckCount(entries, op)) return r;
  if (uint32_t r = CheckCount(groups, op)) return r;
  const int32_t e = entries.GetCount();
  const int32_t g = groups.GetCount();
  // Each group's slot in the request has room for one member per entry of
  // the book, and the device takes no more than its own maximum.
  const int32_t room = std::min<int32_t>(maxMembers, e);
  for (int32_t i = 0; i < g; ++i) {
    const Group& group = groups.GetAt(i);
    // One oversized group refuses the whole book. Only the number of members is compared; whether
    // each member names an existing entry is not looked at. With 2 entries and a device maximum of
    // 10 the room is 2, so a third member is too many.
    if (GetMemberCount(group) > room) {
      g_DumpLog.Error(LOG_DEV, "    %s: group %u lists %u members, room for %d\n", op, GetNumber(group),
                      GetMemberCount(group), room);
      return ABIF_E_LIMIT;
    }
  }
  const uint64_t entrySize = DeviceRecordSize(Entry{});
  // For 2 e-mail entries and 1 group this is 10 + 12 + 2 x 102 + (38 + 2 x 2) = 268. The product
  // of groups and entries is why the sum is made in 64 bits: 65535 of each would need over 8
  // thousand million bytes, although both counts pass CheckCount.
  const uint64_t total = kHeaderSize + 2 * kSelectorSize + entrySize * static_cast<uint64_t>(e) +
                         static_cast<uint64_t>(g) * (kGroupFixedSize + 2 * static_cast<uint64_t>(e));
  if (total > kMaxRequestSize) {
    g_DumpLog.Error(LOG_DEV, "    %s: request too large\n", op);
    return ABIF_E_LIMIT;
  }
  // PairDeleteSize passes null because it wants the refusals and has no use for the size of the
  // write.
  if (size != nullptr) *size = static_cast<size_t>(total);
  return 0;
}

// Writes one selector and the records in list order. The start field is 0 here even for numbered
// records, since each record carries its own number. Groups follow one another without gaps, so
// the space that short groups leave over gathers at the end of the request.
template <typename Record>
bool PutRecords(CPacketWriter& w, const CArray2<Record>& list, uint8_t type) {
  PutSelector(w, CAT_RECORDS, type, 0, static_cast<uint16_t>(list.GetCount()));
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    if (!PutDeviceRecord(w, list.GetAt(i))) return false;
  }
  return w.Ok();
}

// Needs no earlier call of the size function, as it repeats it. Success does not mean that the
// writer reached `need`: with short groups it stops earlier, and the zeros from Open form the
// rest.
template <typename Entry, typename Group>
uint32_t BuildPairWrite(const CAbifData& book, const char* op, int maxMembers, uint8_t entryType, uint8_t groupType,
                        const RequestAuth& auth, uint8_t* out, size_t size) {
  size_t need = 0;
  if (uint32_t r = PairWriteSize<Entry, Group>(book, op, maxMembers, &need)) return r;
  if (uint32_t r = Open(out, size, need)) return r;
  CPacketWriter w(out, need);
  if (uint32_t r = PutCommandHeader(w, 2, auth)) return r;
  if (!PutRecords(w, book.List<Entry>(), entryType) || !PutRecords(w, book.List<Group>(), groupType))
    return ABIF_E_FAIL;
  return 0;
}

// No 32-bit check is needed: the largest of these records takes 370 bytes, and 65535 of them stay
// under 25 million. An empty list is valid and gives header and selector alone, 16 bytes.
template <typename Record>
uint32_t SingleWriteSize(const CAbifData& book, const char* op, size_t* size) {
  const CArray2<Record>& list = book.List<Record>();
  if (uint32_t r = CheckCount(list, op)) return r;
  if (size != nullptr) {
    *size = kHeaderSize + kSelectorSize + DeviceRecordSize(Record{}) * static_cast<size_t>(list.GetCount());
  }
  return 0;
}

// Single kinds have no groups and so no reserved room; the records fill the request to its last
// byte.
template <typename Record>
uint32_t BuildSingleWrite(const CAbifData& book, const char* op, uint8_t type, const RequestAuth& auth, uint8_t* out,
                          size_t size) {
  size_t need = 0;
  if (uint32_t r = SingleWriteSize<Record>(book, op, &need)) return r;
  if (uint32_t r = Open(out, size, need)) return r;
  CPacketWriter w(out, need);
  if (uint32_t r = PutCommandHeader(w, 1, auth)) return r;
  return PutRecords(w, book.List<Record>(), type) ? 0 : ABIF_E_FAIL;
}

// ---- deletions ---------------------------------------------------------------

template <typename Record>
uint32_t CheckCapacity(const CArray2<Record>& list, uint16_t capacity, const char* op) {
  // A list exactly as long as the capacity passes and leaves nothing to delete. The callers
  // subtract the count from the capacity afterwards, which would go negative without this check.
  if (list.GetCount() > capacity) {
    g_DumpLog.Error(LOG_DEV, "    %s: %d records, the device holds %u\n", op, list.GetCount(), capacity);
    return ABIF_E_LIMIT;
  }
  return 0;
}

// Writes the delete item of one kind: a selector whose count is the amount of unused numbers, then
// those numbers as 16-bit values. With capacity 5 and records 2 and 4 it lists 1, 3 and 5.
template <typename Record>
bool PutFreeNumbers(CPacketWriter& w, const CArray2<Record>& list, uint8_t type, uint16_t capacity) {
  const int32_t wanted = capacity - list.GetCount();
  std::vector<uint16_t> numbers;
  list.GetFreeNumbers(numbers, wanted, capacity);
  // Numbers outside 1..capacity in the book leave more free numbers than
  // wanted, never fewer, so the item always lists exactly `wanted`.
  if (static_cast<int32_t>(numbers.size()) != wanted) return false;
  PutSelector(w, CAT_DELETE, type, 0, static_cast<uint16_t>(wanted));
  for (uint16_t n : numbers) w.Put16(n);
  return w.Ok();
}

template <typename Entry, typename Group>
uint32_t PairDeleteSize(const CAbifData& book, const CDevSpec& spec, const char* op, int maxMembers, uint8_t entryType,
                        uint8_t groupType, size_t* size) {
  if (uint32_t r = PairWriteSize<Entry, Group>(book, op, maxMembers, nullptr)) return r;
  if (uint32_t r = CheckCapacity(book.List<Entry>(), spec[entryType], op)) return r;
  if (uint32_t r = CheckCapacity(book.List<Group>(), spec[groupType], op)) return r;
  if (size != nullptr) {
    const size_t freeCount = static_cast<size_t>(spec[entryType] - book.List<Entry>().GetCount()) +
                             static_cast<size_t>(spec[groupType] - book.List<Group>().GetCount());
    *size = kHeaderSize + 2 * kSelectorSize + 2 * freeCount;
  }
  return 0;
}

template <typename Entry, typename Group>
uint32_t BuildPairDelete(const CAbifData& book, const CDevSpec& spec, const char* op, int maxMembers, uint8_t entryType,
                         uint8_t groupType, const RequestAuth& auth, uint8_t* out, size_t size) {
  size_t need = 0;
  if (uint32_t r = PairDeleteSize<Entry, Group>(book, spec, op, maxMembers, entryType, groupType, &need)) return r;
  if (uint32_t r = Open(out, size, need)) return r;
  CPacketWriter w(out, need);
  if (uint32_t r = PutCommandHeader(w, 2, auth)) return r;
  if (!PutFreeNumbers(w, book.List<Entry>(), entryType, spec[entryType]) ||
      !PutFreeNumbers(w, book.List<Group>(), groupType, spec[groupType]))
    return ABIF_E_FAIL;
  return 0;
}

// ---- a whole update --------------------------------------------------------------

template <typename Record>
uint32_t CheckNumbers(const CArray2<Record>& list, uint16_t capacity, const char* op) {
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    const uint16_t n = GetNumber(list.GetAt(i));
    if (n == 0 || n > capacity) {
      g_DumpLog.Error(LOG_DEV, "    %s: entry number %u is outside the device's 1 to %u\n", op, n, capacity);
      return ABIF_E_LIMIT;
    }
  }
  return 0;
}

template <typename Entry, typename Group>
uint32_t CheckPairUpdate(const CAbifData& book, const CDevSpec& spec, const char* op, uint8_t entryType,
                         uint8_t groupType, uint32_t (*deleteSize)(const CAbifData&, const CDevSpec&, size_t*),
                         uint32_t (*writeSize)(const CAbifData&, size_t*)) {
  if (uint32_t r = deleteSize(book, spec, nullptr)) return r;
  if (uint32_t r = writeSize(book, nullptr)) return r;
  if (uint32_t r = CheckNumbers(book.List<Entry>(), spec[entryType], op)) return r;
  return CheckNumbers(book.List<Group>(), spec[groupType], op);
}

}  // namespace

// ---- requests without records ------------------------------------------------

uint32_t BuildLockQueryRequest(const RequestAuth& auth, uint8_t* out, size_t size) {
  // The item is the same for every query. Lock kind and password travel in the header, so `auth`
  // alone decides what is being asked.
  return BuildSelectorsOnly(auth, out, size, {{CAT_RECORDS, TYPE_LOCK, 0, 0}});
}

// Start and count stay 0, as a capacity query names a type and no range. Subject and body are not
// asked for.
uint32_t BuildReadSpecRequest(const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSelectorsOnly(auth, out, size,
                            {{CAT_CAPACITY, TYPE_EMAIL, 0, 0},
                             {CAT_CAPACITY, TYPE_EMAIL_GROUP, 0, 0},
                             {CAT_CAPACITY, TYPE_SERVER, 0, 0},
                             {CAT_CAPACITY, TYPE_FAX, 0, 0},
                             {CAT_CAPACITY, TYPE_FAX_GROUP, 0, 0}});
}

// ---- reads ---------------------------------------------------------------------

uint32_t BuildReadEMailRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSelectorsOnly(auth, out, size, {ReadSelector(spec, TYPE_EMAIL), ReadSelector(spec, TYPE_EMAIL_GROUP)});
}
uint32_t BuildReadFaxRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSelectorsOnly(auth, out, size, {ReadSelector(spec, TYPE_FAX), ReadSelector(spec, TYPE_FAX_GROUP)});
}
uint32_t BuildReadServerAddressRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSelectorsOnly(auth, out, size, {ReadSelector(spec, TYPE_SERVER)});
}
uint32_t BuildReadEMailSubjectRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSelectorsOnly(auth, out, size, {ReadSelector(spec, TYPE_SUBJECT)});
}
uint32_t BuildReadEMailBodyRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSelectorsOnly(auth, out, size, {ReadSelector(spec, TYPE_BODY)});
}

// Half sizes are summed and doubled: an entry takes 51 x 2 = 102 bytes, a group 19 x 2 = 38 plus 2
// for each possible member. Capacities 100 and 10 give (10 x 119 + 5100) x 2 + 22 = 12602. The
// operands are widened first so that the products are made in 64 bits.
uint64_t ReadEMailReplySize(const CDevSpec& spec) {
  const uint64_t e = spec[TYPE_EMAIL], g = spec[TYPE_EMAIL_GROUP];
  return (g * (e + 19) + e * 51) * 2 + 22;
}
// As for e-mail, with entries of 44 x 2 = 88 bytes; capacities 200 and 6 give 20250.
uint64_t ReadFaxReplySize(const CDevSpec& spec) {
  const uint64_t f = spec[TYPE_FAX], g = spec[TYPE_FAX_GROUP];
  return (g * (f + 19) + f * 44) * 2 + 22;
}
// 16 is the header and one selector, as in the two functions below; 32 servers give 11856 bytes.
uint64_t ReadServerAddressReplySize(const CDevSpec& spec) { return uint64_t{spec[TYPE_SERVER]} * 370 + 16; }
uint64_t ReadEMailSubjectReplySize(const CDevSpec& spec) { return uint64_t{spec[TYPE_SUBJECT]} * 52 + 16; }
uint64_t ReadEMailBodyReplySize(const CDevSpec& spec) { return uint64_t{spec[TYPE_BODY]} * 202 + 16; }

// ---- writes ----------------------------------------------------------------------

uint32_t WriteEMailRequestSize(const CAbifData& book, size_t* size) {
  return PairWriteSize<CAbifEMailData, CAbifEMailGroupData>(book, "WriteEMail", kMaxEMailGroupMembers, size);
}
uint32_t WriteFaxRequestSize(const CAbifData& book, size_t* size) {
  return PairWriteSize<CAbifFaxData, CAbifFaxGroupData>(book, "WriteFax", kMaxFaxGroupMembers, size);
}
uint32_t WriteServerAddressRequestSize(const CAbifData& book, size_t* size) {
  return SingleWriteSize<CAbifServerAddressData>(book, "WriteServerAddress", size);
}
uint32_t WriteEMailSubjectRequestSize(const CAbifData& book, size_t* size) {
  return SingleWriteSize<CAbifEMailSubjectData>(book, "WriteEMailSubject", size);
}
uint32_t WriteEMailBodyRequestSize(const CAbifData& book, size_t* size) {
  return SingleWriteSize<CAbifEMailBodyData>(book, "WriteEMailBody", size);
}

uint32_t BuildWriteEMailRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildPairWrite<CAbifEMailData, CAbifEMailGroupData>(book, "WriteEMail", kMaxEMailGroupMembers, TYPE_EMAIL,
                                                             TYPE_EMAIL_GROUP, auth, out, size);
}
uint32_t BuildWriteFaxRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildPairWrite<CAbifFaxData, CAbifFaxGroupData>(book, "WriteFax", kMaxFaxGroupMembers, TYPE_FAX,
                                                         TYPE_FAX_GROUP, auth, out, size);
}
uint32_t BuildWriteServerAddressRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSingleWrite<CAbifServerAddressData>(book, "WriteServerAddress", TYPE_SERVER, auth, out, size);
}
uint32_t BuildWriteEMailSubjectRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSingleWrite<CAbifEMailSubjectData>(book, "WriteEMailSubject", TYPE_SUBJECT, auth, out, size);
}
uint32_t BuildWriteEMailBodyRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size) {
  return BuildSingleWrite<CAbifEMailBodyData>(book, "WriteEMailBody", TYPE_BODY, auth, out, size);
}

// ---- deletions ---------------------------------------------------------------------

uint32_t DeleteEMailRequestSize(const CAbifData& book, const CDevSpec& spec, size_t* size) {
  return PairDeleteSize<CAbifEMailData, CAbifEMailGroupData>(book, spec, "DeleteEMail", kMaxEMailGroupMembers,
                                                             TYPE_EMAIL, TYPE_EMAIL_GROUP, size);
}
uint32_t DeleteFaxRequestSize(const CAbifData& book, const CDevSpec& spec, size_t* size) {
  return PairDeleteSize<CAbifFaxData, CAbifFaxGroupData>(book, spec, "DeleteFax", kMaxFaxGroupMembers, TYPE_FAX,
                                                         TYPE_FAX_GROUP, size);
}
// Needs no check of the write request: there are no groups, and a count within a 16-bit capacity
// also passes CheckCount.
uint32_t DeleteServerAddressRequestSize(const CAbifData& book, const CDevSpec& spec, size_t* size) {
  const auto& list = book.m_ServerAddress;
  if (uint32_t r = CheckCapacity(list, spec[TYPE_SERVER], "DeleteServerAddress")) return r;
  if (size != nullptr) {
    *size = kHeaderSize + kSelectorSize + 2 * static_cast<size_t>(spec[TYPE_SERVER] - list.GetCount());
  }
  return 0;
}

uint32_t BuildDeleteEMailRequest(const CAbifData& book, const CDevSpec& spec, const RequestAuth& auth, uint8_t* out,
                                 size_t size) {
  return BuildPairDelete<CAbifEMailData, CAbifEMailGroupData>(book, spec, "DeleteEMail", kMaxEMailGroupMembers,
                                                              TYPE_EMAIL, TYPE_EMAIL_GROUP, auth, out, size);
}
uint32_t BuildDeleteFaxRequest(const CAbifData& book, const CDevSpec& spec, const RequestAuth& auth, uint8_t* out,
                               size_t size) {
  return BuildPairDelete<CAbifFaxData, CAbifFaxGroupData>(book, spec, "DeleteFax", kMaxFaxGroupMembers, TYPE_FAX,
                                                          TYPE_FAX_GROUP, auth, out, size);
}
// Follows the same steps as BuildPairDelete with a single item, so the header announces 1.
uint32_t BuildDeleteServerAddressRequest(const CAbifData& book, const CDevSpec& spec, const RequestAuth& auth,
                                         uint8_t* out, size_t size) {
  size_t need = 0;
  if (uint32_t r = DeleteServerAddressRequestSize(book, spec, &need)) return r;
  if (uint32_t r = Open(out, size, need)) return r;
  CPacketWriter w(out, need);
  if (uint32_t r = PutCommandHeader(w, 1, auth)) return r;
  return PutFreeNumbers(w, book.m_ServerAddress, TYPE_SERVER, spec[TYPE_SERVER]) ? 0 : ABIF_E_FAIL;
}

}  // namespace trellis

namespace trellis {

uint32_t CheckUpdateRequests(const CAbifData& book, const CDevSpec& spec, uint32_t categories) {
  if (categories & ABIF_CAT_EMAIL) {
    if (uint32_t r = CheckPairUpdate<CAbifEMailData, CAbifEMailGroupData>(
            book, spec, "WriteEMail", TYPE_EMAIL, TYPE_EMAIL_GROUP, &DeleteEMailRequestSize, &WriteEMailRequestSize)) {
      return r;
    }
  }
  if (categories & ABIF_CAT_FAX) {
    if (uint32_t r = CheckPairUpdate<CAbifFaxData, CAbifFaxGroupData>(book, spec, "WriteFax", TYPE_FAX, TYPE_FAX_GROUP,
                                                                      &DeleteFaxRequestSize, &WriteFaxRequestSize)) {
      return r;
    }
  }
  if (categories & ABIF_CAT_SERVER) {
    if (uint32_t r = DeleteServerAddressRequestSize(book, spec, nullptr)) return r;
    if (uint32_t r = WriteServerAddressRequestSize(book, nullptr)) return r;
    if (uint32_t r = CheckNumbers(book.m_ServerAddress, spec[TYPE_SERVER], "WriteServerAddress")) return r;
  }
  if (categories & ABIF_CAT_SUBJECT) {
    if (uint32_t r = WriteEMailSubjectRequestSize(book, nullptr)) return r;
    if (uint32_t r = CheckCapacity(book.m_EMailSubject, spec[TYPE_SUBJECT], "WriteEMailSubject")) return r;
  }
  if (categories & ABIF_CAT_BODY) {
    if (uint32_t r = WriteEMailBodyRequestSize(book, nullptr)) return r;
    if (uint32_t r = CheckCapacity(book.m_EMailBody, spec[TYPE_BODY], "WriteEMailBody")) return r;
  }
  return 0;
}

}  // namespace trellis
