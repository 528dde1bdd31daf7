// Writes to the device stopped at random moments: the trellis command,
// writing a JSON book or restoring a backup to the simulated device, is sent
// SIGINT, SIGTERM, SIGHUP or SIGKILL somewhere between its start and its
// end. After every run the device holds exactly the old book or the new one;
// only SIGKILL, which no program can hold off, may leave it with part of
// the new one, and then the next command names the backup that puts the old
// book back, and that backup does so exactly.
//
// DEVICE_KILL_RUNS sets how many runs (a few dozen by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "peer_process.h"
#include "sim_device_book.h"
#include "testing/test_folder.h"

namespace {

using peers::DeviceContent;
using Clock = std::chrono::steady_clock;

// The two books differ in every category, so a write sends the deletions
// and records of each, one packet after the other.
constexpr char kBookA[] =
    "fax=1|Lab|0123\n"
    "fax=2|Shop|0456\n"
    "fax=3|Desk|0789\n"
    "fax_group=1|All|1,2,3\n"
    "email=1|Ann|ann@example.org\n"
    "email=2|Bob|bob@example.org\n"
    "email_group=1|Team|1,2\n"
    "server=1|1|Scans|ftp.example.com|21|scans/in|user||\n"
    "subject=Scan\n"
    "body=Attached.\n";
constexpr char kBookB[] =
    "fax=2|Shop 2|0456-1\n"
    "fax=5|Lab B|555\n"
    "fax_group=2|Some|2,5\n"
    "email=3|Cy|cy@example.org\n"
    "email_group=2|Pair|3\n"
    "server=4|2|Archive|smb.example.net|445|share|other||\n"
    "subject=Scanned\n"
    "body=See attachment.\n";
// Each packet that changes the book takes this long to store, as a real
// device's memory does: a write spends most of its time halfway done.
constexpr char kDeviceSettings[] = "write_delay_ms=8\n";

const char* SignalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "SIGKILL";
  }
}

struct Outcome {
  int status = 0;  // wait status
  std::string out, err;
};

class DeviceWriteKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder.InstallDriver(SKOLDRIN_SIM_PATH);
    m_state = m_folder.DeviceState();
    // Each book as a backup and as JSON without fingerprints, so that
    // either is written whatever the device holds.
    for (const auto& [book, name] : {std::pair{kBookA, std::string("a")}, std::pair{kBookB, std::string("b")}}) {
      SetDevice(book);
      ASSERT_EQ(Status(Run({"backup", Pab(name)})), 0) << m_lastErr;
      const Outcome json = RunFull({"restore", Pab(name), "--json"});
      ASSERT_EQ(Status(json.status), 0) << json.err;
      trellis::testing::WriteFile(Json(name), json.out);
    }
  }

  void SetDevice(const std::string& book) const { trellis::testing::WriteFile(m_state, kDeviceSettings + book); }
  std::string Device() const { return DeviceContent(trellis::testing::ReadFile(m_state)); }
  std::string Pab(const std::string& name) const { return m_folder.File(name + ".pab"); }
  std::string Json(const std::string& name) const { return m_folder.File(name + ".json"); }

  static int Status(int wait) { return WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait); }

  std::vector<std::string> Command(std::vector<std::string> args) const {
    args.insert(args.begin(), TRELLIS_CLI_PATH);
    return args;
  }

  Outcome RunFull(const std::vector<std::string>& args) {
    peers::CProgram p(Command(args), m_folder.File("out"), m_folder.File("err"));
    Outcome o;
    o.status = p.Wait();
    o.out = trellis::testing::ReadFile(m_folder.File("out"));
    o.err = trellis::testing::ReadFile(m_folder.File("err"));
    m_lastErr = o.err;
    return o;
  }
  int Run(const std::vector<std::string>& args) { return RunFull(args).status; }

  // The write that takes the device to book `to`: a JSON book or a backup.
  std::vector<std::string> WriteTo(const std::string& to, bool fromBackup) const {
    return fromBackup ? std::vector<std::string>{"restore", Pab(to), "--to-device"}
                      : std::vector<std::string>{"device", "write", Json(to)};
  }

  // The backup a notice of a write that never finished names.
  static std::string NamedBackup(const std::string& notice) {
    const std::string start = "'trellis restore ", end = " --to-device'";
    const size_t at = notice.find(start);
    if (at == std::string::npos) return {};
    const size_t stop = notice.find(end, at);
    return stop == std::string::npos ? std::string() : notice.substr(at + start.size(), stop - at - start.size());
  }

  trellis::testing::CTestFolder m_folder;
  std::string m_state;
  std::string m_lastErr;
};

TEST_F(DeviceWriteKillTest, TheDeviceHoldsTheOldOrTheNewBookOrTheNextCommandNamesTheBackup) {
  const std::string bookA = DeviceContent(kBookA), bookB = DeviceContent(kBookB);
  ASSERT_NE(bookA, bookB);

  // How long a whole write takes here, so that the kills fall all over it.
  SetDevice(kBookA);
  auto whole = Clock::duration::zero();
  for (const bool fromBackup : {false, true}) {
    for (const std::string to : {"b", "a"}) {
      const auto start = Clock::now();
      ASSERT_EQ(Status(Run(WriteTo(to, fromBackup))), 0) << m_lastErr;
      whole = std::max(whole, Clock::now() - start);
      ASSERT_EQ(Device(), to == "a" ? bookA : bookB);
    }
  }

  const char* runsSetting = std::getenv("DEVICE_KILL_RUNS");
  const int runs = std::max(4, runsSetting != nullptr ? std::atoi(runsSetting) : 32);
  const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGKILL};
  std::mt19937 random(20240501);
  std::uniform_real_distribution<double> jitter(0.0, 1.0);
  int halfWritten = 0, heldToTheEnd = 0, killedEarly = 0;
  std::string device = bookA;
  for (int run = 0; run < runs; ++run) {
    const int sig = signals[run % 4];
    const bool fromBackup = (run / 4) % 2 == 1;
    const std::string from = device, to = device == bookA ? "b" : "a";
    const std::string expected = to == "a" ? bookA : bookB;
    // The runs of each signal spread their kills evenly over the time of a
    // write and a little beyond, each at a random place in its stretch.
    const int perSignal = (runs + 3) / 4;
    const double stretch = (run / 4 + jitter(random)) / perSignal;
    const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(whole * 1.2 * stretch);
    SCOPED_TRACE(std::string("run ") + std::to_string(run) + ": " + SignalName(sig) + " after " +
                 std::to_string(delay.count()) + " us of " + (fromBackup ? "restore --to-device" : "device write"));

    peers::CProgram writer(Command(WriteTo(to, fromBackup)), m_folder.File("w.out"), m_folder.File("w.err"));
    ASSERT_TRUE(writer.Started());
    std::this_thread::sleep_for(delay);
    writer.Signal(sig);
    const int wait = writer.Wait();
    const std::string said = trellis::testing::ReadFile(m_folder.File("w.err"));
    const std::string now = Device();
    // The next command that talks to the device looks for writes that never finished.
    const Outcome next = RunFull({"device", "status"});
    ASSERT_EQ(Status(next.status), 0) << next.err;
    const bool notice = next.err.find("never finished; the device may hold part of it") != std::string::npos;

    if (sig != SIGKILL) {
      // Held until the write ended: never half a book, never a notice.
      EXPECT_TRUE(now == from || now == expected) << "half-written device:\n" << now << "stderr: " << said;
      EXPECT_FALSE(notice) << next.err;
      EXPECT_TRUE(WIFEXITED(wait) ? WEXITSTATUS(wait) == 0 : WTERMSIG(wait) == sig) << "wait status " << wait;
      if (said.find("the write was finished first") != std::string::npos) {
        ++heldToTheEnd;
        EXPECT_EQ(now, expected);
        EXPECT_TRUE(WIFSIGNALED(wait) && WTERMSIG(wait) == sig) << "ends by the signal once the write is done";
      }
    } else if (now != from && now != expected) {
      ++halfWritten;
      EXPECT_TRUE(notice) << "a half-written device and no word of it: " << next.err;
    } else if (now == from && !notice) {
      ++killedEarly;
    }
    if (notice) {
      // The backup it names puts the old book back, exactly.
      const std::string backup = NamedBackup(next.err);
      ASSERT_FALSE(backup.empty()) << next.err;
      struct stat st {};
      ASSERT_EQ(stat(backup.c_str(), &st), 0) << backup;
      EXPECT_EQ(st.st_mode & 07777, 0600u);
      const Outcome restored = RunFull({"restore", backup, "--to-device"});
      ASSERT_EQ(Status(restored.status), 0) << restored.err;
      EXPECT_EQ(Device(), from) << "the backup named does not hold the book from before the write";
      const Outcome after = RunFull({"device", "status"});
      EXPECT_EQ(after.err.find("never finished"), std::string::npos) << "still told after the restore: " << after.err;
    }
    device = Device();
    ASSERT_TRUE(device == bookA || device == bookB) << device;
  }
  std::printf("%d runs: %d half-written by SIGKILL and restored, %d signals held to the end of the write, %d kills "
              "before anything was sent\n", runs, halfWritten, heldToTheEnd, killedEarly);
  // The kills did fall where they matter.
  if (runs >= 16) {
    EXPECT_GT(halfWritten, 0);
    EXPECT_GT(heldToTheEnd, 0);
  }
}

}  // namespace
