#include "trellis/device/device_info.h"

#include "trellis/device/device_jobs.h"

namespace trellis {
namespace {

// Nobody watches and nobody cancels; a busy device is not waited for, as
// no one could stop the wait.
class CQuietProgress : public CJobProgress {
 public:
  void SetStatus(uint32_t) override {}
  void SetRange(int) override {}
  void SetPos(int) override {}
  void EnterNoCancel() override {}
  bool CancelRequested() const override { return false; }
  bool InNoCancelPhase() const override { return false; }
  bool ConfirmOverwrite() override { return false; }
};

}  // namespace

uint32_t DeviceReadInfo(const std::u16string& deviceName, uint32_t options, const std::u16string& password,
                        CDeviceInfo& info, const CDeviceJob::DeviceFactory& makeDevice) {
  CDeviceJob job;
  job.m_strDeviceName = deviceName.empty() ? std::u16string(kDefaultDeviceName) : deviceName;
  job.m_dwOptions = options;
  job.m_strPassword = password;
  job.m_pInfo = &info;
  job.m_makeDevice = makeDevice;
  CQuietProgress progress;
  ThreadFunc_ReadInfo(progress, job);
  return job.m_dwResult;
}

}  // namespace trellis
