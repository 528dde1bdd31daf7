// The content rules for entries made from outside data (CSV files, address
// sources): what the device and the PC-fax software can dial or send to.
// The rules themselves are the import's columns of the field table
// (field_rules.h); these are the checks of whole records the readers apply.
#pragma once
#include <cstdint>

#include "trellis/core/records.h"

namespace trellis {

bool IsEmptyText(TextField text);

// The reason a record breaks the import's check with (TRELLIS_REASON_*),
// or TRELLIS_REASON_NONE when it passes:
// a device fax entry needs a dialable number and a printable ASCII name;
uint32_t FaxCheckFault(const CAbifFaxData& record);
// a device e-mail entry an address of the allowed characters and a
// printable ASCII name;
uint32_t EMailCheckFault(const CAbifEMailData& record);
// a PC-fax entry a name (in any script) and a dialable number.
uint32_t PcFaxCheckFault(const CAbifMyFaxData& record);

inline bool PassesFaxCheck(const CAbifFaxData& record) { return FaxCheckFault(record) == 0; }
inline bool PassesEMailCheck(const CAbifEMailData& record) { return EMailCheckFault(record) == 0; }
inline bool PassesPcFaxCheck(const CAbifMyFaxData& record) { return PcFaxCheckFault(record) == 0; }

}  // namespace trellis
