// A progress double for the device jobs: it records what a job shows, asks
// to cancel at the n-th cancel check and answers the overwrite question as
// told. The job tests and the device fuzz target run jobs under it, on the
// calling thread.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "trellis/device/cjob_progress.h"

namespace trellis::testing {

// Records what a job shows; asks to cancel when the job reaches a position.
class CScriptedProgress : public CJobProgress {
 public:
  void SetStatus(uint32_t stringId) override { m_statuses.push_back(stringId); }
  void SetRange(int high) override { m_nRange = high; }
  void SetPos(int pos) override {
    m_positions.push_back(pos);
    if (auto it = m_onPos.find(pos); it != m_onPos.end()) it->second();
  }
  void EnterNoCancel() override {
    if (!m_bNoCancel && m_onNoCancel) m_onNoCancel();
    m_bNoCancel = true;
    m_bCancel = false;
  }
  // The user presses Cancel just before the job asks for the
  // m_nCancelAtQuery-th time (1: at the first cancel check).
  bool CancelRequested() const override {
    if (++m_nQueries == m_nCancelAtQuery && !m_bNoCancel) m_bCancel = true;
    return m_bCancel && !m_bNoCancel;
  }
  bool InNoCancelPhase() const override { return m_bNoCancel; }
  bool ConfirmOverwrite() override {
    ++m_nQuestions;
    return m_bOverwrite;
  }

  std::vector<uint32_t> m_statuses;
  int m_nRange = -1;
  std::vector<int> m_positions;
  std::map<int, std::function<void()>> m_onPos;  // run when the job reaches a position
  int m_nCancelAtQuery = -1;
  mutable int m_nQueries = 0;
  mutable bool m_bCancel = false;
  bool m_bNoCancel = false;
  std::function<void()> m_onNoCancel;
  bool m_bOverwrite = true;
  int m_nQuestions = 0;
};

}  // namespace trellis::testing
