// A write to the device noted on the disk for as long as it runs. A write
// cannot be taken back halfway: when its program is killed or the computer
// stops, the device may hold part of the new book. The note, written and on
// the disk before the first packet goes out and removed when the write
// ends, lets the next program that looks say so and name the backup of the
// book the device held before.
//
// The note lies beside its backup (<backup>.writing) and is held by its
// writer through a lock that the system drops whenever the writer ends,
// however it ends: a note nobody holds is a write that never finished, a
// held one is a write in progress in another program.
#pragma once
#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a note says.
struct CNotedWrite {
  std::string notePath;
  std::string backupPath;  // the device's book before the write
  std::string begun;       // "yyyy-MM-dd HH:mm:ss UTC"
  std::string what;        // who wrote, in words ("trellis device write")
};

class CDeviceWriteNote {
 public:
  CDeviceWriteNote() = default;
  ~CDeviceWriteNote();  // the write has ended: End
  CDeviceWriteNote(const CDeviceWriteNote&) = delete;
  CDeviceWriteNote& operator=(const CDeviceWriteNote&) = delete;

  // Notes a write that begins at `when`, whose previous book is the backup
  // `backupPath`; once this returns 0 the note is on the disk. Else the
  // Windows error code, and there is no note.
  uint32_t Begin(const std::string& backupPath, const std::string& what, std::time_t when);
  // The write has ended, well or not: the note goes.
  void End();

 private:
  int m_fd = -1;
  std::string m_path;
};

// What the note at `notePath` says, given its text: anyone may have
// edited it, so whatever it holds gives a note (texts of one line each; the
// backup is the one beside the note, whatever the text names).
CNotedWrite ParseWriteNote(const std::string& notePath, std::string_view text);

// The notes of writes that never finished: their writers are gone.
std::vector<CNotedWrite> FindUnfinishedWrites();
// Drops the note of a write that never finished, once what it warned of
// is settled (the device was written since).
void SettleUnfinishedWrite(const CNotedWrite& write);
// The backups that notes name, of writes in progress or never finished:
// they are kept whatever their age.
std::set<std::string> BackupsOfNotedWrites();

}  // namespace platform
