#include "trellis/import/address_source.h"

#include <utility>

#include "trellis/trellis.h"

namespace trellis {
namespace {

CAddressSourceProvider& Provider() {
  static CAddressSourceProvider provider;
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

uint32_t RunAddressSource(uint32_t sourceType, QWidget* parent, const std::u16string& sourceName,
                          uint32_t destination, CAbifData& book) {
  const CAddressSourceProvider& p = Provider();
  std::unique_ptr<IAddressSource> source = p.create ? p.create(sourceType, parent) : nullptr;
  if (!source) return ABIF_E_FAIL;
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
