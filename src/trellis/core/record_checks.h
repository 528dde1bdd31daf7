// The content rules for entries made from outside data (CSV files, address
// sources): what the device and the PC-fax software can dial or send to.
#pragma once
#include "trellis/core/records.h"

namespace trellis {

// Digits and "*#:=-" only; the empty text passes.
bool IsDialableText(TextField text);
// Printable ASCII (32 to 126) only; the empty text passes.
bool IsPrintableAsciiText(TextField text);
// ASCII letters, digits and "@.-_" only; the empty text passes.
bool IsEMailAddressText(TextField text);
bool IsEmptyText(TextField text);

// A device fax entry: a number, a printable ASCII name, a dialable number.
bool PassesFaxCheck(const CAbifFaxData& record);
// A device e-mail entry: an address, a printable ASCII name, a valid address.
bool PassesEMailCheck(const CAbifEMailData& record);
// A PC-fax entry: a name and a dialable number; the name may be in any script.
bool PassesPcFaxCheck(const CAbifMyFaxData& record);

// The rule a record breaks, said for people, or null when it passes.
const char* FaxCheckFault(const CAbifFaxData& record);
const char* EMailCheckFault(const CAbifEMailData& record);
const char* PcFaxCheckFault(const CAbifMyFaxData& record);

}  // namespace trellis
