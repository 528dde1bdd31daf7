// The five device jobs: fixed sequences of CDevCtrl operations in the job
// frame, run on the progress dialog's worker thread (or, for the report, on
// the caller's).
#pragma once
#include <cstdint>

#include "trellis/device/cjob_progress.h"
#include "trellis/device/job_frame.h"

namespace trellis {

// The five jobs; each stores its result in job.m_dwResult.
void ThreadFunc_GetStatus(CJobProgress& progress, CDeviceJob& job);
void ThreadFunc_CertificationPassword(CJobProgress& progress, CDeviceJob& job);
void ThreadFunc_ReadData(CJobProgress& progress, CDeviceJob& job);
void ThreadFunc_UpdateData(CJobProgress& progress, CDeviceJob& job);
// The device's report: status, both locks, capacities and the address book,
// read with the password of the lock option 0x8 picks, or of the other lock
// when only that one is set. A lock that is set without a password given
// ends the job after the locks with TRELLIS_E_LOCKED.
void ThreadFunc_ReadInfo(CJobProgress& progress, CDeviceJob& job);

// Steps of the update job: two per category bit set in `options`, and 11.
int UpdateSteps(uint32_t options);

}  // namespace trellis
