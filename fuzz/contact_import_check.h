// Shared by the fuzz targets of the address sources: everything a contact
// book offers goes through the import the user runs, groups inside groups and
// groups inside themselves included, and must end in records that pass the
// device's checks.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "trellis/core/record_checks.h"
#include "trellis/sources/contact_book_source.h"

namespace fuzzcheck {

using namespace trellis;

// Members name entries of the book; the import into a destination ends with
// records that pass the device's checks. Each input meets one destination,
// chosen by `pick`: an import into each would triple the time of an input,
// and the fuzzer keeps the inputs that reach what one destination does
// differently.
inline void CheckImport(const std::shared_ptr<const CContactBook>& book, size_t pick) {
  for (uint32_t i = 0; i < book->Count(); ++i) {
    for (uint32_t m : book->Entry(i).members) {
      if (m >= book->Count()) std::abort();
    }
  }
  static constexpr uint32_t kDestinations[] = {IMPORT_DEST_FAX, IMPORT_DEST_PCFAX, IMPORT_DEST_EMAIL};
  const uint32_t destination = kDestinations[pick % std::size(kDestinations)];
  CContactBookSource source(book, PickEveryListedEntry());
  CAbifData records;
  // Few records, so that a full list ends some runs.
  records.m_MyFax.m_nLimit = records.m_Fax.m_nLimit = records.m_EMail.m_nLimit = 64;
  uint32_t total = 0, skipped = 0, imported = 0;
  const uint32_t rc = source.Run(nullptr, u"", destination, records, &total, &skipped, &imported);
  if (rc != 0 && rc != ABIF_E_LIMIT) std::abort();
  if (skipped > total) std::abort();
  const int32_t count = records.m_MyFax.GetCount() + records.m_Fax.GetCount() + records.m_EMail.GetCount();
  if (rc == 0 && static_cast<uint32_t>(count) != imported) std::abort();
  for (int32_t i = 0; i < records.m_Fax.GetCount(); ++i) {
    if (!PassesFaxCheck(records.m_Fax.GetAt(i))) std::abort();
  }
  for (int32_t i = 0; i < records.m_MyFax.GetCount(); ++i) {
    if (!PassesPcFaxCheck(records.m_MyFax.GetAt(i))) std::abort();
  }
  for (int32_t i = 0; i < records.m_EMail.GetCount(); ++i) {
    if (!PassesEMailCheck(records.m_EMail.GetAt(i))) std::abort();
  }
}

}  // namespace fuzzcheck
