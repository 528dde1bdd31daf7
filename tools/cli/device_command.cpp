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
#include <string>
#include <vector>

#include "book_text.h"
#include "command.h"
#include "device_limits.h"
#include "device_session.h"
#include "device_write_plan.h"
#include "file_io.h"
#include "json_file.h"
#include "library_files.h"
#include "messages.h"
#include "record_fields.h"
#include "terminal_text.h"
#include "trellis/companion.h"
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
    const QJsonObject o{
        {"device", QString::fromStdString(device)}, {"status", static_cast<qint64>(status)}, {"ready", status == 1}};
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
  // With a password it is checked first, so that a typing error is told as
  // such. Without one the report is asked for all the same: a set lock
  // keeps only the lists back, and the report says which locks are set.
  if (!s.password.empty()) {
    if (int rc = s.PreparePassword()) return rc;
  }
  TrellisDeviceReport report{};
  report.cbSize = sizeof report;
  const uint32_t rc = Trellis_ReadDeviceReport(s.name, s.lockOption, s.password.c_str(), &report, nullptr);
  const bool panelLock = report.panelLockSet == 1, scanFaxLock = report.scanFaxLockSet == 1;
  // A set lock without a password ends the report after the locks.
  const bool locked =
      (rc == ABIF_E_DEVICE_REFUSED || rc == TRELLIS_E_LOCKED) && s.password.empty() && (panelLock || scanFaxLock);
  if (rc != 0 && !locked) return s.Fail("reading the device's report", rc);
  struct Row {
    const char* key;
    const char* title;
    uint32_t kind;
  };
  // In the order of the device's capacity record.
  static constexpr Row kRows[] = {{"email", "e-mail entries", TRELLIS_KIND_EMAIL},
                                  {"email_groups", "e-mail groups", TRELLIS_KIND_EMAILGROUP},
                                  {"servers", "server addresses", TRELLIS_KIND_SERVERADDRESS},
                                  {"fax", "fax entries", TRELLIS_KIND_FAX},
                                  {"fax_groups", "fax groups", TRELLIS_KIND_FAXGROUP},
                                  {"subject", "e-mail subject", TRELLIS_KIND_EMAILSUBJECT},
                                  {"body", "e-mail body", TRELLIS_KIND_EMAILBODY}};
  const std::string device = cli::ToUtf8(s.name);
  const uint32_t status = report.status & 0xFFFFFFu;
  // Either lock's password opens the lists; name the ones that are set.
  const std::string needed = panelLock && scanFaxLock ? "the panel lock's or the scan/fax lock's"
                             : panelLock              ? "the panel lock's"
                                                      : "the scan/fax lock's";
  if (json) {
    QJsonObject lists;
    for (const Row& r : kRows) {
      const TrellisListCount& n = report.lists[r.kind];
      lists[r.key] = QJsonObject{{"held", n.held}, {"capacity", n.capacity}};
    }
    QJsonObject o{{"device", QString::fromStdString(device)},
                  {"status", static_cast<qint64>(status)},
                  {"ready", status == 1},
                  {"locks", QJsonObject{{"panel", panelLock}, {"scanfax", scanFaxLock}}},
                  {"lists", locked ? QJsonValue() : QJsonValue(lists)}};
    if (locked) o["lists_need_password"] = true;
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    return 0;
  }
  std::printf("%s: %s (0x%08X)\n", cli::Printable(device).c_str(), status == 1 ? "ready" : "not ready", report.status);
  std::printf("panel lock: %s\nscan/fax lock: %s\n", panelLock ? "set" : "not set", scanFaxLock ? "set" : "not set");
  if (locked) {
    std::printf("lists: need %s password (give it with --password)\n", needed.c_str());
    return 0;
  }
  std::printf("%s held  can hold\n", cli::PadRight("", 16).c_str());
  for (const Row& r : kRows) {
    const TrellisListCount& n = report.lists[r.kind];
    std::printf("%s %4d  %8d\n", cli::PadRight(r.title, 16).c_str(), n.held, n.capacity);
  }
  return 0;
}

// How device write reads its JSON files: the book is checked once it is
// merged with the device's.
cli::JsonFileRead DeviceJson() {
  cli::JsonFileRead how{"device", cli::kDeviceLists};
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

// Each category as the JSON, its base and the device have it.
std::vector<cli::CategoryState> StatesOf(const cli::JsonBook& info, const std::map<std::string, std::string>& base,
                                         void* edited, void* current) {
  const auto editedPrints = cli::Fingerprints(edited);
  const auto currentPrints = cli::Fingerprints(current);
  std::vector<cli::CategoryState> states;
  for (const cli::Category& c : cli::DeviceCategories()) {
    cli::CategoryState state;
    state.name = c.name;
    for (const cli::Kind* k : c.kinds) {
      state.lists.push_back(k->key);
      if (info.lists.count(k->key) != 0) state.listed.insert(k->key);
    }
    if (const auto b = base.find(c.name); b != base.end()) state.base = b->second;
    state.edited = editedPrints.at(c.name);
    state.current = currentPrints.at(c.name);
    states.push_back(std::move(state));
  }
  return states;
}

int Write(DeviceSession& s, bool json, const std::string& file, const std::string& baseFile, bool force) {
  // The JSON is checked for itself before the device is asked anything.
  Book parsed = cli::NewBook(), edited = cli::NewBook(), base = cli::NewBook(), current = cli::NewBook(),
       merged = cli::NewBook(), result = cli::NewBook();
  if (!parsed || !edited || !base || !current || !merged || !result) return s.Fail("address book", ABIF_E_MEMORY);
  cli::JsonBook info;
  if (!cli::ReadJsonFile(DeviceJson(), file, parsed.get(), &info)) return 1;
  if (info.lists.empty()) {
    return cli::Fail("device", cli::Saying(cli::ShownInput(file) +
                                           " holds none of the device's lists (fax, fax_groups, email, email_groups, "
                                           "servers, subject, body); nothing was written"));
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
  // The server texts the JSON leaves out are those of the device's entry.
  if (!cli::TakeLeftOutTexts(parsed.get(), info, current.get(), edited.get())) {
    return s.Fail("address book", ABIF_E_LIMIT);
  }
  // A subject or body of null is none, which the device holds as an empty one.
  cli::NoneAsEmpty(edited.get(), info.lists);

  const cli::WritePlan plan = cli::PlanDeviceWrite(StatesOf(info, basePrints, edited.get(), current.get()), force);
  for (const cli::Category& c : cli::DeviceCategories()) {
    for (const cli::Kind* k : c.kinds) {
      const bool fromJson = plan.fromJson.count(k->key) != 0;
      if (!cli::CopyList(fromJson ? edited.get() : current.get(), merged.get(), k->key)) {
        return s.Fail("address book", ABIF_E_LIMIT);
      }
    }
  }
  cli::Reason error;
  if (!cli::CheckBook(merged.get(), cli::kDeviceLists, nullptr, plan.fromJson, &error)) {
    error.text = cli::Printable(error.text) + "; nothing was written";
    return cli::Fail("device", cli::Because(cli::ShownInput(file), std::move(error)));
  }
  const std::string readFrom = baseFile.empty() ? file : baseFile;
  if (plan.refused) {
    return cli::Fail("device",
                     cli::Saying("the device changed since " + cli::ShownInput(readFrom) + " was read, in " +
                                 Joined(plan.conflicts) +
                                 ", which the JSON changes as well; nothing was written. --force writes "
                                 "the JSON's " +
                                 Joined(plan.conflicts) + " all the same, undoing what changed on the device in them"));
  }
  for (const std::string& name : plan.conflicts) {
    cli::Warn("device", std::string("writing the JSON's ") + CategoryText(name) +
                            " over what changed on the device since " + cli::ShownInput(readFrom) +
                            " was read (--force)");
  }
  for (const std::string& name : plan.kept) {
    cli::Warn("device", std::string("kept the device's ") + CategoryText(name) + ": changed on the device since " +
                            cli::ShownInput(readFrom) + " was read, not in the JSON");
  }

  s.limitCause = [&s](void* book) { return cli::ExplainDeviceLimit(s, book); };
  bool nothingToWrite = false;
  if (int status =
          s.Update(current.get(), merged.get(), result.get(), "trellis device write " + file, &nothingToWrite)) {
    return status;
  }
  if (nothingToWrite) {
    // What the device changed since is newer than the JSON, not equal to it.
    const std::string what = "nothing to write: the device holds what " + cli::ShownInput(file) + " holds already" +
                             (plan.kept.empty() ? "" : ", but for what changed on the device since");
    if (json) {
      cli::Warn("device", what);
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
    const std::string which =
        s.lockGiven ? std::string("no ") + cli::LockName(s.lockOption) + " password is set" : "no lock password is set";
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
    if (cli::TwiceStandard({pos[1], args.Value("--base")})) {
      return cli::UsageError("device", "the JSON and --base cannot both be standard input");
    }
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
     Options(), RunDevice});

}  // namespace
