#include "trellis/sources/cwab_ctrl.h"

#include "platform/text.h"
#include "trellis/core/dump_log.h"

namespace trellis {

CWabCtrl::CWabCtrl(CWabLoader loader) : m_loader(std::move(loader)) {}

CWabCtrl::~CWabCtrl() {
  // The address book and the WAB object belong to the library: release them
  // before it goes.
  m_pAddrBook.reset();
  m_pWabObject.reset();
  m_pLibrary.reset();
}

bool CWabCtrl::LoadWab() {
  if (m_pLibrary) return true;
  if (m_loader) m_pLibrary = m_loader();
  return m_pLibrary != nullptr;
}

void CWabCtrl::FreeBuffer(std::unique_ptr<CPropArray>& buffer) {
  if (m_pWabObject) m_pWabObject->FreeBuffer(buffer);
  else buffer.reset();
}

uint32_t CWabCtrl::Open(const std::u16string& sourceName) {
  if (!LoadWab()) {
    g_DumpLog.Error(LOG_IMP, "CWabCtrl::Open: no address book library\n");
    return ABIF_E_FAIL;
  }
  // File names on this platform are UTF-8, and a long path is kept whole.
  const HRESULT hr = m_pLibrary->WABOpen(platform::Utf16ToUtf8(sourceName), m_pAddrBook, m_pWabObject);
  if (FAILED(hr) || !m_pAddrBook) {
    g_DumpLog.Error(LOG_IMP, "WABOpen %08x\n", FAILED(hr) ? hr : MAPI_E_CALL_FAILED);
    m_pAddrBook.reset();
    m_pWabObject.reset();
    return ABIF_E_FAIL;
  }
  return 0;
}

uint32_t CWabCtrl::Close() {
  m_pAddrBook.reset();
  m_pWabObject.reset();
  m_pLibrary.reset();
  return 0;
}

}  // namespace trellis
