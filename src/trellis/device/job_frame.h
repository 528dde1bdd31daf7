// The frame every device job runs in: what an export hands to the worker
// thread (CDeviceJob), and the status text, numbered steps, cancel checks,
// retries of a busy device and Start and End log lines around the job's
// steps (CJobFrame). The jobs themselves are in device_jobs.h.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "trellis/core/cabif_data.h"
#include "trellis/device/cdevctrl.h"
#include "trellis/device/cjob_progress.h"
#include "trellis/trellis.h"

namespace trellis {

// The option bits of the device exports are the ABIF_DEV_ bits of trellis.h.
// The five device categories, in the order the update visits them.
constexpr uint32_t kDeviceCategories[] = {ABIF_CAT_EMAIL, ABIF_CAT_FAX, ABIF_CAT_SERVER, ABIF_CAT_SUBJECT,
                                          ABIF_CAT_BODY};
constexpr uint32_t kDeviceCategoryMask = 0x3E000;

// The device the exports address when the caller leaves the name empty.
inline constexpr char16_t kDefaultDeviceName[] = u"Varno Quorin 2950MFP Scanner";
// Device name buffers hold this many units, NUL included.
constexpr size_t kDeviceNameUnits = 260;

// Driver results that mean "try again later".
constexpr uint32_t kDriverInUse = 0x80070020;       // sharing violation
constexpr uint32_t kDriverInUseStill = 0x80210006;  // device in use by another program

// Sent when the text is no password: the device refuses it, unless no lock
// is set, in which case 0 is sent anyway.
constexpr uint16_t kNoPasswordValue = 0xFFFF;

// The password text as a number: base 10, digits only, not empty, within
// 16 bits. Anything else is no password.
std::optional<uint16_t> PasswordValue(std::u16string_view text);

// The value sent in the command header for a lock state.
inline uint16_t PasswordToSend(std::optional<uint16_t> value, uint16_t lockState) {
  if (lockState == LOCK_NONE) return 0;
  return value ? *value : kNoPasswordValue;
}

// What the info job learns on one connection; a job that ends early says
// how far it came.
struct CDeviceInfo {
  uint32_t status = 0;  // 0x21000000 plus the device's status; 0 until read
  bool bLocksRead = false;
  bool panelLockSet = false;
  bool scanFaxLockSet = false;
  bool bListsRead = false;  // capacities and book
  CDevSpec spec{};          // the device's capacities
  CAbifData book;           // what the device holds, without the limits of a caller's book
};

// The job carries no lock: it belongs to one thread at a time. The export
// fills it and hands it to the worker when the worker starts; the export's
// thread touches it again only after the worker was joined, and the worker
// talks to the dialog through CJobProgress alone.
struct CDeviceJob {
  using DeviceFactory = std::function<std::unique_ptr<CDevCtrl>()>;

  std::u16string m_strDeviceName;
  const CAbifData* m_pBase = nullptr;  // update: what the caller last read
  const CAbifData* m_pNew = nullptr;   // update: what to store (sorted)
  CAbifData* m_pResult = nullptr;      // read and update: what the device holds
  CDeviceInfo* m_pInfo = nullptr;      // info: what the device tells about itself
  std::u16string m_strPassword;
  uint32_t m_dwOptions = 0;
  uint32_t m_dwResult = 0;
  // The device connection; tests hand in a driver double.
  DeviceFactory m_makeDevice;

  std::unique_ptr<CDevCtrl> MakeDevice() const;
};

// What to do after a device call.
struct CRetryDecision {
  enum Action { kGoOn, kRetry, kStop } action;
  uint32_t result;  // the job's result when stopping
};
CRetryDecision NeedToRetry(uint32_t result, const CJobProgress& progress);

// The frame around the steps of one job.
class CJobFrame {
 public:
  CJobFrame(CJobProgress& progress, CDeviceJob& job, const char* name, uint32_t statusString, int steps);
  CJobFrame(const CJobFrame&) = delete;
  CJobFrame& operator=(const CJobFrame&) = delete;

  // Marks the next step done and moves the progress to it.
  void Step();
  // Moves the progress to the last step.
  void Finish();
  // A cancel check between steps.
  bool Canceled() const { return m_progress.CancelRequested(); }

  // Runs `call` until NeedToRetry lets the job go on or stops it; returns 0
  // or the job's result.
  uint32_t WithRetry(const std::function<uint32_t()>& call);
  // A call that changes the device: once it went through, the job is in
  // the no-cancel phase and a cancel request no longer stops it.
  uint32_t ChangeWithRetry(const std::function<uint32_t()>& call);

  // Stores the result, writes the End line; success means `success`.
  uint32_t End(uint32_t result, uint32_t success = 0);

  CJobProgress& Progress() { return m_progress; }

 private:
  CJobProgress& m_progress;
  CDeviceJob& m_job;
  const char* m_name;
  int m_nSteps;
  int m_nStep = 0;
};

}  // namespace trellis
