/*
 * Runs the library's import wizard into a temporary book and hands the outcome back as editor
 * records. ImportDestinations chooses what the wizard may offer, RunImportWizard sets the limits,
 * runs it and collects the records, and ReasonText words the reasons of skipped entries. The
 * wizard reports those entries through a callback while it runs. The person's own book is not
 * touched here: the caller has to add the returned records.
 */
#include "import_run.h"

#include <QCoreApplication>

#include "trellis/companion.h"

namespace editor {

namespace {

QString FromWide(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

// context is the list set in RunImportWizard. The texts are copied into QStrings, so nothing kept
// here points into the entry after the call returns.
void OnSkipped(void* context, const TrellisSkippedEntry* entry) {
  auto* out = static_cast<QList<CSkippedEntry>*>(context);
  out->append({entry->reason, entry->position, FromWide(entry->name), FromWide(entry->value)});
}

}  // namespace

// Until the device's book is read, even a device list as the target gives only the PC-fax
// destination. A group list is treated like the list its members come from.
uint32_t ImportDestinations(ListId list, bool deviceRead) {
  if (!deviceRead) return IMPORT_DEST_PCFAX;
  switch (list) {
    case ListId::Fax:
    case ListId::FaxGroup:
      // The wizard leaves out its destination page for the device's fax list.
      return IMPORT_DEST_FAX_ONLY;
    case ListId::EMail:
    case ListId::EMailGroup: return IMPORT_DEST_EMAIL;
    case ListId::PcFax:
    case ListId::PcFaxGroup: return IMPORT_DEST_PCFAX;
    // The remaining lists are none the wizard fills, so it offers all three destinations.
    default: return IMPORT_DEST_PCFAX | IMPORT_DEST_FAX | IMPORT_DEST_EMAIL;
  }
}

CImportResult RunImportWizard(uint32_t sourceType, const QString& path, uint32_t destinations,
                              const int room[kListCount]) {
  CImportResult result;
  CBookHandle book;
  if (book.Get() == nullptr) {
    result.rc = ABIF_E_MEMORY;
    return result;
  }
  // The temporary book starts empty, so its limit is the room left and not the full capacity: with
  // 10 free slots the wizard may fill 10. Negative room, from a list already over its limit,
  // becomes 0.
  for (int i = 0; i < kListCount; ++i) {
    const ListSpec& spec = Spec(ListAt(i));
    spec.setLimit(book.Get(), std::max(0, room[i]));
  }
  TrellisImportReport report{};
  // The library is told the size of the structure, so this must be set before the call.
  report.cbSize = sizeof(report);
  report.onSkipped = &OnSkipped;
  // The callback writes straight into result, which therefore has to stay in place until the
  // wizard returns.
  report.context = &result.skipped;
  const std::u16string wide = path.toStdU16String();
  result.rc = Trellis_RunImportWizard(sourceType, wide.c_str(), destinations, book.Get(), 0, &report);
  if (result.rc != 0) {
    // Entries may have been reported before the wizard failed or was canceled. They are dropped,
    // so a failed run returns its code without a partial report.
    result.skipped.clear();
    return result;
  }
  result.entries = report.entries;
  const CAddressBook made = CAddressBook::FromLibrary(book.Get());
  // The wizard fills one list, the one the person chose on its way.
  result.list = destinations == IMPORT_DEST_PCFAX   ? ListId::PcFax
                : destinations == IMPORT_DEST_EMAIL ? ListId::EMail
                                                    : ListId::Fax;
  // Records that were made decide over the guess: the first list that is not empty gives both the
  // list and the records.
  for (ListId id : {ListId::PcFax, ListId::Fax, ListId::EMail}) {
    if (!made.List(id).isEmpty()) {
      result.list = id;
      result.records = made.List(id);
      break;
    }
  }
  return result;
}

QString ReasonText(uint32_t reason) {
  switch (reason) {
    case TRELLIS_REASON_NO_NAME: return QCoreApplication::translate("editor::Import", "no name");
    case TRELLIS_REASON_NO_FAX_NUMBER: return QCoreApplication::translate("editor::Import", "no fax number");
    case TRELLIS_REASON_NO_EMAIL_ADDRESS: return QCoreApplication::translate("editor::Import", "no e-mail address");
    case TRELLIS_REASON_NAME_NOT_ASCII:
      return QCoreApplication::translate(
          "editor::Import",
          "the name holds characters the device cannot show (only letters without accents, digits and "
          "punctuation)");
    case TRELLIS_REASON_FAX_NUMBER_CHARACTERS:
      return QCoreApplication::translate("editor::Import", "the fax number holds characters other than 0-9 * # : = -");
    case TRELLIS_REASON_EMAIL_CHARACTERS:
      return QCoreApplication::translate("editor::Import",
                                         "the e-mail address holds characters other than A-Z a-z 0-9 @ . - _");
    case TRELLIS_REASON_COLUMN_MISSING:
      return QCoreApplication::translate("editor::Import", "the name or number column is empty or missing");
    case TRELLIS_REASON_NOT_A_CONTACT:
      return QCoreApplication::translate("editor::Import", "neither a contact nor a list");
    case TRELLIS_REASON_LIST_IN_ITSELF:
      return QCoreApplication::translate("editor::Import", "a list that contains itself");
    case TRELLIS_REASON_UNREADABLE_CARD:
      return QCoreApplication::translate("editor::Import", "a card that could not be read");
    case TRELLIS_REASON_OTHER_MAIL_SYSTEM:
      return QCoreApplication::translate("editor::Import", "an address of another mail system than e-mail");
    case TRELLIS_REASON_MAIL_RECIPIENT:
      return QCoreApplication::translate("editor::Import", "a mail recipient, not a fax contact");
    case TRELLIS_REASON_NOT_FOUND:
      return QCoreApplication::translate("editor::Import", "no contact or list of that name");
    case TRELLIS_REASON_LIST_FULL: return QCoreApplication::translate("editor::Import", "the list is full");
    // A reason without wording here takes the library's text, and if that is null, its bare
    // number.
    default:
      if (const char16_t* text = Trellis_ReasonText(reason)) return QString::fromUtf16(text);
      return QCoreApplication::translate("editor::Import", "reason %1").arg(reason);
  }
}

}  // namespace editor
