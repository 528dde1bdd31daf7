// What a device job sees of the dialog that shows its progress: the status
// text, the progress range and position, the user's cancel request and the
// phase in which cancelling is no longer safe. CProgressDlg is the product's
// implementation; the job logic is tested against simpler ones.
#pragma once
#include <cstdint>

namespace trellis {

class CJobProgress {
 public:
  virtual ~CJobProgress() = default;

  // Status line: string `stringId` in the caller's language.
  virtual void SetStatus(uint32_t stringId) = 0;
  // Range 0..high; the estimate counts from this moment.
  virtual void SetRange(int high) = 0;
  // Moves to `pos` and refreshes the percentage and the estimate.
  virtual void SetPos(int pos) = 0;
  // From now on the device is being changed: the user can no longer cancel,
  // and an earlier cancel request is forgotten.
  virtual void EnterNoCancel() = 0;

  // True when the user asked to cancel and the job may still stop.
  virtual bool CancelRequested() const = 0;
  virtual bool InNoCancelPhase() const = 0;

  // Asks the user whether a device whose content changed since the caller
  // read it may be overwritten (string 4, OK and Cancel). True: overwrite.
  virtual bool ConfirmOverwrite() = 0;
};

}  // namespace trellis
