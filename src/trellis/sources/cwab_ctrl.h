// CWabCtrl: the address source of address book files. The source name is
// the path of a vCard file; an empty name opens the user's default address
// book (mail_settings.h).
#pragma once
#include "trellis/sources/cmapi_ctrl.h"
#include "trellis/sources/source_libraries.h"

namespace trellis {

class CWabCtrl : public CMapiCtrl {
 public:
  explicit CWabCtrl(CWabLoader loader = VCardWabLoader());
  ~CWabCtrl() override;

  void FreeBuffer(std::unique_ptr<CPropArray>& buffer) override;
  uint32_t Open(const std::u16string& sourceName) override;
  uint32_t Close() override;
  // Loads the address book library; true when it and WABOpen are there.
  virtual bool LoadWab();

 private:
  CWabLoader m_loader;
  std::unique_ptr<IWabLibrary> m_pLibrary;   // null when not loaded
  std::unique_ptr<IWabObject> m_pWabObject;  // from WABOpen
};

}  // namespace trellis
