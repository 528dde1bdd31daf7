#include "trellis/core/record_checks.h"

#include "trellis/core/field_rules.h"

namespace trellis {

bool IsEmptyText(TextField text) { return text.units == 0 || text.At(0) == 0; }

uint32_t FaxCheckFault(const CAbifFaxData& record) {
  return CheckRecordTexts(Kind::Fax, TRELLIS_CHECK_IMPORT, &record, nullptr).reason;
}

uint32_t EMailCheckFault(const CAbifEMailData& record) {
  return CheckRecordTexts(Kind::EMail, TRELLIS_CHECK_IMPORT, &record, nullptr).reason;
}

uint32_t PcFaxCheckFault(const CAbifMyFaxData& record) {
  return CheckRecordTexts(Kind::MyFax, TRELLIS_CHECK_IMPORT, &record, nullptr).reason;
}

}  // namespace trellis
