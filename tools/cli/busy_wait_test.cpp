// Waiting for a file or device another program holds: asked again with
// growing pauses until it is free or the wait has run out, the last call on
// the deadline; anything but busy ends the wait at once; the failure after
// a wait says how long it was; a call that makes files runs with every
// ending signal but SIGKILL held, and a signal a hold keeps ends the wait;
// --wait SECONDS parsed with its faults.
#include "busy_wait.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "messages.h"
#include "platform/clock.h"
#include "platform/interrupt_cleanup.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

using std::chrono::milliseconds;

// The clock of the wait moves only when it sleeps, and each call takes
// `callTakes`: a test of a wait runs at once and sees every pause.
class BusyWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::CClockOverride clock;
    clock.steadyNow = [this] { return m_now; };
    clock.sleepFor = [this](milliseconds d) {
      m_pauses.push_back(d);
      m_now += d;
    };
    platform::SetClockOverride(std::move(clock));
  }
  void TearDown() override {
    platform::SetClockOverride({});
    SetBusyWait(kDefaultBusyWait);
  }

  // Answers `answers` one by one, then 0.
  std::function<uint32_t()> Answering(std::deque<uint32_t> answers, milliseconds callTakes = milliseconds(0)) {
    return [this, answers, callTakes]() mutable {
      ++m_calls;
      m_now += callTakes;
      if (answers.empty()) return uint32_t{0};
      const uint32_t rc = answers.front();
      answers.pop_front();
      return rc;
    };
  }

  std::chrono::steady_clock::time_point m_now{};
  std::vector<milliseconds> m_pauses;
  int m_calls = 0;
};

TEST_F(BusyWaitTest, AsksAgainWhileBusyAndStopsAtTheFirstOtherAnswer) {
  const struct {
    std::deque<uint32_t> answers;
    uint32_t result;
    int calls;
  } cases[] = {
      {{}, 0, 1},
      {{2}, 2, 1},                                      // file not found: no waiting
      {{ABIF_E_DUPLICATE}, ABIF_E_DUPLICATE, 1},        // a refusal is no busy file
      {{32, 33, 32}, 0, 4},                             // held, locked, held, then free
      {{ABIF_E_DEVICE_BUSY, ABIF_E_PORT_BUSY}, 0, 3},   // the device busy, then in use
      {{0x22000083u, 0x80070020u, 0x80210006u}, 0, 4},  // the device's and the driver's busy answers
      {{32, ABIF_E_REPLY}, ABIF_E_REPLY, 2},            // a bad reply after a busy one ends the wait
  };
  for (const auto& c : cases) {
    m_calls = 0;
    m_pauses.clear();
    EXPECT_EQ(WaitWhileBusy("f", Signals::stop, Answering(c.answers)), c.result);
    EXPECT_EQ(m_calls, c.calls);
    EXPECT_EQ(m_pauses.size(), static_cast<size_t>(c.calls - 1));
    EXPECT_EQ(WaitedNote(c.result), std::nullopt) << "no wait ran out";
  }
}

TEST_F(BusyWaitTest, GivesUpAtTheDeadlineWithTheLastCallOnIt) {
  for (const milliseconds limit : {milliseconds(1000), milliseconds(5000), milliseconds(250)}) {
    SetBusyWait(limit);
    m_calls = 0;
    m_pauses.clear();
    const auto start = m_now;
    EXPECT_EQ(WaitWhileBusy("f", Signals::stop, Answering(std::deque<uint32_t>(1000, 32), milliseconds(3))), 32u);
    // The whole wait was used, and not much more: the last call came on
    // the deadline, and only the time that call took lies beyond it.
    EXPECT_GE(m_now - start, limit);
    EXPECT_LE(m_now - start, limit + milliseconds(3));
    // Short pauses first, never longer than a quarter second (with spread).
    ASSERT_GE(m_pauses.size(), 4u);
    EXPECT_LE(m_pauses.front(), milliseconds(15));
    for (const milliseconds p : m_pauses) {
      EXPECT_GE(p, milliseconds(1));
      EXPECT_LE(p, milliseconds(375));
    }
    EXPECT_EQ(WaitedNote(32), "waited " +
                                  std::string(limit == milliseconds(1000)   ? "1 second"
                                              : limit == milliseconds(5000) ? "5 seconds"
                                                                            : "0.25 seconds") +
                                  " for it; --wait SECONDS waits longer");
    EXPECT_EQ(WaitedNote(33), std::nullopt) << "the note belongs to the result that was waited for";
  }
  // Without a wait the first answer stands, and there is nothing to tell.
  SetBusyWait(milliseconds(0));
  m_calls = 0;
  EXPECT_EQ(WaitWhileBusy("f", Signals::stop, Answering({32})), 32u);
  EXPECT_EQ(m_calls, 1);
  EXPECT_EQ(WaitedNote(32), std::nullopt);
}

// The note reaches the failure as it is reported: as a line, and with
// --json as one of the details.
TEST_F(BusyWaitTest, TheFailureAfterTheWaitSaysHowLongItWaited) {
  SetBusyWait(milliseconds(2000));
  const uint32_t rc = WaitWhileBusy("b.gad", Signals::stop, Answering(std::deque<uint32_t>(1000, 32)));
  ::testing::internal::CaptureStderr();
  Fail("file", Because("b.gad", {"the file is in use by another program (error 32)", rc}));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "trellis file: b.gad: the file is in use by another program (error 32)\n"
            "trellis file: waited 2 seconds for it; --wait SECONDS waits longer\n");
  // A later call that was not busy leaves nothing to tell.
  EXPECT_EQ(WaitWhileBusy("b.gad", Signals::stop, Answering({})), 0u);
  EXPECT_EQ(WaitedNote(32), std::nullopt);
}

// A call that makes files runs with SIGINT, SIGTERM, SIGHUP and SIGQUIT
// held on its thread; one that makes none is left as it is.
TEST_F(BusyWaitTest, ACallThatMakesFilesRunsWithTheSignalsHeld) {
  platform::InstallInterruptCleanup();
  auto blocked = [] {
    sigset_t now;
    pthread_sigmask(SIG_BLOCK, nullptr, &now);
    std::vector<int> held;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      if (sigismember(&now, sig) == 1) held.push_back(sig);
    }
    return held;
  };
  std::vector<int> during;
  WaitWhileBusy("f", Signals::finish, [&] {
    during = blocked();
    return uint32_t{0};
  });
  EXPECT_EQ(during, (std::vector<int>{SIGINT, SIGTERM, SIGHUP, SIGQUIT}));
  WaitWhileBusy("f", Signals::stop, [&] {
    during = blocked();
    return uint32_t{0};
  });
  EXPECT_TRUE(during.empty());
  EXPECT_TRUE(blocked().empty()) << "the hold outlived the call";
}

// A signal that a hold keeps waiting (Ctrl-C during a device write, before
// its first packet) ends the wait at once: the program is to end, and does
// so by that signal when the hold goes.
TEST_F(BusyWaitTest, ASignalKeptByAHoldEndsTheWait) {
  int said[2];
  ASSERT_EQ(pipe(said), 0);
  const pid_t child = fork();
  if (child == 0) {
    platform::SetClockOverride({});  // the real clock: the wait would last its five seconds
    platform::InstallInterruptCleanup();
    {
      const platform::CHeldInterruptions held;
      raise(SIGTERM);
      int calls = 0;
      WaitWhileBusy("the device", Signals::stop, [&] {
        ++calls;
        return uint32_t{ABIF_E_DEVICE_BUSY};
      });
      const char n = static_cast<char>('0' + std::min(calls, 9));
      if (write(said[1], &n, 1) != 1) _exit(3);
    }
    _exit(0);  // not reached: the held signal ends the program
  }
  close(said[1]);
  char calls = 0;
  EXPECT_EQ(read(said[0], &calls, 1), 1);
  close(said[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(calls, '1') << "asked again after the signal came";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "wait status " << status;
}

TEST(WaitOption, SecondsAndTheirFaults) {
  const Command command{"sample", "", "", {WaitOption()}, [](const Parsed&) { return 0; }};
  const struct {
    const char* value;
    long long ms;  // -1: a usage error
  } cases[] = {
      {"0", 0},      {"5", 5000}, {"0.5", 500}, {"1.25", 1250}, {"86400", 86400000}, {"007", 7000},
      {"86401", -1}, {"-1", -1},  {"", -1},     {"1.", -1},     {".5", -1},          {"1.2345", -1},
      {"1e3", -1},   {"1,5", -1}, {" 1", -1},   {"inf", -1},    {"99999999999", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SetBusyWait(milliseconds(123));
    Parsed parsed;
    ASSERT_EQ(ParseArgs(command, {std::string("--wait=") + c.value}, &parsed), std::nullopt);
    int status = 0;
    ::testing::internal::CaptureStderr();
    const bool taken = TakeWaitOption("sample", parsed, &status);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(taken, c.ms >= 0);
    if (c.ms >= 0) {
      EXPECT_EQ(BusyWait(), milliseconds(c.ms));
    } else {
      EXPECT_EQ(status, 2);
      EXPECT_NE(said.find("--wait takes a number of seconds"), std::string::npos) << said;
      EXPECT_EQ(BusyWait(), milliseconds(123)) << "a refused value changes nothing";
    }
  }
  // Not given: the wait stays as it was.
  Parsed none;
  int status = 0;
  EXPECT_TRUE(TakeWaitOption("sample", none, &status));
  EXPECT_EQ(BusyWait(), milliseconds(123));
  SetBusyWait(kDefaultBusyWait);
}

}  // namespace
}  // namespace cli
