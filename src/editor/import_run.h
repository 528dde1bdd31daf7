// One run of the library's import wizard on behalf of the editor: the
// lists it may fill are bounded by the room left in them, and what comes
// back is the records made and every row or contact the reading left out,
// with the reason.
#pragma once
#include <QList>
#include <QString>

#include "address_book.h"
#include "field_rules.h"

namespace editor {

struct CSkippedEntry {
  uint32_t reason = 0;  // TRELLIS_REASON_*
  int position = 0;     // CSV row or place among the contacts, 1 = first; 0 none
  QString name;
  QString value;  // the fax number or e-mail address given
};

struct CImportResult {
  uint32_t rc = 0;            // 0 finished, ABIF_E_CANCELED, or the wizard's failure
  ListId list = ListId::Fax;  // where the records belong
  RecordList records;
  QList<CSkippedEntry> skipped;
  int entries = 0;  // rows or contacts the source gave
};

// The destinations the wizard's destination page offers for an import
// into `list` (IMPORT_DEST_*): the chosen list itself where the wizard
// knows it, else every list it can fill; only the PC fax entries while the
// device's book is not read.
uint32_t ImportDestinations(ListId list, bool deviceRead);

// Runs the wizard (Trellis_RunImportWizard) with `path` of `sourceType`
// (IMPORT_SRC_*) as its first choice. `room` says how many more entries each
// list takes: the wizard lets no more be chosen.
CImportResult RunImportWizard(uint32_t sourceType, const QString& path, uint32_t destinations,
                              const int room[kListCount]);

// Why an entry was left out, for people.
QString ReasonText(uint32_t reason);

}  // namespace editor
