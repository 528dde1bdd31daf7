// The device's report of the companion interface (Trellis_ReadDeviceReport):
// one job on the calling thread, without a progress window, for a program
// that has no window to show.
#pragma once
#include <cstdint>
#include <string>

#include "trellis/device/job_frame.h"

namespace trellis {

// Reads status, lock states, capacities and address book of `deviceName`
// (empty: the product's device). `options` picks the lock whose password
// `password` is (0x8: panel lock); a busy device ends the job with
// ABIF_E_DEVICE_BUSY or ABIF_E_PORT_BUSY, as the reads of the exports do.
// 0 or the first failure's result; `info` holds what was read before it.
uint32_t DeviceReadInfo(const std::u16string& deviceName, uint32_t options, const std::u16string& password,
                        CDeviceInfo& info, const CDeviceJob::DeviceFactory& makeDevice = {});

}  // namespace trellis
