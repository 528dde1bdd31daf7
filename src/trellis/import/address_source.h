// The Windows Address Book and MAPI sources as the import wizard drives
// them. The wizard knows a source only through this interface; by default
// the sources library provides them (vCard files for WAB, the mail
// profile's address book for MAPI), and tests install sources of their own.
// A source that cannot be used fails its run with ABIF_E_FAIL, which the
// confirmation page reports as "Unable to import.".
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace trellis {

class CAbifData;

// One run of one address source: opened, the user's choice made in the
// source's own address dialog, that choice imported, closed.
class IAddressSource {
 public:
  virtual ~IAddressSource() = default;
  // `sourceName`: the .wab (vCard) path, empty for the user's default
  // address book; not used by MAPI.
  virtual uint32_t Open(const std::u16string& sourceName) = 0;
  // The address dialog; ABIF_E_CANCELED when the user cancelled it.
  virtual uint32_t SelectAddresses() = 0;
  // The dialog returned a list (it may also return none).
  virtual bool HasList() const = 0;
  // Adds a record of `destination`'s kind for every contact of the list
  // (and every member of its lists) to `book`, within the book's limits.
  virtual uint32_t ImportList(uint32_t destination, CAbifData& book) = 0;
  virtual void FreeList() = 0;
  // Undoes what Open did, also after a failed Open; always 0.
  virtual uint32_t Close() = 0;
};

struct CAddressSourceProvider {
  // MAPI is configured ([Mail] MAPIX=1) and its address book can be used.
  std::function<bool()> isMapiOffered;
  // A source of IMPORT_SRC_WAB or IMPORT_SRC_MAPI whose dialogs belong to
  // `parent`; null when there is none.
  std::function<std::unique_ptr<IAddressSource>(uint32_t sourceType, QWidget* parent)> create;
};

// Installs the sources; returns the provider installed before. Call on the
// thread that shows the wizard, while no wizard runs.
CAddressSourceProvider SetAddressSourceProvider(CAddressSourceProvider provider);

// Whether the file type page offers "Use MAPI".
bool IsMapiOffered();

// Open, SelectAddresses, ImportList (when a list was chosen), FreeList and
// Close of a new source of `sourceType`, each step's failure ending the run
// with its code: ABIF_E_CANCELED when the user cancelled, ABIF_E_LIMIT when
// `book` filled up, ABIF_E_FAIL when the source cannot be used. Records
// added before a failure stay in `book`.
uint32_t RunAddressSource(uint32_t sourceType, QWidget* parent, const std::u16string& sourceName, uint32_t destination,
                          CAbifData& book);

}  // namespace trellis
