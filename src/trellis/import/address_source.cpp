#include "trellis/import/address_source.h"

#include <utility>

#include "trellis/core/skip_report.h"
#include "trellis/sources/cmapix_ctrl.h"
#include "trellis/sources/cwab_ctrl.h"
#include "trellis/sources/mail_settings.h"
#include "trellis/trellis.h"

namespace trellis {
namespace {

// A WAB or MAPI address source of the sources library, driven step by step
// by the confirmation page.
class CMapiAddressSource : public IAddressSource {
 public:
  CMapiAddressSource(std::unique_ptr<CMapiCtrl> ctrl, QWidget* parent) : m_ctrl(std::move(ctrl)) {
    m_ctrl->SetParent(parent);
  }
  uint32_t Open(const std::u16string& sourceName) override { return m_ctrl->Open(sourceName); }
  uint32_t SelectAddresses() override { return m_ctrl->SelectAddresses(m_list); }
  bool HasList() const override { return m_list != nullptr; }
  uint32_t ImportList(uint32_t destination, CAbifData& book) override {
    return m_list ? m_ctrl->ImportList(*m_list, destination, book) : 0;
  }
  void FreeList() override { m_ctrl->FreeList(m_list); }
  uint32_t Close() override { return m_ctrl->Close(); }

 private:
  std::unique_ptr<CMapiCtrl> m_ctrl;
  std::unique_ptr<CAdrList> m_list;
};

// vCard files stand in for WAB files, the mail profile's address book for
// MAPI (see the sources library).
CAddressSourceProvider SystemSources() {
  CAddressSourceProvider provider;
  provider.isMapiOffered = [] { return IsMapiXConfigured() && CMapiXCtrl().IsAvailable(); };
  provider.create = [](uint32_t sourceType, QWidget* parent) -> std::unique_ptr<IAddressSource> {
    if (sourceType == IMPORT_SRC_WAB) return std::make_unique<CMapiAddressSource>(std::make_unique<CWabCtrl>(), parent);
    if (sourceType == IMPORT_SRC_MAPI) {
      return std::make_unique<CMapiAddressSource>(std::make_unique<CMapiXCtrl>(), parent);
    }
    return nullptr;
  };
  return provider;
}

CAddressSourceProvider& Provider() {
  static CAddressSourceProvider provider = SystemSources();
  return provider;
}

}  // namespace

CAddressSourceProvider SetAddressSourceProvider(CAddressSourceProvider provider) {
  return std::exchange(Provider(), std::move(provider));
}

bool IsMapiOffered() {
  const CAddressSourceProvider& p = Provider();
  return p.isMapiOffered && p.isMapiOffered();
}

uint32_t RunAddressSource(uint32_t sourceType, QWidget* parent, const std::u16string& sourceName, uint32_t destination,
                          CAbifData& book) {
  const CAddressSourceProvider& p = Provider();
  if (!p.create) return ABIF_E_FAIL;
  std::unique_ptr<IAddressSource> source = p.create(sourceType, parent);
  if (!source) return ABIF_E_FAIL;
  // The person chose again: what the last run left out is told, not what
  // every run together did.
  RestartSkipReport();
  uint32_t rc = source->Open(sourceType == IMPORT_SRC_MAPI ? std::u16string() : sourceName);
  if (rc != 0) {
    source->Close();
    return rc;
  }
  rc = source->SelectAddresses();
  if (rc != 0) {
    source->Close();
    return rc;
  }
  if (source->HasList()) {
    rc = source->ImportList(destination, book);
    source->FreeList();
    if (rc != 0) {
      source->Close();
      return rc;
    }
  }
  return source->Close();
}

}  // namespace trellis
