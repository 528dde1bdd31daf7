#include "trellis/sources/cmapix_ctrl.h"

#include "trellis/core/dump_log.h"
#include "trellis/sources/mail_settings.h"

namespace trellis {

CMapiXCtrl::CMapiXCtrl(CMapiLoader loader) : m_loader(std::move(loader)) {}

CMapiXCtrl::~CMapiXCtrl() { CMapiXCtrl::Close(); }

bool CMapiXCtrl::LoadMapi() {
  if (m_pLibrary) return true;
  if (m_loader) m_pLibrary = m_loader();
  return m_pLibrary != nullptr;
}

bool CMapiXCtrl::IsAvailable() {
  const bool wasLoaded = m_pLibrary != nullptr;
  if (!LoadMapi()) return false;
  const bool initialised = !FAILED(m_pLibrary->MAPIInitialize());
  if (initialised) m_pLibrary->MAPIUninitialize();
  if (!wasLoaded) m_pLibrary.reset();
  return initialised;
}

void CMapiXCtrl::FreeBuffer(std::unique_ptr<CPropArray>& buffer) {
  if (m_pLibrary) m_pLibrary->MAPIFreeBuffer(buffer);
  else buffer.reset();
}

uint32_t CMapiXCtrl::Open(const std::u16string&) {
  if (!IsMapiXConfigured() || !LoadMapi()) {
    g_DumpLog.Error(LOG_IMP, "CMapiXCtrl::Open: MAPI is not configured\n");
    return ABIF_E_FAIL;
  }
  HRESULT hr = m_pLibrary->MAPIInitialize();
  if (FAILED(hr)) {
    g_DumpLog.Error(LOG_IMP, "MAPIInitialize %08x\n", hr);
    return ABIF_E_FAIL;
  }
  m_bInitialized = true;
  hr = m_pLibrary->MAPILogonEx(m_pParent, MAPI_LOGON_UI | MAPI_EXTENDED | MAPI_USE_DEFAULT | MAPI_NO_MAIL, m_pSession);
  if (hr == MAPI_E_USER_CANCEL) return ABIF_E_CANCELED;
  if (FAILED(hr) || !m_pSession) {
    g_DumpLog.Error(LOG_IMP, "MAPILogonEx %08x\n", FAILED(hr) ? hr : MAPI_E_CALL_FAILED);
    return ABIF_E_FAIL;
  }
  hr = m_pSession->OpenAddressBook(m_pParent, m_pAddrBook);
  if (FAILED(hr) || !m_pAddrBook) {
    m_pAddrBook.reset();
    g_DumpLog.Error(LOG_IMP, "OpenAddressBook %08x\n", FAILED(hr) ? hr : MAPI_E_CALL_FAILED);
    return ABIF_E_FAIL;
  }
  return 0;
}

uint32_t CMapiXCtrl::Close() {
  m_pAddrBook.reset();
  if (m_pSession) {
    m_pSession->Logoff(m_pParent, MAPI_LOGOFF_UI);
    m_pSession.reset();
  }
  if (m_pLibrary) {
    if (m_bInitialized) m_pLibrary->MAPIUninitialize();
    m_bInitialized = false;
    m_pLibrary.reset();
  }
  return 0;
}

}  // namespace trellis
