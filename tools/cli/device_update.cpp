// A write to the device as the command makes it. The device takes a book
// list by list, and a write stopped between two packets leaves it with some
// lists new and others old. So before the first packet the book the device
// holds is backed up and the write is noted on the disk; Ctrl-C, SIGTERM and
// SIGHUP wait until the write has ended; and a write that still never
// finished (SIGKILL, a power cut) is told of by the next command, with the
// backup that puts the old book back.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "book_text.h"
#include "device_session.h"
#include "file_errors.h"
#include "file_io.h"
#include "messages.h"
#include "platform/clock.h"
#include "platform/device_backups.h"
#include "platform/device_write_note.h"
#include "platform/interrupt_cleanup.h"
#include "terminal_text.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

const char* SignalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

// A path as the user can paste it into a shell.
std::string ShellWord(const std::string& path) {
  const bool plain = !path.empty() && path.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_./-+:@%,=") == std::string::npos;
  if (plain) return Printable(path);
  std::string quoted = "'";
  for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return Printable(quoted + "'");
}

std::string RestoreHint(const std::string& backup) {
  return "the book it held before is in " + Printable(backup) + ": 'trellis restore " + ShellWord(backup) +
         " --to-device' puts it back";
}

std::string CategoryWords(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& n = names[i];
    const char* words = n == "email"     ? "e-mail entries and groups"
                        : n == "fax"     ? "fax entries and groups"
                        : n == "servers" ? "server addresses"
                        : n == "subject" ? "the e-mail subject"
                                         : "the e-mail body";
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(words);
  }
  return text;
}

// Backs `current` up under a new name of the backups folder; the name, or
// empty after a message.
std::string BackUp(const DeviceSession& s, void* current) {
  std::string backup;
  uint32_t rc = platform::ClaimDeviceBackupName(platform::WallClock(), &backup);
  if (rc == 0) {
    rc = Abif_PabBackup(ToUtf16(backup).c_str(), current, 0);
    if (rc != 0) {
      std::error_code ignored;
      std::filesystem::remove(backup, ignored);  // the empty file that claimed the name
    }
  }
  if (rc != 0 && rc < 0x20000000u) {
    // The file system's answer: the folder or the disk.
    const std::string where = backup.empty() ? platform::DeviceBackupFolder() : backup;
    Reason reason = DescribeResult(rc);
    reason.text += "; nothing was written";
    Fail(s.command, Because("backing the device's book up to " +
                                Printable(where.empty() ? "the backups folder (no home folder is known)" : where) +
                                " before writing",
                            std::move(reason)));
    return {};
  }
  if (rc != 0) {
    // The book itself: a backup file cannot hold what the device holds.
    Fail(s.command, Because(std::string(), Reason{"the device's book cannot be backed up (" + DescribeResult(rc).text +
                                                      "), and without a backup a write that went wrong could not be "
                                                      "undone; nothing was written",
                                                  rc}));
    return {};
  }
  // The backups of writes that are noted stay, whatever their age, and so
  // does this one should the clock have been set back.
  std::set<std::string> spare = platform::BackupsOfNotedWrites();
  spare.insert(backup);
  platform::PruneDeviceBackups(spare);
  return backup;
}

}  // namespace

void DeviceSession::ReportUnfinishedWrites() {
  unfinished = platform::FindUnfinishedWrites();
  for (const platform::CNotedWrite& w : unfinished) {
    Warn(command, "a write to the device begun " + (w.begun.empty() ? std::string("at an unknown time") : w.begun) +
                      " (" + Printable(w.what.empty() ? "an unknown program" : w.what) +
                      ") never finished; the device may hold part of it");
    Warn(command, RestoreHint(w.backupPath) + " (this notice stays until a write to the device finishes)");
  }
}

int DeviceSession::Update(void* current, void* book, void* result, const std::string& what, bool* nothingToWrite) {
  *nothingToWrite = false;
  auto settle = [this] {
    for (const platform::CNotedWrite& w : unfinished) platform::SettleUnfinishedWrite(w);
    unfinished.clear();
  };
  if (DifferingCategories(current, book).empty()) {
    // The device holds what was asked for already.
    *nothingToWrite = true;
    settle();
    return 0;
  }

  // From the backup to the end of the write, interruptions wait: a write
  // stopped halfway would leave the device half old, half new.
  platform::CHeldInterruptions held;
  const std::string backup = BackUp(*this, current);
  if (backup.empty()) return 1;
  platform::CDeviceWriteNote note;
  if (const uint32_t rc = note.Begin(backup, what, platform::WallClock())) {
    Reason reason = DescribeResult(rc);
    reason.text += "; nothing was written";
    return cli::Fail(command,
                     Because("noting the write in " + Printable(platform::DeviceBackupFolder()), std::move(reason)));
  }
  const uint32_t rc =
      AbifDevice_UpdateData(name, current, book, result, Options() | ABIF_DEV_REFUSE_OVERWRITE, password.c_str());
  // The note goes when this function returns: after a failure only once it
  // has been said how far the write came.

  int status = 0;
  if (rc == 0) {
    settle();
  } else if (rc == ABIF_E_CANCELED) {
    status =
        cli::Fail(command, Because(std::string(), Reason{"the device changed while it was being written; nothing was "
                                                         "written (run the command again)",
                                                         std::nullopt}));
  } else if (const std::string cause = rc == ABIF_E_LIMIT && limitCause ? limitCause(book) : std::string();
             !cause.empty()) {
    // The library measures the book against the device's capacities before
    // the first packet, so a book that does not fit leaves the device as it was.
    Reason reason = Reworded(rc, cause);
    reason.text += "; nothing was written";
    status = cli::Fail(command, Because("writing the device", std::move(reason)));
  } else if (rc == ABIF_E_PORT_BUSY || rc == ABIF_E_DEVICE_BUSY) {
    // Once the first packet is out a busy device is waited for, so these
    // come only before it.
    status = cli::Fail(command, Because("writing the device", DescribeDeviceResult(rc)).AddNote("nothing was written"));
  } else {
    Failure failure = Because("writing the device", DescribeDeviceResult(rc));
    // What the device holds now tells how far the write came.
    Book after = NewBook();
    const bool read = after && AbifDevice_ReadData(name, after.get(), Options(), password.c_str()) == 0;
    const std::vector<std::string> written =
        read ? DifferingCategories(current, after.get()) : std::vector<std::string>{};
    if (read && written.empty()) {
      failure.AddNote("nothing was written; the device holds its book as before");
    } else if (read && DifferingCategories(book, after.get()).empty()) {
      failure.AddNote("the device holds the new book all the same");
    } else {
      failure.AddNote("the device " +
                      (read ? "holds part of the new book (" + CategoryWords(written) + " changed)"
                            : std::string("may hold part of the new book")) +
                      "; " + RestoreHint(backup));
    }
    status = cli::Fail(command, std::move(failure));
  }
  if (const int sig = held.Pending()) {
    // The program ends by the signal as soon as the hold ends: say what
    // became of the write, in the form the run's messages take.
    if (rc == 0) {
      Warn(command, std::string(SignalName(sig)) +
                        " came while the device was being written; the write was "
                        "finished first");
    }
    std::fflush(stdout);
    FinishMessages(128 + sig);
  }
  return status;
}

}  // namespace cli
