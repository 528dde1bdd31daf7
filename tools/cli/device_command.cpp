// trellis device status|read|write|password [--device NAME] [--password PIN]
//                                           [--lock panel|scanfax] [--json]
//
// The device's status, lock passwords and address book through the library's
// device functions, with the progress window hidden. A lock password comes
// from --password or, at a terminal, from a prompt.
//
// `device write` changes only the categories (e-mail, fax, servers, subject,
// body) whose lists the JSON holds, and of those only the ones edited since
// the JSON was read: a category someone changed on the device meanwhile is
// kept as the device has it, and an edit of such a category is refused.
// --force writes the edits of those conflicting categories all the same;
// what the user did not edit stays as the device has it even then.
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "messages.h"
#include "book_text.h"
#include "command.h"
#include "device_session.h"
#include "file_io.h"
#include "json_file.h"
#include "record_fields.h"
#include "terminal_text.h"
#include "library_settings.h"
#include "trellis/companion.h"
#include "trellis/device/device_info.h"
#include "trellis/trellis.h"

namespace {

using cli::Book;
using cli::DeviceSession;

const char* CategoryText(const std::string& name) {
  static const std::map<std::string, const char*> texts = {{"email", "e-mail entries and groups"},
                                                           {"fax", "fax entries and groups"},
                                                           {"servers", "server addresses"},
                                                           {"subject", "the e-mail subject"},
                                                           {"body", "the e-mail body"}};
  return texts.at(name);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + std::string(CategoryText(n));
  return text;
}

void Show(bool json, void* book) {
  if (json) {
    std::fputs(cli::BookToJson(book, cli::kDeviceLists, true).c_str(), stdout);
  } else {
    cli::PrintBookTable(book);
  }
}

int Status(DeviceSession& s, bool json) {
  const uint32_t rc = AbifDevice_GetStatus(s.name, ABIF_DEV_HIDDEN);
  const std::string device = cli::ToUtf8(s.name);
  if ((rc & 0xFF000000u) != 0x21000000u) return s.Fail("asking " + cli::Printable(device) + " for its status", rc);
  const uint32_t status = rc & 0xFFFFFFu;
  if (json) {
    const QJsonObject o{{"device", QString::fromStdString(device)},
                        {"status", static_cast<qint64>(status)},
                        {"ready", status == 1}};
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
  } else {
    std::printf("%s: %s (0x%08X)\n", cli::Printable(device).c_str(), status == 1 ? "ready" : "not ready", rc);
  }
  // A script waits for the device with `until trellis device status; do ...`.
  return status == 1 ? 0 : 1;
}

int Read(DeviceSession& s, bool json) {
  if (int rc = s.PreparePassword()) return rc;
  Book book = cli::NewBook();
  if (!book) return s.Fail("address book", ABIF_E_MEMORY);
  const uint32_t rc = AbifDevice_ReadData(s.name, book.get(), s.Options(), s.password.c_str());
  if (rc != 0) return s.Fail("reading the device", rc);
  Show(json, book.get());
  return 0;
}

int Info(DeviceSession& s, bool json) {
  // The report is a device job of its own that runs here, beside the
  // library, with the library's driver and settings (scramble key, log).
  cli::UseTheLibrarysSettings();
  // With a password it is checked first, so that a typing error is told as
  // such. Without one the report is asked for all the same: a set lock
  // keeps only the lists back, and the report says which locks are set.
  if (!s.password.empty()) {
    if (int rc = s.PreparePassword()) return rc;
  }
  // Named as the library's device functions name it when no name is given.
  if (s.name[0] == u'\0') std::u16string(trellis::kDefaultDeviceName).copy(s.name, 259);
  trellis::CDeviceInfo info;
  const uint32_t rc = trellis::DeviceReadInfo(s.name, s.lockOption, s.password, info);
  // A set lock without a password ends the report after the locks.
  const bool locked = (rc == ABIF_E_DEVICE_REFUSED || rc == TRELLIS_E_LOCKED) && s.password.empty() &&
                      (info.panelLockSet || info.scanFaxLockSet);
  if (rc != 0 && !locked) return s.Fail("reading the device's report", rc);
  const trellis::CAbifData& b = info.book;
  // The device always answers with its one subject and body; an empty
  // text is none held.
  auto textHeld = [](const auto& list, auto field) {
    return static_cast<int32_t>(list.GetCount() > 0 && (list.GetAt(0).*field)[0] != u'\0');
  };
  struct Row {
    const char* key;
    const char* title;
    int32_t held;
    uint16_t capacity;
  };
  // In the order of the device's capacity record.
  const Row rows[] = {{"email", "e-mail entries", b.m_EMail.GetCount(), info.spec[0]},
                      {"email_groups", "e-mail groups", b.m_EMailGroup.GetCount(), info.spec[1]},
                      {"servers", "server addresses", b.m_ServerAddress.GetCount(), info.spec[2]},
                      {"fax", "fax entries", b.m_Fax.GetCount(), info.spec[3]},
                      {"fax_groups", "fax groups", b.m_FaxGroup.GetCount(), info.spec[4]},
                      {"subject", "e-mail subject", textHeld(b.m_EMailSubject, &CAbifEMailSubjectData::szSubject), info.spec[5]},
                      {"body", "e-mail body", textHeld(b.m_EMailBody, &CAbifEMailBodyData::szBody), info.spec[6]}};
  const std::string device = cli::ToUtf8(s.name);
  const uint32_t status = info.status & 0xFFFFFFu;
  // Either lock's password opens the lists; name the ones that are set.
  const std::string needed = info.panelLockSet && info.scanFaxLockSet ? "the panel lock's or the scan/fax lock's"
                             : info.panelLockSet                      ? "the panel lock's"
                                                                      : "the scan/fax lock's";
  if (json) {
    QJsonObject lists;
    for (const Row& r : rows) lists[r.key] = QJsonObject{{"held", r.held}, {"capacity", r.capacity}};
    QJsonObject o{{"device", QString::fromStdString(device)},
                  {"status", static_cast<qint64>(status)},
                  {"ready", status == 1},
                  {"locks", QJsonObject{{"panel", info.panelLockSet}, {"scanfax", info.scanFaxLockSet}}},
                  {"lists", locked ? QJsonValue() : QJsonValue(lists)}};
    if (locked) o["lists_need_password"] = true;
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    return 0;
  }
  std::printf("%s: %s (0x%08X)\n", cli::Printable(device).c_str(), status == 1 ? "ready" : "not ready",
              info.status);
  std::printf("panel lock: %s\nscan/fax lock: %s\n", info.panelLockSet ? "set" : "not set",
              info.scanFaxLockSet ? "set" : "not set");
  if (locked) {
    std::printf("lists: need %s password (give it with --password)\n", needed.c_str());
    return 0;
  }
  std::printf("%s held  can hold\n", cli::PadRight("", 16).c_str());
  for (const Row& r : rows) {
    std::printf("%s %4d  %8u\n", cli::PadRight(r.title, 16).c_str(), r.held, static_cast<unsigned>(r.capacity));
  }
  return 0;
}

// How device write reads its JSON files: the book is checked once it is
// merged with the device's.
cli::JsonFileRead DeviceJson(void* current = nullptr) {
  cli::JsonFileRead how{"device", cli::kDeviceLists, current};
  how.check = false;
  return how;
}

// The fingerprints of the categories whose lists a JSON book holds.
std::map<std::string, std::string> PrintsOfListed(void* book, const cli::JsonBook& info) {
  std::map<std::string, std::string> prints;
  const auto all = cli::Fingerprints(book);
  for (const cli::Category& c : cli::DeviceCategories()) {
    for (const cli::Kind* k : c.kinds) {
      if (info.lists.count(k->key) != 0) prints[c.name] = all.at(c.name);
    }
  }
  return prints;
}

int Write(DeviceSession& s, bool json, const std::string& file, const std::string& baseFile, bool force) {
  // The JSON is checked for itself before the device is asked anything.
  Book edited = cli::NewBook(), base = cli::NewBook(), current = cli::NewBook(), merged = cli::NewBook(),
       result = cli::NewBook();
  if (!edited || !base || !current || !merged || !result) return s.Fail("address book", ABIF_E_MEMORY);
  cli::JsonBook info;
  std::string text;
  if (!cli::ReadJsonFile(DeviceJson(), file, edited.get(), &info, &text)) return 1;
  if (info.lists.empty()) {
    cli::ErrorF("trellis device: %s holds none of the device's lists (fax, fax_groups, email, "
                         "email_groups, servers, subject, body); nothing was written\n", file.c_str());
    return 1;
  }
  // What the JSON was read from: the book of --base, else the fingerprints
  // that `device read` put into the JSON.
  std::map<std::string, std::string> basePrints = info.base;
  if (!baseFile.empty()) {
    cli::JsonBook baseInfo;
    if (!cli::ReadJsonFile(DeviceJson(), baseFile, base.get(), &baseInfo)) return 1;
    basePrints = PrintsOfListed(base.get(), baseInfo);
  }

  if (int rc = s.PreparePassword()) return rc;
  uint32_t rc = AbifDevice_ReadData(s.name, current.get(), s.Options(), s.password.c_str());
  if (rc != 0) return s.Fail("reading the device", rc);
  // Read again with the device's book at hand, for the server texts the
  // JSON may leave out.
  Book reread = cli::NewBook();
  if (!reread) return s.Fail("address book", ABIF_E_MEMORY);
  if (!cli::ParseJsonFile(DeviceJson(current.get()), file, text, reread.get(), &info)) return 1;
  edited = std::move(reread);
  // A subject or body of null is none, which the device holds as an empty one.
  cli::NoneAsEmpty(edited.get(), info.lists);

  const auto editedPrints = cli::Fingerprints(edited.get());
  const auto currentPrints = cli::Fingerprints(current.get());
  std::vector<std::string> conflicts, kept;
  std::set<std::string> fromJson;
  for (const cli::Category& c : cli::DeviceCategories()) {
    bool listed = false;
    for (const cli::Kind* k : c.kinds) listed = listed || info.lists.count(k->key) != 0;
    // A category the JSON does not hold, or holds unedited while the device
    // changed it since, stays as the device has it. One that both the JSON
    // and the device changed conflicts: refused, or with --force written.
    bool useJson = listed;
    if (listed && editedPrints.at(c.name) != currentPrints.at(c.name)) {
      const auto b = basePrints.find(c.name);
      if (b != basePrints.end() && b->second != currentPrints.at(c.name)) {
        if (b->second == editedPrints.at(c.name)) {
          useJson = false;
          kept.push_back(c.name);
        } else {
          conflicts.push_back(c.name);
        }
      }
    }
    for (const cli::Kind* k : c.kinds) {
      // Within a category the JSON holds, a list it leaves out is the device's.
      const bool fromEdited = useJson && info.lists.count(k->key) != 0;
      if (fromEdited) fromJson.insert(k->key);
      if (!cli::CopyList(fromEdited ? edited.get() : current.get(), merged.get(), k->key)) {
        return s.Fail("address book", ABIF_E_LIMIT);
      }
    }
  }
  std::string error;
  if (!cli::CheckBook(merged.get(), cli::kDeviceLists, nullptr, fromJson, &error)) {
    cli::ErrorF("trellis device: %s: %s; nothing was written\n", file.c_str(),
                 cli::Printable(error).c_str());
    return 1;
  }
  const std::string readFrom = baseFile.empty() ? file : baseFile;
  if (!conflicts.empty() && !force) {
    cli::ErrorF(
        "trellis device: the device changed since %s was read, in %s, which the JSON changes as well; "
        "nothing was written. --force writes the JSON's %s all the same, undoing what changed on the "
        "device in them\n",
        cli::Printable(readFrom).c_str(), Joined(conflicts).c_str(), Joined(conflicts).c_str());
    return 1;
  }
  for (const std::string& name : conflicts) {
    cli::WarningF(
        "trellis device: writing the JSON's %s over what changed on the device since %s was read "
        "(--force)\n",
        CategoryText(name), cli::Printable(readFrom).c_str());
  }
  for (const std::string& name : kept) {
    cli::WarningF(
        "trellis device: kept the device's %s: changed on the device since %s was read, "
        "not in the JSON\n",
        CategoryText(name), cli::Printable(readFrom).c_str());
  }

  bool nothingToWrite = false;
  if (int status =
          s.Update(current.get(), merged.get(), result.get(), "trellis device write " + file, &nothingToWrite)) {
    return status;
  }
  if (nothingToWrite) {
    // What the device changed since is newer than the JSON, not equal to it.
    const std::string what = "nothing to write: the device holds what " + cli::Printable(file) + " holds already" +
                             (kept.empty() ? "" : ", but for what changed on the device since");
    if (json) {
      cli::WarningF("trellis device: %s\n", what.c_str());
    } else {
      std::printf("%s:\n", what.c_str());
    }
    Show(json, current.get());
    return 0;
  }
  if (!json) std::printf("written; the device now holds:\n");
  Show(json, result.get());
  return 0;
}

int Password(DeviceSession& s, bool json) {
  bool isSet = false;
  if (const uint32_t rc = s.FindLock(&isSet)) return s.Fail("checking the lock passwords", rc);
  if (!isSet) {
    const std::string which = s.lockGiven ? std::string("no ") + cli::LockName(s.lockOption) + " password is set"
                                          : "no lock password is set";
    if (json) {
      std::printf("{\"lock\": %s, \"set\": false, \"access\": \"granted\"}\n",
                  s.lockGiven ? (s.lockOption ? "\"panel\"" : "\"scanfax\"") : "null");
    } else {
      std::printf("%s: access granted\n", which.c_str());
    }
    return 0;
  }
  if (int rc = s.PreparePassword()) return rc;
  if (json) {
    std::printf("{\"lock\": \"%s\", \"set\": true, \"access\": \"granted\"}\n", s.lockOption ? "panel" : "scanfax");
  } else {
    std::printf("%s password accepted\n", cli::LockName(s.lockOption));
  }
  return 0;
}

int RunDevice(const cli::Parsed& args) {
  DeviceSession s;
  int status = 0;
  if (!s.FromArgs("device", args, &status)) return status;
  const bool json = args.Has("--json");
  const auto& pos = args.positional;
  if (pos.empty()) return cli::UsageError("device", "expected status, info, read, write FILE or password");
  s.ReportUnfinishedWrites();
  const std::string action = pos[0];
  if (action == "write") {
    if (pos.size() != 2) return cli::UsageError("device", "write takes the JSON file of the address book");
    return Write(s, json, pos[1], args.Value("--base"), args.Has("--force"));
  }
  if (pos.size() != 1) return cli::UsageError("device", "unexpected arguments after " + cli::Printable(action));
  if (args.Has("--base") || args.Has("--force")) {
    return cli::UsageError("device", "--base and --force belong to write");
  }
  if (action == "status") return Status(s, json);
  if (action == "info") return Info(s, json);
  if (action == "read") return Read(s, json);
  if (action == "password") return Password(s, json);
  return cli::UsageError("device", "unknown action " + cli::Printable(action));
}

std::vector<cli::Option> Options() {
  std::vector<cli::Option> options = cli::DeviceOptions();
  options.push_back({"--json", "", "print JSON instead of a table"});
  options.push_back({"--base", "JSON", "write: the book the JSON was edited from (default: what the JSON records)"});
  options.push_back({"--force", "",
                     "write: the JSON's edits of lists that changed on the device as well, undoing "
                     "those changes (lists the JSON left as read stay the device's)"});
  return options;
}

const bool registered = cli::RegisterCommand(
    {"device",
     "status|info|read|write FILE|password [--device NAME] [--password PIN] [--lock panel|scanfax] [--base FILE] "
     "[--force] [--json]",
     "the device's status, what it holds and can hold and which locks are set (info; the lists of a locked device "
     "need its password), its lock passwords and address book (read as a table or JSON, write from JSON; the "
     "device's book is backed up to $XDG_STATE_HOME/varno/backups before every write)",
     Options(),
     RunDevice});

}  // namespace
