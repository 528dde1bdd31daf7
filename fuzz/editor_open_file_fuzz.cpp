// A file given to Roster Desk (named on its command line or dropped on its
// window), opened as the editor opens it: its kind found from its name and
// first bytes, then an address book file read into the PC-fax lists, a
// backup restored into the device's lists and compared with the book
// shown, a vCard or CSV file read by the library's import into the list an
// import fills, with no more room than the list has. Nothing may crash,
// hang or leak; every failure has words for people; what is read goes
// back through the library unchanged; a book compared with itself shows no
// change, and every entry and change can be described.
//
// The file is real, in a folder of the process's own (on /dev/shm when
// there is one, so that it costs no disk), since the editor hands paths to
// the library. Byte 0 picks the file's name from the endings the editor
// knows, in any case, and names that say nothing; byte 1 the locale
// (fuzz_locale.h); byte 2 the list an import fills (bits 0-1) and, for a
// CSV file, the title row (bit 2), the separator (bits 3-4) and the
// encoding (bits 5-7). The rest is the file.
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "address_book.h"
#include "book_diff.h"
#include "book_files.h"
#include "file_kind.h"
#include "fuzz_locale.h"
#include "import_run.h"
#include "pcfax_file.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace {

using namespace editor;

void Require(bool ok) {
  if (!ok) abort();
}

constexpr const char* kNames[] = {
    "given.gad", "GIVEN.GAD", "given.pab", "Given.Pab",     "given.vcf",     "given.VCARD", "given.csv",
    "GIVEN.CSV", "given",     "given.txt", "given.gad.bak", "given.vcf.csv", ".gad",        "given.",
};

std::string g_folder;

// The folder the file is written to, made once and removed at the end.
const std::string& Folder() {
  if (g_folder.empty()) {
    const char* tmp = getenv("TMPDIR");
    const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : tmp != nullptr ? tmp : "/tmp";
    std::string name = base + "/editor_open_file.XXXXXX";
    Require(mkdtemp(name.data()) != nullptr);
    g_folder = name;
    atexit([] { QDir(QString::fromStdString(g_folder)).removeRecursively(); });
  }
  return g_folder;
}

QString WriteFile(const char* name, const uint8_t* bytes, size_t size) {
  // One file at a time: the file of the input before goes first.
  static std::string last;
  const std::string path = Folder() + "/" + name;
  if (!last.empty() && last != path) unlink(last.c_str());
  last = path;
  FILE* f = std::fopen(path.c_str(), "wb");
  Require(f != nullptr);
  Require(size == 0 || std::fwrite(bytes, 1, size, f) == size);
  Require(std::fclose(f) == 0);
  return QString::fromStdString(path);
}

void ExpectRoundTrip(const CAddressBook& book, unsigned which) {
  const CBookHandle handle = book.ToLibrary(which);
  Require(handle.Get() != nullptr);
  const CAddressBook back = CAddressBook::FromLibrary(handle.Get(), which);
  for (int i = 0; i < kListCount; ++i) {
    const ListId id = ListAt(i);
    if ((which & CAddressBook::Bit(id)) == 0) continue;
    Require(SameList(Spec(id), book.List(id), back.List(id)));
  }
}

// What the editor shows of a book and of what changed against the book
// shown before.
void Describe(const CAddressBook& before, const CAddressBook& after, unsigned which) {
  for (const CListDiff& d : DiffBooks(before, after, which)) {
    for (const Record& r : d.added) (void)DescribeRecord(after, d.list, r);
    for (const Record& r : d.removed) (void)DescribeRecord(before, d.list, r);
    for (const auto& [a, b] : d.changed) (void)DescribeChange(before, after, d.list, a, b);
  }
  Require(DiffBooks(after, after, which).isEmpty());
}

// The device's book the editor shows when a backup is restored: one entry
// in each of its lists that the file's entries may match or not.
const CAddressBook& ShownDeviceBook() {
  static const CAddressBook book = [] {
    CAddressBook b;
    for (ListId id : {ListId::Fax, ListId::EMail, ListId::FaxGroup}) {
      Record r = NewRecord(id);
      SetNumber(r, Spec(id), 1);
      SetText(r, Spec(id).NameField(), QStringLiteral("Ann"));
      b.List(id).append(r);
    }
    return b;
  }();
  return book;
}

void OnSkipped(void* context, const TrellisSkippedEntry* entry) {
  Require(entry != nullptr);
  Require(!ReasonText(entry->reason).isEmpty());
  ++*static_cast<int*>(context);
}

// An import into `destination` with room for a few entries in each list,
// as the editor's import leaves the room the lists have.
void Import(bool csv, const QString& path, uint8_t options) {
  static constexpr uint32_t kDestinations[] = {IMPORT_DEST_FAX_ONLY, IMPORT_DEST_PCFAX, IMPORT_DEST_FAX,
                                               IMPORT_DEST_EMAIL};
  const uint32_t destination = kDestinations[options & 3];
  CBookHandle book;
  Require(book.Get() != nullptr);
  constexpr int kRoom = 5;
  for (int i = 0; i < kListCount; ++i) Spec(ListAt(i)).setLimit(book.Get(), kRoom);
  int skipped = 0;
  TrellisImportReport report{};
  report.cbSize = sizeof report;
  report.onSkipped = &OnSkipped;
  report.context = &skipped;
  const std::u16string wide = path.toStdU16String();
  uint32_t rc = 0;
  if (csv) {
    static constexpr uint32_t kSeparators[] = {',', ';', '\t', 0};
    static constexpr uint32_t kEncodings[] = {
        TRELLIS_CSV_ENCODING_WIZARD,  TRELLIS_CSV_ENCODING_UTF8,   TRELLIS_CSV_ENCODING_UTF16LE,
        TRELLIS_CSV_ENCODING_UTF16BE, TRELLIS_CSV_ENCODING_LOCALE, TRELLIS_CSV_ENCODING_NAMED,
        TRELLIS_CSV_ENCODING_NAMED,   TRELLIS_CSV_ENCODING_WIZARD,
    };
    TrellisCsvOptions csvOptions{};
    csvOptions.cbSize = sizeof csvOptions;
    csvOptions.flags = (options & 4) ? TRELLIS_CSV_TITLE_ROW : 0;
    // Company, note and mode are fields of PC-fax entries only.
    const bool pcfax = destination == IMPORT_DEST_PCFAX;
    const int32_t columns[TRELLIS_CSV_COLUMNS] = {0, 1, pcfax ? 2 : -1, pcfax ? 3 : -1, pcfax ? 4 : -1};
    std::copy(std::begin(columns), std::end(columns), csvOptions.columns);
    csvOptions.separator = kSeparators[(options >> 3) & 3];
    const int encoding = options >> 5;
    csvOptions.encoding = kEncodings[encoding];
    if (csvOptions.encoding == TRELLIS_CSV_ENCODING_NAMED)
      csvOptions.charset = encoding == 5 ? u"windows-1252" : u"SJIS";
    rc = Trellis_ImportCsv(wide.c_str(), &csvOptions, destination, book.Get(), &report);
    Require(rc == 0 || rc == ABIF_E_FAIL);
  } else {
    rc = Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, wide.c_str(), nullptr, destination, book.Get(), &report);
    Require(rc == 0 || rc == ABIF_E_FORMAT);
  }
  if (rc != 0) return;
  Require(skipped == report.skipped && report.imported >= 0);
  const CAddressBook made = CAddressBook::FromLibrary(book.Get());
  for (int i = 0; i < kListCount; ++i) Require(made.List(ListAt(i)).size() <= kRoom);
  ExpectRoundTrip(made, CAddressBook::kAllLists);
  Describe(CAddressBook(), made, CAddressBook::kAllLists);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool initialized = (Abif_Initialize(1033), true);
  (void)initialized;
  if (size < 3) return 0;
  const char* name = kNames[data[0] % std::size(kNames)];
  fuzzinput::UseLocale(data[1]);
  const uint8_t options = data[2];
  const QString path = WriteFile(name, data + 3, size - 3);

  const FileKind kind = DetectFileKind(path);
  const QByteArray head(reinterpret_cast<const char*>(data) + 3,
                        static_cast<qsizetype>(std::min<size_t>(size - 3, kFileKindHead)));
  Require(kind == KindOfFile(QString::fromLatin1(name), head));
  switch (kind) {
    case FileKind::AddressBook: {
      CAddressBook book;
      const uint32_t rc = CPcFaxFile::Read(path, &book);
      if (rc != 0) {
        Require(!CPcFaxFile::Describe(rc).isEmpty());
        break;
      }
      ExpectRoundTrip(book, CAddressBook::kPcFaxLists);
      Describe(CAddressBook(), book, CAddressBook::kPcFaxLists);
      break;
    }
    case FileKind::Backup: {
      CAddressBook restored;
      const uint32_t rc = CBookFiles::Restore(path, &restored);
      if (rc != 0) {
        Require(!CBookFiles::Describe(rc).isEmpty());
        break;
      }
      ExpectRoundTrip(restored, CAddressBook::kDeviceLists);
      Describe(ShownDeviceBook(), restored, CAddressBook::kDeviceLists);
      break;
    }
    case FileKind::VCard: Import(false, path, options); break;
    case FileKind::Csv: Import(true, path, options); break;
    case FileKind::Unknown: break;
  }
  return 0;
}
