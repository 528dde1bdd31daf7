// The payload of a backup file: the device link's own delete and write
// request packets for the device part of a book, computed against the
// Quorin 2950MFP's capacities, behind a small section table and enciphered
// with Blowfish (big-endian block halves). Sent to the device it would
// leave the device holding exactly the book; read back it refills a book.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "trellis/backup/backup_key.h"
#include "trellis/core/cabif_data.h"

namespace trellis {

constexpr uint32_t kPayloadFormat = 1;
constexpr uint32_t kBackupSectionCount = 8;
constexpr size_t kPayloadTableOffset = 16;
// Where the first section of a backup starts: 16 + 4 x 8.
constexpr size_t kBackupFirstSection = kPayloadTableOffset + size_t{4} * kBackupSectionCount;

// The stored length N of the book's payload (a multiple of 8). Refuses with
// ABIF_E_LIMIT, logged, a book that the format cannot carry: more records of
// a kind than the device holds, or a group listing more members than there
// are entries of its kind (its slot in the section has no room for them).
uint32_t BackupPayloadLength(const CAbifData& book, size_t* length);

// Builds the plain payload of BackupPayloadLength bytes into `out` (which
// must hold `length` bytes). The book is read in record order: an unsorted
// book is copied and the copy sorted, the caller's book stays as it is.
uint32_t BuildPlainPayload(const CAbifData& book, uint32_t scrambleKey, uint8_t* out, size_t length);

// The stored payload: the plain payload enciphered with the backup key.
// Returns 0 or the builder's result; nothing is left in `stored` then.
uint32_t BuildBackupPayload(const CAbifData& book, const CBackupKeys& keys, std::vector<uint8_t>* stored);

// Refills `book` from a stored payload of `length` bytes whose header gave
// `sum` and `cipher` (2 Blowfish, 0 plain). The book is emptied first and
// sorted on success; after a failure it holds what was read before it,
// unsorted. Returns 0, ABIF_E_FORMAT (bad sum, cipher, table, or a section
// whose counts run past its end), ABIF_E_FAIL (unknown selector type or no
// payload), or ABIF_E_LIMIT (a list of the book is full).
uint32_t ReadBackupPayload(CAbifData& book, const uint8_t* stored, size_t length, uint32_t sum, uint32_t cipher,
                           const CBackupKey& key);

// The same on a plain payload, sum and cipher already dealt with.
uint32_t ReadPlainPayload(CAbifData& book, const uint8_t* plain, size_t length);

}  // namespace trellis
