#include "trellis/addrfile/cgad_util.h"

#include <atomic>
#include <memory>
#include <new>
#include <string>
#include <unordered_set>

#include "platform/errors.h"
#include "platform/file.h"
#include "trellis/addrfile/cgad_file.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/file_operation.h"
#include "trellis/core/handle_registry.h"

namespace trellis {

namespace {

std::atomic<CGADUtil::OverwriteQuestion> g_askOverwrite{nullptr};

bool AskOverwrite() {
  const CGADUtil::OverwriteQuestion ask = g_askOverwrite.load();
  return ask != nullptr ? ask() : AskOverwriteWithMessageBox();
}

struct OpenMode {
  platform::Access access;
  platform::Share share;
  platform::Disposition disposition;
};
// Readers let everyone else read and write; writers and lock handles let
// others read but not write, so two writers never interleave.
constexpr OpenMode kReading{platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting};
constexpr OpenMode kWriting{platform::Access::readWrite, platform::Share::denyWrite, platform::Disposition::openAlways};

// A writer's open makes the file when there is none, and the new content
// takes the path only once it is complete. A write that fails before then
// (a full disk) must not leave that empty file behind, which no reader
// takes for an address book: on every way out, still open, it goes.
class CNewFileCleanup {
 public:
  explicit CNewFileCleanup(const CGADFile& file) : m_file(file) {}
  ~CNewFileCleanup() { platform::RemoveIfCreatedAndEmpty(m_file); }
  CNewFileCleanup(const CNewFileCleanup&) = delete;
  CNewFileCleanup& operator=(const CNewFileCleanup&) = delete;

 private:
  const CGADFile& m_file;
};

// The frame of every operation but the lock pair: open, run the body, close.
// A file exception anywhere becomes an error line and its Windows code.
template <typename Body>
uint32_t RunOnFile(const char* operation, const std::string& path, const OpenMode& mode, Body&& body) {
  CGADFile file;
  return RunFileOperation(file, LOG_GAD, operation, [&]() -> uint32_t {
    platform::CFileException error;
    if (file.OpenShared(path, mode.access, mode.share, mode.disposition, &error) != 0) throw error;
    uint32_t rc;
    {
      const CNewFileCleanup cleanup(file);
      rc = body(file);
    }
    file.Close();
    return rc;
  });
}

// Name and phone number of an entry, the pair that makes two entries the same.
std::u16string EntryKey(const CAbifMyFaxData& e) {
  std::u16string key = GetText(TRELLIS_TEXT(e, szName));
  key.push_back(u'\0');  // names hold no NUL, so the pair stays unambiguous
  key += GetText(TRELLIS_TEXT(e, szPhoneNumber));
  return key;
}

bool HasDuplicateEntry(const CAbifData& file, const CAbifData& adding) {
  std::unordered_set<std::u16string> present;
  for (int32_t i = 0; i < file.m_MyFax.GetCount(); ++i) present.insert(EntryKey(file.m_MyFax.GetAt(i)));
  for (int32_t i = 0; i < adding.m_MyFax.GetCount(); ++i) {
    if (present.count(EntryKey(adding.m_MyFax.GetAt(i))) != 0) return true;
  }
  return false;
}

}  // namespace

void CGADUtil::SetOverwriteQuestion(OverwriteQuestion ask) { g_askOverwrite.store(ask); }

uint32_t CGADUtil::Read(const std::string& path, CAbifData& book) {
  return RunOnFile("CGADUtil::Read", path, kReading, [&](CGADFile& file) { return file.ReadBook(book); });
}

uint32_t CGADUtil::Write(const std::string& path, const CAbifData& book) {
  return RunOnFile("CGADUtil::Write", path, kWriting, [&](CGADFile& file) { return file.WriteBook(book); });
}

uint32_t CGADUtil::Update(const std::string& path, const CAbifData& base, const CAbifData& newBook, CAbifData& result,
                          uint32_t options) {
  return RunOnFile("CGADUtil::Update", path, kWriting, [&](CGADFile& file) -> uint32_t {
    CAbifData current;
    const uint32_t readRc = file.ReadBook(current);
    if (readRc == 0 && !base.IsEqual(current, ABIF_CAT_PCFAX)) {
      // Someone changed the file since the caller read it.
      if (options & ABIF_GAD_ASK_OVERWRITE) {
        if (!AskOverwrite()) return ABIF_E_CANCELED;
      } else if (options & ABIF_GAD_REFUSE_OVERWRITE) {
        return ABIF_E_CANCELED;
      }
    }
    const uint32_t writeRc = file.WriteBook(newBook);
    // A new, empty or foreign file was overwritten without a base to compare
    // with; the caller learns that from the read's result.
    if (readRc != 0) return readRc;
    if (writeRc != 0) return writeRc;
    return file.ReadBook(result);
  });
}

uint32_t CGADUtil::Add(const std::string& path, const CAbifData& book) {
  return RunOnFile("CGADUtil::Add", path, kWriting, [&](CGADFile& file) -> uint32_t {
    if (file.ReadHeader() != 0) {
      // A new or empty file (or not an address book at all) takes the book.
      file.WriteBook(book);
      return 0;
    }
    CAbifData current;
    const uint32_t readRc = file.ReadRecords(current);
    current.Sort();
    if (readRc != 0) {
      // Writing what could be read would drop the rest of the file: a
      // damaged record, or more records than a book holds. Leave it as it is.
      g_DumpLog.Error(LOG_GAD, "CGADUtil::Add: the file's records cannot all be read (0x%x, %s); nothing added\n",
                      readRc, path.c_str());
      return readRc;
    }
    if (HasDuplicateEntry(current, book)) return ABIF_E_DUPLICATE;
    const uint32_t appendRc = current.AppendRenumbered(book);
    const uint32_t writeRc = file.WriteBook(current);
    return writeRc != 0 ? writeRc : appendRc;
  });
}

CGADFile* CGADUtil::Lock(const std::string& path) {
  std::unique_ptr<CGADFile> file(new (std::nothrow) CGADFile);
  if (!file) return nullptr;
  if (file->OpenShared(path, kWriting.access, kWriting.share, kWriting.disposition) != 0) {
    file->Abort();
    return nullptr;
  }
  CHandleRegistry::Add(file.get(), HandleKind::GadLock);
  return file.release();
}

void CGADUtil::Unlock(CGADFile* lock) {
  // Only handles that Lock gave out and that are still held; anything else
  // is not ours to touch.
  if (!CHandleRegistry::Take(lock, HandleKind::GadLock)) return;
  std::unique_ptr<CGADFile> file(lock);
  try {
    file->Close();
  } catch (const platform::CFileException&) {
    file->Abort();
  }
}

}  // namespace trellis
