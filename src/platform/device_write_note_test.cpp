/*
 * Checks the note that marks a device write: it is there while the writer runs, stays behind when
 * the writer dies, and goes when the write ends or is settled. SetUp claims a real backup name,
 * and the tests work on the note beside it. Where another writer is needed, NotingProcess forks
 * one; one pipe tells the test that the note exists, the other tells the child when to leave.
 */
#include "platform/device_write_note.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/device_backups.h"
#include "testing/test_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::time_t kNotedAt = 1700000000;  // 2023-11-14 22:13:20 UTC

class DeviceWriteNoteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ClaimDeviceBackupName(kNotedAt, &m_backup), 0u); }
  std::string NotePath() const { return m_backup + ".writing"; }

  // A second process that notes a write and then does what `then` says:
  // 'k' dies as a killed writer does (no clean-up runs), 'h' holds the note
  // until the test closes `release`.
  pid_t NotingProcess(char then, int* release) {
    // `ready` carries one byte once the note is in place. `hold` carries none: its end of file is
    // the signal.
    int ready[2], hold[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(hold), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      // Were this copy of the write end left open, the child's own read of `hold` would never meet
      // end of file.
      close(hold[1]);
      auto* note = new CDeviceWriteNote;  // never destroyed: the writer is killed
      if (note->Begin(m_backup, "trellis device write", kNotedAt) != 0) _exit(2);
      if (write(ready[1], "r", 1) != 1) _exit(3);
      if (then == 'h') {
        char c;
        while (read(hold[0], &c, 1) > 0) {
        }
      }
      // _exit runs no destructors, so End never removes the note, while the system still drops the
      // lock with the process.
      _exit(0);
    }
    // Without this, a child that fails before writing its byte would leave the read below waiting
    // forever.
    close(ready[1]);
    close(hold[0]);
    char c;
    EXPECT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    *release = hold[1];
    return child;
  }

  trellis::testing::CTestFolder m_folder;
  std::string m_backup;
};

TEST_F(DeviceWriteNoteTest, AWriteThatEndsLeavesNoNote) {
  {
    // The inner scope ends the write through the destructor alone.
    CDeviceWriteNote note;
    ASSERT_EQ(note.Begin(m_backup, "trellis device write", kNotedAt), 0u);
    EXPECT_EQ(trellis::testing::ReadFile(NotePath()), "backup=" + m_backup +
                                                          "\nbegun=2023-11-14 22:13:20 UTC\nwhat=trellis device "
                                                          "write\npid=" +
                                                          std::to_string(getpid()) + "\n");
    struct stat st {};
    ASSERT_EQ(stat(NotePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // The probe opens the note anew, so its lock request meets the writer's even within one
    // process.
    EXPECT_TRUE(FindUnfinishedWrites().empty()) << "our own write is in progress, not unfinished";
    EXPECT_EQ(BackupsOfNotedWrites(), std::set<std::string>{m_backup});
  }
  EXPECT_FALSE(fs::exists(NotePath()));
  EXPECT_TRUE(FindUnfinishedWrites().empty());
  EXPECT_TRUE(BackupsOfNotedWrites().empty());
  // Counts the folder's entries; a temporary note left by Begin would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(m_backup).parent_path()), fs::directory_iterator()), 1)
      << "only the backup is left";
}

TEST_F(DeviceWriteNoteTest, AKilledWritersNoteIsFoundUntilSettled) {
  int release = -1;
  const pid_t child = NotingProcess('k', &release);
  int status = 0;
  // The byte on `ready` comes before the child's exit, so only after this wait is its lock surely
  // gone.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(release);
  const auto found = FindUnfinishedWrites();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].backupPath, m_backup);
  EXPECT_EQ(found[0].notePath, NotePath());
  EXPECT_EQ(found[0].begun, "2023-11-14 22:13:20 UTC");
  EXPECT_EQ(found[0].what, "trellis device write");
  EXPECT_EQ(FindUnfinishedWrites().size(), 1u) << "found again until settled";
  EXPECT_EQ(BackupsOfNotedWrites(), std::set<std::string>{m_backup});
  SettleUnfinishedWrite(found[0]);
  EXPECT_TRUE(FindUnfinishedWrites().empty());
  EXPECT_TRUE(fs::exists(m_backup)) << "the backup stays";
}

TEST_F(DeviceWriteNoteTest, AWriteInProgressElsewhereIsNoUnfinishedOne) {
  int release = -1;
  const pid_t child = NotingProcess('h', &release);
  EXPECT_TRUE(FindUnfinishedWrites().empty());
  EXPECT_EQ(BackupsOfNotedWrites(), std::set<std::string>{m_backup}) << "its backup is spared meanwhile";
  // The last two texts stay empty because settling looks at notePath alone.
  CNotedWrite theirs{NotePath(), m_backup, "", ""};
  SettleUnfinishedWrite(theirs);
  EXPECT_TRUE(fs::exists(NotePath())) << "a held note is never settled";
  // Must come before the wait: the child leaves only once this end is closed.
  close(release);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(FindUnfinishedWrites().size(), 1u) << "its writer ended without ending the write";
}

// A writer killed while it made its note had sent nothing yet: the piece it
// left is removed, and nothing is reported.
TEST_F(DeviceWriteNoteTest, APieceOfANoteIsNoUnfinishedWrite) {
  // Six characters follow ".writing.", as mkostemp fills them in; with any other count the file
  // would not pass for a note in the making.
  const std::string piece =
      fs::path(m_backup).parent_path() / ("." + fs::path(NotePath()).filename().string() + ".a1B2c3");
  trellis::testing::WriteFile(piece, "backup=");
  EXPECT_TRUE(FindUnfinishedWrites().empty());
  EXPECT_FALSE(fs::exists(piece));
  EXPECT_TRUE(fs::exists(m_backup));
}

TEST_F(DeviceWriteNoteTest, BeginReportsAFolderItCannotWrite) {
  CDeviceWriteNote note;
  EXPECT_NE(note.Begin(m_folder.File("no/such/folder/device.pab"), "trellis device write", kNotedAt), 0u);
}

}  // namespace
}  // namespace platform
