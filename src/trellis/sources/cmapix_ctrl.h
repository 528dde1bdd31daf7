// CMapiXCtrl: the address source of the user's mail profile (extended
// MAPI). The source name is not used: the address book of the default
// profile is opened. Offered only where win.ini's [Mail] MAPIX is 1 and the
// profile's address book can be read (IsAvailable).
#pragma once
#include "trellis/sources/cmapi_ctrl.h"
#include "trellis/sources/source_libraries.h"

namespace trellis {

class CMapiXCtrl : public CMapiCtrl {
 public:
  explicit CMapiXCtrl(CMapiLoader loader = ThunderbirdMapiLoader());
  ~CMapiXCtrl() override;  // closes

  void FreeBuffer(std::unique_ptr<CPropArray>& buffer) override;
  uint32_t Open(const std::u16string& sourceName = std::u16string()) override;
  uint32_t Close() override;

  // Loads the MAPI library with its entry points; true when they are there.
  bool LoadMapi();
  // Whether MAPI can be used: the library loads and initialises (it is
  // uninitialised and unloaded again at once).
  bool IsAvailable();

 private:
  CMapiLoader m_loader;
  std::unique_ptr<IMapiLibrary> m_pLibrary;  // null when not loaded
  std::unique_ptr<IMapiSession> m_pSession;
  bool m_bInitialized = false;  // MAPIInitialize succeeded
};

}  // namespace trellis
