// The trellis command killed at random moments while it writes files:
// `file write`, `file add`, `export`, `backup` and `restore --export-fax`,
// each onto a file that is there and, for some, onto one that is not yet,
// sent SIGINT, SIGTERM, SIGHUP or SIGQUIT at any moment of its run, or the
// moment its temporary file appears beside the target. Afterwards no
// temporary file is left (neither the library's beside the target nor the
// command's own, nor a private folder), and the target holds exactly its
// old content or the new one; where there was none, none or the new one.
// SIGKILL leaves the temporary file to the next writer of the target.
//
// CLI_KILL_RUNS sets how many runs of each command (a dozen or two by
// default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "peer_process.h"
#include "testing/test_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The books are large, so that a write spends a while with its temporary
// file beside the target: 450 to 500 PC-fax entries, the device's full fax and
// e-mail lists.
std::string PcFaxJson(const std::string& tag, int entries) {
  std::string json = "{\"pcfax\": [";
  for (int i = 1; i <= entries; ++i) {
    json += std::string(i > 1 ? "," : "") + "{\"number\": " + std::to_string(i) + ", \"name\": \"" + tag + " " +
            std::to_string(i) + "\", \"phone\": \"0301" + std::to_string(i) +
            "\", \"company\": \"Varno Office Supplies\", \"note\": \"weekdays from nine to five, ask for " + tag +
            "\", \"registered\": 1765785600}";
  }
  return json + "], \"pcfax_groups\": []}";
}

std::string DeviceJson(const std::string& tag, int fax, int email) {
  std::string json = "{\"fax\": [";
  for (int i = 1; i <= fax; ++i) {
    json += std::string(i > 1 ? "," : "") + "{\"number\": " + std::to_string(i) + ", \"name\": \"" + tag + " fax " +
            std::to_string(i) + "\", \"phone\": \"089" + std::to_string(1000 + i) + "\"}";
  }
  json += "], \"fax_groups\": [], \"email\": [";
  for (int i = 1; i <= email; ++i) {
    json += std::string(i > 1 ? "," : "") + "{\"number\": " + std::to_string(i) + ", \"name\": \"" + tag + " mail " +
            std::to_string(i) + "\", \"address\": \"m" + std::to_string(i) + "@example.org\"}";
  }
  return json + "], \"email_groups\": [], \"servers\": [], \"subject\": \"Scan\", \"body\": \"Attached.\"}";
}

// One command that writes one file, `target` in the folder of the run.
struct Writer {
  std::string name;
  std::string target;                      // the file's name
  std::vector<std::string> args;           // "@" stands for the target's path
  std::optional<std::vector<std::string>>  // the command that makes the old content, or none: no file
      makeOld;
};

const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

const char* SignalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "SIGQUIT";
  }
}

class CliFileKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SIGQUIT would leave a core file for every run.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The command's private folders go here, so the test sees them.
    fs::create_directory(m_folder.File("tmp"));
    m_folder.Env().Set("TMPDIR", m_folder.File("tmp"));
    fs::create_directory(m_folder.File("in"));
    m_folder.Write("in/a.json", PcFaxJson("Alpha", 450));
    m_folder.Write("in/b.json", PcFaxJson("Bravo", 500));
    m_folder.Write("in/add.json", PcFaxJson("Charlie", 40));
    m_folder.Write("in/dev-a.json", DeviceJson("Alpha", 200, 100));
    m_folder.Write("in/dev-b.json", DeviceJson("Bravo", 200, 100));
    ASSERT_EQ(RunStatus({"backup", In("b.pab"), "--from-json", In("dev-b.json")}), 0);

    m_writers = {
        {"file write",
         "book.gad",
         {"file", "write", "@", "--from-json", In("b.json")},
         std::vector<std::string>{"file", "write", "@", "--from-json", In("a.json")}},
        {"file write to a new file", "book.gad", {"file", "write", "@", "--from-json", In("b.json")}, std::nullopt},
        {"file add",
         "book.gad",
         {"file", "add", "@", "--from-json", In("add.json")},
         std::vector<std::string>{"file", "write", "@", "--from-json", In("a.json")}},
        {"export",
         "fax.csv",
         {"export", "@", "--kind", "fax", "--from-json", In("dev-b.json")},
         std::vector<std::string>{"export", "@", "--kind", "fax", "--from-json", In("dev-a.json")}},
        {"export to a new file",
         "fax.csv",
         {"export", "@", "--kind", "email", "--from-json", In("dev-b.json")},
         std::nullopt},
        {"backup",
         "device.pab",
         {"backup", "@", "--from-json", In("dev-b.json")},
         std::vector<std::string>{"backup", "@", "--from-json", In("dev-a.json")}},
        {"restore --export-fax",
         "fax.csv",
         {"restore", In("b.pab"), "--export-fax", "@"},
         std::vector<std::string>{"export", "@", "--kind", "fax", "--from-json", In("dev-a.json")}},
    };
  }

  std::string In(const std::string& name) const { return m_folder.File("in/" + name); }

  static std::vector<std::string> Command(const std::vector<std::string>& args, const std::string& target) {
    std::vector<std::string> command{TRELLIS_CLI_PATH};
    for (const std::string& a : args) command.push_back(a == "@" ? target : a);
    return command;
  }

  int RunStatus(const std::vector<std::string>& args, const std::string& target = {}) {
    peers::CProgram p(Command(args, target), m_folder.File("out.txt"), m_folder.File("err.txt"));
    const int status = p.Wait();
    m_lastErr = trellis::testing::ReadFile(m_folder.File("err.txt"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // A folder of its own for a run of `w`, holding the old target (or none);
  // its path.
  std::string Prepare(const Writer& w, const std::string& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const std::string target = folder + "/" + w.target;
    if (w.makeOld) {
      EXPECT_EQ(RunStatus(*w.makeOld, target), 0) << m_lastErr;
    }
    return target;
  }

  // Everything in `folder` but the target, and everything in the temporary
  // folder: what a run must not leave.
  std::vector<std::string> Leftovers(const std::string& folder, const std::string& target) const {
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.path().filename() != target) left.push_back(e.path().string());
    }
    for (const auto& e : fs::directory_iterator(m_folder.File("tmp"))) left.push_back(e.path().string());
    return left;
  }

  // Often enough to meet a temporary file that stands for a millisecond,
  // without taking a processor from the tests that run beside.
  static void LookAgainSoon() { std::this_thread::sleep_for(std::chrono::microseconds(50)); }

  static bool TemporaryFileIn(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
      if (e.path().filename().string().front() == '.') return true;
    }
    return false;
  }

  trellis::testing::CTestFolder m_folder;
  std::vector<Writer> m_writers;
  std::string m_lastErr;
};

TEST_F(CliFileKillTest, NoTemporaryFileIsLeftAndEachTargetIsOldOrNew) {
  const char* runsSetting = std::getenv("CLI_KILL_RUNS");
  const int runs = std::max(4, runsSetting != nullptr ? std::atoi(runsSetting) : 16);
  std::mt19937 random(20260105);
  std::uniform_real_distribution<double> jitter(0.0, 1.0);
  int inTheReplacement = 0, endedBySignal = 0, keptOld = 0, gotNew = 0;

  for (const Writer& w : m_writers) {
    SCOPED_TRACE(w.name);
    // The old content and the new, and how long the whole command takes.
    const std::string reference = m_folder.File("reference");
    const std::string refTarget = Prepare(w, reference);
    const std::optional<std::string> oldBytes =
        w.makeOld ? std::optional<std::string>(trellis::testing::ReadFile(refTarget)) : std::nullopt;
    const auto start = Clock::now();
    ASSERT_EQ(RunStatus(w.args, refTarget), 0) << m_lastErr;
    const auto whole = Clock::now() - start;
    const std::string newBytes = trellis::testing::ReadFile(refTarget);
    ASSERT_NE(std::optional<std::string>(newBytes), oldBytes) << "the command changes nothing";

    for (int run = 0; run < runs; ++run) {
      const int sig = kSignals[run % 4];
      // Half the runs are stopped at any moment, half the moment the
      // temporary file appears, when the file is being replaced.
      const bool atTheTemporary = (run / 4) % 2 == 1;
      const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(
          atTheTemporary ? Clock::duration::zero() : whole * 1.2 * jitter(random));
      SCOPED_TRACE(
          std::string("run ") + std::to_string(run) + ": " + SignalName(sig) +
          (atTheTemporary ? " when the temporary file appears" : " after " + std::to_string(delay.count()) + " us"));
      const std::string folder = m_folder.File("run");
      const std::string target = Prepare(w, folder);

      peers::CProgram writer(Command(w.args, target), m_folder.File("w.out"), m_folder.File("w.err"));
      ASSERT_TRUE(writer.Started());
      if (atTheTemporary) {
        const auto giveUp = Clock::now() + std::chrono::seconds(30);
        while (!writer.Ended() && !TemporaryFileIn(folder) && Clock::now() < giveUp) LookAgainSoon();
        if (!writer.Ended()) ++inTheReplacement;
      } else {
        std::this_thread::sleep_for(delay);
      }
      writer.Signal(sig);
      const int status = writer.Wait();
      const std::string said = trellis::testing::ReadFile(m_folder.File("w.err"));

      EXPECT_TRUE((WIFEXITED(status) && WEXITSTATUS(status) == 0) || (WIFSIGNALED(status) && WTERMSIG(status) == sig))
          << "wait status " << status << ": " << said;
      if (WIFSIGNALED(status)) ++endedBySignal;
      EXPECT_EQ(Leftovers(folder, w.target), std::vector<std::string>{}) << said;
      const bool exists = fs::exists(target);
      const std::optional<std::string> now =
          exists ? std::optional<std::string>(trellis::testing::ReadFile(target)) : std::nullopt;
      EXPECT_TRUE(now == oldBytes || now == newBytes)
          << "the target is neither old nor new: " << (exists ? std::to_string(now->size()) + " bytes" : "none") << "; "
          << said;
      if (now == newBytes) ++gotNew;
      if (now == oldBytes) ++keptOld;
    }
  }
  std::printf(
      "%d runs: %d ended by the signal, %d stopped while a temporary file stood beside the target; %d targets "
      "kept, %d new\n",
      runs * static_cast<int>(m_writers.size()), endedBySignal, inTheReplacement, keptOld, gotNew);
  // The kills did fall where they matter.
  EXPECT_GT(inTheReplacement, 0);
  EXPECT_GT(endedBySignal, 0);
}

// SIGKILL, which no program can catch, leaves the temporary file of a
// write it stops; the next write of that file removes it. (restore makes its
// CSV files under names of its own run, which a later run does not know:
// what SIGKILL leaves of those stays.)
TEST_F(CliFileKillTest, AfterSigkillTheNextWriterRemovesTheTemporaryFile) {
  int leftBehind = 0;
  for (const Writer& w : m_writers) {
    if (!w.makeOld || w.args.front() == "restore") continue;
    SCOPED_TRACE(w.name);
    const std::string folder = m_folder.File("run");
    const std::string target = Prepare(w, folder);
    for (int attempt = 0; attempt < 20 && !TemporaryFileIn(folder); ++attempt) {
      peers::CProgram writer(Command(w.args, target), m_folder.File("w.out"), m_folder.File("w.err"));
      while (!writer.Ended() && !TemporaryFileIn(folder)) LookAgainSoon();
      writer.Signal(SIGKILL);
      writer.Wait();
    }
    if (!TemporaryFileIn(folder)) continue;  // every kill came too late
    ++leftBehind;
    ASSERT_EQ(RunStatus(w.args, target), 0) << m_lastErr;
    EXPECT_EQ(Leftovers(folder, w.target), std::vector<std::string>{});
  }
  EXPECT_GT(leftBehind, 0) << "no SIGKILL met a temporary file";
}

}  // namespace
