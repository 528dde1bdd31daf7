// Parsers of the device's replies. Each walks the reply by the counts it
// contains and never reads beyond the `length` bytes actually received: a
// reply whose item count or selectors differ from the request's, whose
// counts run past its end, or whose groups have more members than the device
// allows fails with ABIF_E_REPLY. Records are added to the book in the
// reply's order (ABIF_E_LIMIT when a list is full); records added before a
// failure stay.
#pragma once
#include <cstddef>
#include <cstdint>

#include "trellis/core/cabif_data.h"
#include "trellis/protocol/device_protocol.h"

namespace trellis {

// Lock state for the lock asked about: LOCK_PANEL, LOCK_SCANFAX or LOCK_NONE.
uint32_t ParseCheckPasswordLockReply(const uint8_t* reply, size_t length, bool panelLock, uint16_t* lockState);
uint32_t ParseCheckPasswordReply(const uint8_t* reply, size_t length);
// Fills capacities 0..4 from the reply and sets 5 and 6 to 1.
uint32_t ParseReadSpecReply(const uint8_t* reply, size_t length, CDevSpec* spec);

uint32_t ParseReadEMailReply(const uint8_t* reply, size_t length, CAbifData& book);
uint32_t ParseReadFaxReply(const uint8_t* reply, size_t length, CAbifData& book);
uint32_t ParseReadServerAddressReply(const uint8_t* reply, size_t length, CAbifData& book);
// Exactly one record follows the selector, whatever its count says.
uint32_t ParseReadEMailSubjectReply(const uint8_t* reply, size_t length, CAbifData& book);
uint32_t ParseReadEMailBodyReply(const uint8_t* reply, size_t length, CAbifData& book);

}  // namespace trellis
