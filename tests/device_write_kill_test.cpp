// Writes to the device stopped at random moments: the trellis command,
// writing a JSON book or restoring a backup to the simulated device, is sent
// SIGINT, SIGTERM, SIGHUP or SIGKILL somewhere between its start and its
// end, somewhere in its write, or just after the device took the write's
// first packet. After every run the device holds exactly the old book or the
// new one; only SIGKILL, which no program can hold off, may leave it with
// part of the new one, and then the next command names the backup that puts
// the old book back, and that backup does so exactly.
//
// DEVICE_KILL_RUNS sets how many runs (a few dozen by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// When in a run the signal is sent.
enum class Moment {
  anyTime,      // from the start of the command to a little after its end
  inTheWrite,   // once the write is noted, up to the end of the command
  firstPacket,  // as soon as the device has taken the first packet
};

const char* MomentName(Moment m) {
  switch (m) {
    case Moment::anyTime: return "at any time";
    case Moment::inTheWrite: return "in the write";
    default: return "after the first packet";
  }
}

// What a command did as it ran, seen from outside: when the write was noted
// and when the device first changed.
struct Watched {
  Clock::duration noted = Clock::duration::max();
  Clock::duration changed = Clock::duration::max();
  Clock::duration ended = Clock::duration::max();
};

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

  bool WriteNoted() const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(m_folder.File("varno/backups"), ec)) {
      const std::string name = e.path().filename().string();
      if (name.size() > 8 && name.compare(name.size() - 8, 8, ".writing") == 0) return true;
    }
    return false;
  }
  // The device saves its state by putting a new file in place.
  ino_t StateFile() const {
    struct stat st {};
    return stat(m_state.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  // Watches `p` from `start` until `stop` says so or it ends.
  template <typename Stop>
  Watched Watch(peers::CProgram& p, Clock::time_point start, Stop stop) const {
    Watched w;
    const ino_t before = StateFile();
    while (!p.Ended()) {
      const auto now = Clock::now() - start;
      if (w.noted == Clock::duration::max() && WriteNoted()) w.noted = now;
      if (w.changed == Clock::duration::max() && StateFile() != before) w.changed = now;
      if (stop(w)) return w;
      if (now > std::chrono::seconds(60)) break;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    w.ended = Clock::now() - start;
    return w;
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

  // How long a whole command and its write take here, so that the kills
  // fall all over them.
  SetDevice(kBookA);
  auto whole = Clock::duration::zero(), write = Clock::duration::zero();
  for (const bool fromBackup : {false, true}) {
    for (const std::string to : {"b", "a"}) {
      const auto start = Clock::now();
      peers::CProgram p(Command(WriteTo(to, fromBackup)), m_folder.File("w.out"), m_folder.File("w.err"));
      const Watched w = Watch(p, start, [](const Watched&) { return false; });
      ASSERT_EQ(Status(p.Wait()), 0) << trellis::testing::ReadFile(m_folder.File("w.err"));
      ASSERT_NE(w.noted, Clock::duration::max()) << "the write was never seen noted";
      whole = std::max(whole, w.ended);
      write = std::max(write, w.ended - w.noted);
      ASSERT_EQ(Device(), to == "a" ? bookA : bookB);
    }
  }

  const char* runsSetting = std::getenv("DEVICE_KILL_RUNS");
  const int runs = std::max(4, runsSetting != nullptr ? std::atoi(runsSetting) : 36);
  const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGKILL};
  std::mt19937 random(20240501);
  std::uniform_real_distribution<double> jitter(0.0, 1.0);
  int halfWritten = 0, heldToTheEnd = 0, killedEarly = 0;
  std::string device = bookA;
  for (int run = 0; run < runs; ++run) {
    // Every signal in turn; each kind of write; each kind of moment.
    const int sig = signals[run % 4];
    const bool fromBackup = (run / 4) % 2 == 1;
    const Moment moment = static_cast<Moment>((run / 8) % 3);
    const std::string from = device, to = device == bookA ? "b" : "a";
    const std::string expected = to == "a" ? bookA : bookB;
    const auto delay =
        std::chrono::duration_cast<std::chrono::microseconds>(moment == Moment::anyTime ? whole * 1.2 * jitter(random)
                                                              : moment == Moment::inTheWrite ? write * jitter(random)
                                                                                             : Clock::duration::zero());
    SCOPED_TRACE(std::string("run ") + std::to_string(run) + ": " + SignalName(sig) + " " + MomentName(moment) +
                 " after " + std::to_string(delay.count()) + " us, " +
                 (fromBackup ? "restore --to-device" : "device write"));

    const auto start = Clock::now();
    peers::CProgram writer(Command(WriteTo(to, fromBackup)), m_folder.File("w.out"), m_folder.File("w.err"));
    ASSERT_TRUE(writer.Started());
    const Watched seen = Watch(writer, start, [&](const Watched& w) {
      return moment == Moment::anyTime || (moment == Moment::inTheWrite && w.noted != Clock::duration::max()) ||
             (moment == Moment::firstPacket && w.changed != Clock::duration::max());
    });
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
      if (moment == Moment::firstPacket && seen.ended == Clock::duration::max()) {
        EXPECT_EQ(now, expected) << "a signal in the middle of the write is held to its end: " << said;
      }
    } else if (moment == Moment::firstPacket && seen.ended == Clock::duration::max() && now == expected) {
      ADD_FAILURE() << "the whole write went out before the kill: the test did not kill it halfway";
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
  std::printf(
      "%d runs: %d half-written by SIGKILL and restored, %d signals held to the end of the write, %d kills "
      "before anything was sent\n",
      runs, halfWritten, heldToTheEnd, killedEarly);
  // The kills did fall where they matter.
  if (runs >= 24) {
    EXPECT_GT(halfWritten, 0);
    EXPECT_GT(heldToTheEnd, 0);
  }
}

// Two commands at once: the one that comes while another writes does not
// take that write for one that never finished, is refused the device while
// it is reserved, and leaves the other's write and note alone.
TEST_F(DeviceWriteKillTest, AWriteInProgressIsNoUnfinishedOne) {
  // A slow device: the write stays in progress while the others run.
  trellis::testing::WriteFile(m_state, std::string("write_delay_ms=60\n") + kBookA);
  const auto start = Clock::now();
  peers::CProgram writer(Command(WriteTo("b", false)), m_folder.File("w.out"), m_folder.File("w.err"));
  const Watched seen = Watch(writer, start, [](const Watched& w) { return w.noted != Clock::duration::max(); });
  ASSERT_EQ(seen.ended, Clock::duration::max()) << "the write ended before it was seen noted";

  const Outcome status = RunFull({"device", "status"});
  EXPECT_EQ(status.err.find("never finished"), std::string::npos) << status.err;
  const Outcome second = RunFull(WriteTo("a", true));
  EXPECT_EQ(Status(second.status), 1) << "a second write while the device is reserved";
  EXPECT_NE(second.err.find("in use by another program"), std::string::npos) << second.err;
  EXPECT_EQ(second.err.find("never finished"), std::string::npos) << second.err;
  EXPECT_FALSE(writer.Ended()) << "the test came too late to meet the write in progress";

  EXPECT_EQ(Status(writer.Wait()), 0) << trellis::testing::ReadFile(m_folder.File("w.err"));
  EXPECT_EQ(Device(), DeviceContent(kBookB));
  EXPECT_FALSE(WriteNoted()) << "the note outlived its write";
  const Outcome after = RunFull({"device", "status"});
  EXPECT_EQ(after.err.find("never finished"), std::string::npos) << after.err;
}

}  // namespace
