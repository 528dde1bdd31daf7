#include "trellis/backup/backup_payload.h"

#include <cstring>
#include <optional>

#include "trellis/backup/backup_header.h"
#include "trellis/core/cblowfish.h"
#include "trellis/core/dump_log.h"
#include "trellis/protocol/device_protocol.h"
#include "trellis/protocol/device_records.h"
#include "trellis/protocol/packet_io.h"
#include "trellis/protocol/request_builders.h"

namespace trellis {

namespace {

// The capacities the free numbers are computed against: those of the
// Quorin 2950MFP, whatever device the book came from.
constexpr const CDevSpec& kCapacity = kDefaultDevSpec;

using SizeFn = uint32_t (*)(const CAbifData&, size_t*);
using BuildFn = uint32_t (*)(const CAbifData&, const RequestAuth&, uint8_t*, size_t);

// One section: a request packet of the device link, named as its operation.
struct Section {
  const char* name;
  SizeFn size;
  BuildFn build;
};

constexpr Section kSections[kBackupSectionCount] = {
    {"DeleteEMail", [](const CAbifData& b, size_t* s) { return DeleteEMailRequestSize(b, kCapacity, s); },
     [](const CAbifData& b, const RequestAuth& a, uint8_t* o, size_t n) {
       return BuildDeleteEMailRequest(b, kCapacity, a, o, n);
     }},
    {"WriteEMail", WriteEMailRequestSize, BuildWriteEMailRequest},
    {"DeleteFax", [](const CAbifData& b, size_t* s) { return DeleteFaxRequestSize(b, kCapacity, s); },
     [](const CAbifData& b, const RequestAuth& a, uint8_t* o, size_t n) {
       return BuildDeleteFaxRequest(b, kCapacity, a, o, n);
     }},
    {"WriteFax", WriteFaxRequestSize, BuildWriteFaxRequest},
    {"DeleteServerAddress",
     [](const CAbifData& b, size_t* s) { return DeleteServerAddressRequestSize(b, kCapacity, s); },
     [](const CAbifData& b, const RequestAuth& a, uint8_t* o, size_t n) {
       return BuildDeleteServerAddressRequest(b, kCapacity, a, o, n);
     }},
    {"WriteServerAddress", WriteServerAddressRequestSize, BuildWriteServerAddressRequest},
    {"WriteEMailSubject", WriteEMailSubjectRequestSize, BuildWriteEMailSubjectRequest},
    {"WriteEMailBody", WriteEMailBodyRequestSize, BuildWriteEMailBodyRequest},
};

template <typename Record>
uint32_t CheckFits(const CAbifData& book, uint8_t type) {
  const int32_t count = book.List<Record>().GetCount();
  if (count > kCapacity[type]) {
    g_DumpLog.Error(LOG_GBK, "    BuildPayload: %d %s records, a backup holds at most %u\n", count,
                    RecordTraits<Record>::kName, kCapacity[type]);
    return ABIF_E_LIMIT;
  }
  return 0;
}

// Every kind against the capacity table, subject and body included (the
// device link has no delete packet that would catch a second subject).
// Each kind that does not fit is logged, so one look at the log tells the
// user everything to trim.
uint32_t CheckCapacities(const CAbifData& book) {
  const uint32_t results[] = {
      CheckFits<CAbifEMailData>(book, TYPE_EMAIL),          CheckFits<CAbifEMailGroupData>(book, TYPE_EMAIL_GROUP),
      CheckFits<CAbifServerAddressData>(book, TYPE_SERVER), CheckFits<CAbifFaxData>(book, TYPE_FAX),
      CheckFits<CAbifFaxGroupData>(book, TYPE_FAX_GROUP),   CheckFits<CAbifEMailSubjectData>(book, TYPE_SUBJECT),
      CheckFits<CAbifEMailBodyData>(book, TYPE_BODY),
  };
  for (uint32_t r : results) {
    if (r != 0) return r;
  }
  return 0;
}

uint32_t SectionLengths(const CAbifData& book, size_t (&lengths)[kBackupSectionCount], size_t* total) {
  if (uint32_t r = CheckCapacities(book)) return r;
  size_t sum = kBackupFirstSection;
  for (size_t i = 0; i < kBackupSectionCount; ++i) {
    if (uint32_t r = kSections[i].size(book, &lengths[i])) return r;
    sum += lengths[i];
  }
  *total = sum;
  return 0;
}

size_t RoundUpTo8(size_t n) { return (n + 7) / 8 * 8; }

// ---- reading ---------------------------------------------------------------

template <typename Record>
uint32_t ReadRecords(CPacketReader& reader, CAbifData& book, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) {
    const uint32_t r = GetDeviceRecord<Record>(reader, book);
    // The section ended inside a record, or a group claims more members
    // than the device allows: the file is damaged.
    if (r == ABIF_E_REPLY) return ABIF_E_FORMAT;
    if (r != 0) return r;
  }
  return 0;
}

uint32_t ReadRecordItem(CPacketReader& reader, CAbifData& book, uint8_t type, uint16_t count) {
  switch (type) {
    case TYPE_EMAIL: return ReadRecords<CAbifEMailData>(reader, book, count);
    case TYPE_EMAIL_GROUP: return ReadRecords<CAbifEMailGroupData>(reader, book, count);
    case TYPE_SERVER: return ReadRecords<CAbifServerAddressData>(reader, book, count);
    case TYPE_FAX: return ReadRecords<CAbifFaxData>(reader, book, count);
    case TYPE_FAX_GROUP: return ReadRecords<CAbifFaxGroupData>(reader, book, count);
    case TYPE_SUBJECT: return ReadRecords<CAbifEMailSubjectData>(reader, book, count);
    case TYPE_BODY: return ReadRecords<CAbifEMailBodyData>(reader, book, count);
    case TYPE_LOCK: return reader.Take(2) != nullptr ? 0 : ABIF_E_FORMAT;
    default: return ABIF_E_FAIL;
  }
}

// One packet, walked by its own counts and never beyond its `length` bytes.
uint32_t ReadSection(CAbifData& book, const uint8_t* data, size_t length) {
  CPacketReader reader(data, length);
  uint16_t items = 0;
  if (!reader.Get16(&items) || reader.Take(kHeaderSize - 2) == nullptr) return ABIF_E_FORMAT;
  for (uint32_t k = 0; k < items; ++k) {
    const uint8_t* selector = reader.Take(kSelectorSize);
    if (selector == nullptr) return ABIF_E_FORMAT;
    const uint8_t category = selector[0], type = selector[1];
    const uint16_t count = LoadBE16(selector + 4);
    uint32_t r = 0;
    switch (category) {
      case CAT_RECORDS: r = ReadRecordItem(reader, book, type, count); break;
      case CAT_CAPACITY: r = reader.Take(4) != nullptr ? 0 : ABIF_E_FORMAT; break;
      case CAT_DELETE:
        if (type > TYPE_FAX_GROUP) return ABIF_E_FAIL;
        r = reader.Take(2 * size_t{count}) != nullptr ? 0 : ABIF_E_FORMAT;
        break;
      default: break;  // a selector without data: the next one follows at once
    }
    if (r != 0) return r;
  }
  return 0;
}

}  // namespace

uint32_t BackupPayloadLength(const CAbifData& book, size_t* length) {
  size_t lengths[kBackupSectionCount];
  size_t total = 0;
  if (uint32_t r = SectionLengths(book, lengths, &total)) return r;
  *length = RoundUpTo8(total);
  return 0;
}

uint32_t BuildPlainPayload(const CAbifData& book, uint32_t scrambleKey, uint8_t* out, size_t length) {
  if (out == nullptr) return ABIF_E_FAIL;
  // Sections go out in record order, whatever order the caller keeps.
  std::optional<CAbifData> sorted;
  const CAbifData* source = &book;
  if (!book.IsSorted()) {
    sorted.emplace(book);
    sorted->Sort();
    source = &*sorted;
  }
  size_t lengths[kBackupSectionCount];
  size_t total = 0;
  if (uint32_t r = SectionLengths(*source, lengths, &total)) return r;
  if (RoundUpTo8(total) != length) return ABIF_E_FAIL;

  std::memset(out, 0, length);
  StoreBE32(out, kPayloadFormat);
  StoreBE32(out + 4, static_cast<uint32_t>(kBackupFirstSection));
  StoreBE32(out + 8, kBackupSectionCount);
  StoreBE32(out + 12, 0);
  size_t at = kBackupFirstSection;
  const RequestAuth auth{LOCK_NONE, 0, scrambleKey};
  for (size_t i = 0; i < kBackupSectionCount; ++i) {
    StoreBE32(out + kPayloadTableOffset + 4 * i, static_cast<uint32_t>(lengths[i]));
    g_DumpLog.Info(LOG_DEV, "    %s: Start\n", kSections[i].name);
    const uint32_t r = kSections[i].build(*source, auth, out + at, lengths[i]);
    g_DumpLog.Result(r == 0, LOG_DEV, "    %s: End(0x%x)\n", kSections[i].name, r);
    if (r != 0) return r;
    at += lengths[i];
  }
  return 0;
}

uint32_t BuildBackupPayload(const CAbifData& book, const CBackupKeys& keys, std::vector<uint8_t>* stored) {
  stored->clear();
  size_t length = 0;
  if (uint32_t r = BackupPayloadLength(book, &length)) return r;
  std::vector<uint8_t> payload(length);
  if (uint32_t r = BuildPlainPayload(book, keys.scramble, payload.data(), length)) return r;
  CBlowfish cipher(true);
  cipher.Initialize(keys.cipher.data(), keys.cipher.size());
  cipher.Encode(payload.data(), payload.data(), length);
  *stored = std::move(payload);
  return 0;
}

uint32_t ReadBackupPayload(CAbifData& book, const uint8_t* stored, size_t length, uint32_t sum, uint32_t cipher,
                           const CBackupKey& key) {
  book.RemoveAll();
  if (stored == nullptr && length != 0) return ABIF_E_FAIL;
  if (SumBE32(stored, length) != sum) return ABIF_E_FORMAT;
  std::vector<uint8_t> plain;
  if (cipher == kCipherBlowfish) {
    // Whole blocks are deciphered; a length that is not a multiple of 8
    // (no writer makes one) leaves a padded tail that is never read.
    plain.assign(CBlowfish::PaddedLength(length), 0);
    if (length != 0) std::memcpy(plain.data(), stored, length);
    CBlowfish blowfish(true);
    blowfish.Initialize(key.data(), key.size());
    blowfish.Decode(plain.data(), plain.data(), length);
  } else if (cipher == kCipherNone) {
    plain.assign(stored, stored + length);
  } else {
    return ABIF_E_FORMAT;
  }
  return ReadPlainPayload(book, plain.data(), length);
}

uint32_t ReadPlainPayload(CAbifData& book, const uint8_t* plain, size_t length) {
  if (plain == nullptr || length < kPayloadTableOffset) return ABIF_E_FORMAT;
  if (LoadBE32(plain) != kPayloadFormat) return ABIF_E_FORMAT;
  const uint64_t first = LoadBE32(plain + 4);
  const uint64_t count = LoadBE32(plain + 8);
  if (count == 0 || first > length || first != kPayloadTableOffset + 4 * count) return ABIF_E_FORMAT;
  uint64_t end = first;
  for (uint64_t i = 0; i < count; ++i) end += LoadBE32(plain + kPayloadTableOffset + 4 * i);
  if (end > length) return ABIF_E_FORMAT;

  size_t at = static_cast<size_t>(first);
  for (uint64_t i = 0; i < count; ++i) {
    const size_t sectionLength = LoadBE32(plain + kPayloadTableOffset + 4 * i);
    if (uint32_t r = ReadSection(book, plain + at, sectionLength)) return r;
    at += sectionLength;
  }
  book.Sort();
  return 0;
}

}  // namespace trellis
