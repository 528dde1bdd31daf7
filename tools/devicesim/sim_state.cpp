#include "sim_state.h"

namespace devicesim {

size_t DeviceState::Count(int kind) const {
  switch (kind) {
    case kEMail: return email.size();
    case kEMailGroup: return emailGroup.size();
    case kServer: return server.size();
    case kFax: return fax.size();
    case kFaxGroup: return faxGroup.size();
    default: return 0;
  }
}

bool DeviceState::Erase(int kind, uint16_t number) {
  if (kind < 0 || kind >= kSlotKinds || number == 0 || number > capacity[kind]) return false;
  switch (kind) {
    case kEMail: email.erase(number); break;
    case kEMailGroup: emailGroup.erase(number); break;
    case kServer: server.erase(number); break;
    case kFax: fax.erase(number); break;
    case kFaxGroup: faxGroup.erase(number); break;
  }
  return true;
}

}  // namespace devicesim
