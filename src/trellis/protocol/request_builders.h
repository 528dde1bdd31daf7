// Request packets of the device command protocol. Every builder writes a
// whole request of the size that goes with it into a buffer of at least that
// size, zero-filled first so that the unused tail of a write request (groups
// with fewer members than reserved) is zero. The backup file builds its
// payload with the same delete and write builders.
#pragma once
#include <cstddef>
#include <cstdint>

#include "trellis/core/cabif_data.h"
#include "trellis/protocol/command_header.h"
#include "trellis/protocol/device_protocol.h"

namespace trellis {

// ---- requests without records ----------------------------------------------

constexpr size_t kLockQueryRequestSize = kHeaderSize + kSelectorSize;     // 16
constexpr size_t kLockQueryReplySize = kHeaderSize + kLockItemSize;       // 18
constexpr size_t kReadSpecRequestSize = kHeaderSize + 5 * kSelectorSize;  // 40
constexpr size_t kReadSpecReplySize = kHeaderSize + 5 * kSpecItemSize;    // 60

// One item (1, 7, 0, 0): which lock passwords are set (CheckPasswordLock,
// sent with lock kind 0 and password 0) or whether a password is right
// (CheckPassword).
uint32_t BuildLockQueryRequest(const RequestAuth& auth, uint8_t* out, size_t size);
// Five items (0, 0..4, 0, 0).
uint32_t BuildReadSpecRequest(const RequestAuth& auth, uint8_t* out, size_t size);

// ---- read requests -----------------------------------------------------------

constexpr size_t kReadPairRequestSize = kHeaderSize + 2 * kSelectorSize;  // 22
constexpr size_t kReadSingleRequestSize = kHeaderSize + kSelectorSize;    // 16

uint32_t BuildReadEMailRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size);
uint32_t BuildReadFaxRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size);
uint32_t BuildReadServerAddressRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size);
uint32_t BuildReadEMailSubjectRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size);
uint32_t BuildReadEMailBodyRequest(const CDevSpec& spec, const RequestAuth& auth, uint8_t* out, size_t size);

// Reply buffers offered to the device for the reads; may exceed 32 bits for
// capacities no device has, which the caller refuses.
uint64_t ReadEMailReplySize(const CDevSpec& spec);
uint64_t ReadFaxReplySize(const CDevSpec& spec);
uint64_t ReadServerAddressReplySize(const CDevSpec& spec);
uint64_t ReadEMailSubjectReplySize(const CDevSpec& spec);
uint64_t ReadEMailBodyReplySize(const CDevSpec& spec);

// ---- write requests ----------------------------------------------------------
//
// The size functions check that the book can be sent at all and return 0 or
// ABIF_E_LIMIT: more records of a kind than a 16-bit count names, a request
// beyond 32 bits, or a group with more members than its kind allows or than
// there are entries of that kind in the book. Every group's slot reserves
// room for as many members as there are entries, so such a group would not
// fit its request; it is refused before anything is sent.

uint32_t WriteEMailRequestSize(const CAbifData& book, size_t* size);
uint32_t WriteFaxRequestSize(const CAbifData& book, size_t* size);
uint32_t WriteServerAddressRequestSize(const CAbifData& book, size_t* size);
uint32_t WriteEMailSubjectRequestSize(const CAbifData& book, size_t* size);
uint32_t WriteEMailBodyRequestSize(const CAbifData& book, size_t* size);

uint32_t BuildWriteEMailRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size);
uint32_t BuildWriteFaxRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size);
uint32_t BuildWriteServerAddressRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size);
uint32_t BuildWriteEMailSubjectRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size);
uint32_t BuildWriteEMailBodyRequest(const CAbifData& book, const RequestAuth& auth, uint8_t* out, size_t size);

// ---- delete requests ---------------------------------------------------------
//
// They list the numbers from 1 to each capacity that the book does not use.
// The size functions refuse (ABIF_E_LIMIT) a book that holds more records of
// a kind than the capacity, and a book whose write request would be refused,
// so that a deletion is never sent ahead of a write that cannot follow it.

uint32_t DeleteEMailRequestSize(const CAbifData& book, const CDevSpec& spec, size_t* size);
uint32_t DeleteFaxRequestSize(const CAbifData& book, const CDevSpec& spec, size_t* size);
uint32_t DeleteServerAddressRequestSize(const CAbifData& book, const CDevSpec& spec, size_t* size);

// ---- a whole update ------------------------------------------------------------
//
// Every check the delete and write requests of the categories in
// `categories` (ABIF_CAT_EMAIL, ABIF_CAT_FAX, ABIF_CAT_SERVER,
// ABIF_CAT_SUBJECT, ABIF_CAT_BODY) make, and what the device itself refuses:
// more records of a kind than its capacity, entry numbers outside 1 to the
// capacity, more than one subject or body. 0 when every request of the
// update can be sent and taken, else ABIF_E_LIMIT with an error line naming
// the fault. An update runs this before its first request, so that a book
// the device cannot take leaves the device as it was.
uint32_t CheckUpdateRequests(const CAbifData& book, const CDevSpec& spec, uint32_t categories);

uint32_t BuildDeleteEMailRequest(const CAbifData& book, const CDevSpec& spec, const RequestAuth& auth, uint8_t* out,
                                 size_t size);
uint32_t BuildDeleteFaxRequest(const CAbifData& book, const CDevSpec& spec, const RequestAuth& auth, uint8_t* out,
                               size_t size);
uint32_t BuildDeleteServerAddressRequest(const CAbifData& book, const CDevSpec& spec, const RequestAuth& auth,
                                         uint8_t* out, size_t size);

}  // namespace trellis
