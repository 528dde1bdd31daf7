// The work behind the four AbifDevice_ exports: each builds a job, runs it
// under a progress dialog and returns its result. The password check adds
// the password dialog; the update first works out which categories changed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "trellis/core/cabif_data.h"
#include "trellis/device/job_frame.h"

namespace trellis {

// The device name of a caller's buffer (at most 259 units are read); an
// empty name is replaced by the default device, in the buffer as well.
std::u16string TakeDeviceName(char16_t* buffer);

// Runs `job` with `function` under a progress dialog (hidden with option
// 0x800). ABIF_E_FAIL when the dialog could not run, so the job never did.
uint32_t RunDeviceJob(CDeviceJob& job, void (*function)(CJobProgress&, CDeviceJob&));

// What runs a job: RunDeviceJob when empty; a test or fuzz target may run
// the job on its own thread with a progress of its own instead.
using JobRunner = std::function<uint32_t(CDeviceJob& job, void (*function)(CJobProgress&, CDeviceJob&))>;

// `makeDevice` is empty for the installed driver; tests hand in a double.
uint32_t DeviceGetStatus(const std::u16string& deviceName, uint32_t options,
                         const CDeviceJob::DeviceFactory& makeDevice = {});
// `password`: the caller's in/out buffer of at least 5 units, or null.
uint32_t DeviceCertificationPassword(const std::u16string& deviceName, uint32_t options, char16_t* password,
                                     const CDeviceJob::DeviceFactory& makeDevice = {});
uint32_t DeviceReadData(const std::u16string& deviceName, CAbifData& book, uint32_t options,
                        const std::u16string& password, const CDeviceJob::DeviceFactory& makeDevice = {},
                        const JobRunner& run = {});
uint32_t DeviceUpdateData(const std::u16string& deviceName, const CAbifData& base, const CAbifData& newBook,
                          CAbifData& result, uint32_t options, const std::u16string& password,
                          const CDeviceJob::DeviceFactory& makeDevice = {}, const JobRunner& run = {});

// The option word of the update job: the caller's bits without the category
// bits, plus the bit of every device category in which the books differ.
uint32_t UpdateOptions(const CAbifData& base, const CAbifData& newBook, uint32_t options);

}  // namespace trellis
