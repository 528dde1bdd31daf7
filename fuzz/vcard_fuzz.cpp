// Any bytes as an address book file: the reader must never crash, hang or
// leak; every card it begins is either read or counted as broken; and the
// import of everything it offers, groups inside groups and groups inside
// themselves included, ends with records that pass the device's checks.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "contact_import_check.h"
#include "trellis/sources/vcard_contacts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace trellis;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto book = std::make_shared<CContactBook>();
  const CVCardReadStats stats = ReadVCardContacts(bytes, *book);
  if (stats.nCards + stats.nMalformed != stats.nFound) std::abort();
  if (book->Count() < static_cast<size_t>(stats.nCards)) std::abort();
  fuzzcheck::CheckImport(book, size);
  return 0;
}
