// Writers killed at random moments: every kind of file the software
// replaces (backup, CSV export, registry hive, the simulated device's state)
// reads afterwards as its old or its new content, byte for byte, never as a
// mix or a piece; and the temporary files a killed writer leaves behind are
// removed by the next writer of the same file, while other files stay.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "peer_process.h"
#include "testing/test_folder.h"

namespace {

namespace fs = std::filesystem;

struct Writer {
  const char* kind;
  const char* file;     // what it writes, in the test folder
  bool folderArgument;  // the peer takes the folder, not the file
};

// Test names and failure messages show the writer's kind, not its bytes.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.kind; }

const Writer kWriters[] = {
    {"backup", "device.pab", false},
    {"export", "fax.csv", false},
    {"registry", "HKEY_CURRENT_USER.reg", true},
    {"state", "device.state", false},
};

class WriterKillTest : public ::testing::TestWithParam<Writer> {
 protected:
  std::string Argument() const {
    const fs::path dir = m_folder.Path() / "files";
    return GetParam().folderArgument ? dir.string() : (dir / GetParam().file).string();
  }
  std::string Target() const { return (m_folder.Path() / "files" / GetParam().file).string(); }
  int WriteOnce(const char* variant) {
    peers::CPeer peer({WRITER_PEER_PATH, GetParam().kind, Argument(), variant});
    return peer.Wait();
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(m_folder.Path() / "files")) names.insert(e.path().filename().string());
    return names;
  }

  trellis::testing::CTestFolder m_folder;
};

TEST_P(WriterKillTest, KilledWriterLeavesTheOldOrTheNewFile) {
  fs::create_directory(m_folder.Path() / "files");
  ASSERT_EQ(WriteOnce("b"), 0);
  const std::string b = trellis::testing::ReadFile(Target());
  ASSERT_EQ(WriteOnce("a"), 0);
  const std::string a = trellis::testing::ReadFile(Target());
  ASSERT_NE(a, b);
  // Someone else's files beside the target, some named much like ours.
  const std::string target = GetParam().file;
  const std::set<std::string> foreign = {"notes.txt", "." + target + ".keep", target + ".tmp.x1",
                                         "." + target + ".ABCDEFG"};
  for (const std::string& name : foreign) m_folder.Write("files/" + name, "not ours");

  std::mt19937 random(4711);
  int sawA = 0, sawB = 0;
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE(round);
    {
      peers::CPeer peer({WRITER_PEER_PATH, GetParam().kind, Argument(), "loop"});
      ASSERT_EQ(peer.ReadLine(), "writing");
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
      peer.Kill();
    }
    const std::string now = trellis::testing::ReadFile(Target());
    ASSERT_TRUE(now == a || now == b) << "a killed writer left " << now.size() << " bytes that are neither content";
    (now == a ? sawA : sawB)++;
  }
  EXPECT_GT(sawA + sawB, 0);

  // And one left for certain, named as that writer names its temporary
  // files, by a process that is gone.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const bool state = std::string(GetParam().kind) == "state";
  m_folder.Write("files/" + (state ? target + ".tmp." + std::to_string(gone) : "." + target + ".Zq3x9A"), "half");

  // The next writer finds whatever the killed ones left and removes it.
  ASSERT_EQ(WriteOnce("b"), 0);
  EXPECT_EQ(trellis::testing::ReadFile(Target()), b);
  std::set<std::string> expected = foreign;
  expected.insert(target);
  EXPECT_EQ(Names(), expected);
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterKillTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.kind); });

}  // namespace
