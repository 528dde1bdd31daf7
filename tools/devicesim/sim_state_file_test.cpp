/*
 * Takes a device state through its text form and back, first in memory with FormatState and
 * ParseState, then on disk with SaveState and LoadState. States are compared mostly by formatting
 * them again, since equal text stands for equal states. The disk tests build a folder named after
 * the process id below the temporary directory and remove it at their end. The last test changes
 * environment variables of the whole process, so nothing else may read them meanwhile.
 */
#include "sim_state_file.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace devicesim {
namespace {

TEST(SimStateFileTest, EveryFieldSurvivesItsTextForm) {
  DeviceState s;
  s.scrambleKey = 0xCAFEF00D;
  s.deviceStatus = 7;
  s.writeDelayMs = 25;
  s.capacity[kFax] = 50;
  s.panelPassword = 1234;
  s.faults.busy = 2;
  s.faults.driverResult = 0x80070020;
  s.faults.driverResultCount = 1;
  s.faults.after = 4;
  s.faults.garbage = 2;
  s.faults.garbageSeed = 0xDEADBEEF;
  s.faults.shortReply = 1;
  s.faults.silence = 1000;
  // The name holds the field separator, the escape character itself and a control byte. The
  // address holds a NUL, so its length of 3 is passed explicitly; built from the bare literal it
  // would end after "x".
  s.email[3] = {"A|b\\c\td", std::string("x\0y", 3)};
  s.emailGroup[1] = {"G", {3, 4}};
  // No name and no members: the entry must still come back as a used slot, not vanish as if it
  // were empty.
  s.faxGroup[2] = {"", {}};
  Server v;
  v.type = 9;
  v.port = 65535;
  v.detail[0] = std::string(98, 'd');
  // The two bytes of the UTF-8 letter lie above 0x7F and need no escape, but the line feed would
  // end the entry early. Details 1 and 2 stay empty, so this text also shows that empty fields
  // keep their place.
  v.detail[3] = "\xC3\xA9\n";
  s.server[32] = v;
  s.subject = "line\r\nnext";

  const std::string text = FormatState(s);
  const DeviceState back = ParseState(text);
  // Covers the fields not checked by name below, such as deviceStatus. It cannot notice a field
  // that FormatState leaves out, as both texts would lack it; the single checks that follow do.
  EXPECT_EQ(FormatState(back), text);
  EXPECT_EQ(back.scrambleKey, 0xCAFEF00Du);
  EXPECT_EQ(back.writeDelayMs, 25u);
  EXPECT_EQ(back.panelPassword, 1234);
  // Never set above, so the "no lock" value of -1 must survive as well and not turn into password
  // 0.
  EXPECT_EQ(back.scanFaxPassword, -1);
  EXPECT_EQ(back.capacity[kFax], 50);
  EXPECT_EQ(back.faults.driverResult, 0x80070020u);
  EXPECT_EQ(back.faults.after, 4u);
  EXPECT_EQ(back.faults.garbageSeed, 0xDEADBEEFu);
  EXPECT_EQ(back.faults.silence, 1000u);
  EXPECT_EQ(back.email.at(3).name, "A|b\\c\td");
  EXPECT_EQ(back.email.at(3).address, std::string("x\0y", 3));
  EXPECT_EQ(back.emailGroup.at(1).members, (std::vector<uint16_t>{3, 4}));
  EXPECT_TRUE(back.faxGroup.at(2).members.empty());
  EXPECT_EQ(back.server.at(32).detail[3], "\xC3\xA9\n");
  EXPECT_EQ(back.subject, "line\r\nnext");
}

TEST(SimStateFileTest, LinesThatMakeNoSenseAreSkipped) {
  // The one good entry stands after the bad ones and before another, so it is found only if
  // parsing goes on past each bad line. Its line ends in "\r\n", and the carriage return must not
  // become part of the number.
  const DeviceState s = ParseState(
      "garbage\n"
      "capacity.email=70000\n"                       // beyond 16 bits: the default stays
      "panel_password=12a\n"                         // not a number: no lock
      "email=0|zero|x\n"                             // slot 0 does not exist
      "email=5|five\n"                               // a field missing
      "email_group=1|big|1,2,3,4,5,6,7,8,9,10,11\n"  // more members than a group holds
      "fax=2|two|222\r\n"
      "unknown.key=1\n");
  // Cut down to 16 bits, 70000 would have become 4464.
  EXPECT_EQ(s.capacity[kEMail], 100);
  // Reading just the leading digits would have set the password 12.
  EXPECT_EQ(s.panelPassword, -1);
  EXPECT_TRUE(s.email.empty());
  // A group with too many members is dropped whole, not shortened to those that fit.
  EXPECT_TRUE(s.emailGroup.empty());
  ASSERT_EQ(s.fax.size(), 1u);
  EXPECT_EQ(s.fax.at(2).address, "222");
}

TEST(SimStateFileTest, SaveCreatesTheFolderAndReplacesTheFileWhole) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("devicesim-" + std::to_string(getpid()));
  const std::string path = (dir / "a" / "b" / "device.state").string();
  DeviceState s;
  s.subject = "first";
  ASSERT_TRUE(SaveState(path, s));
  s.subject = "second";
  // The first save had to create both folders; this one finds the file in place and must replace
  // it.
  ASSERT_TRUE(SaveState(path, s));
  DeviceState back;
  EXPECT_EQ(LoadState(path, &back), LoadResult::loaded);
  EXPECT_EQ(back.subject, "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "a" / "b"), {}), 1);  // no temporary left
  EXPECT_EQ(LoadState((dir / "none").string(), &back), LoadResult::missing);
  std::filesystem::remove_all(dir);
}

TEST(SimStateFileTest, ReadInPiecesOfAnySizeAndRefusedWhenTooLarge) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("devicesim-" + std::to_string(getpid()));
  const std::string path = (dir / "device.state").string();
  DeviceState s;
  for (uint16_t n = 1; n <= 60; ++n) s.fax[n] = {"Entry " + std::to_string(n), "0123-" + std::to_string(n)};
  s.subject = "Scan";
  ASSERT_TRUE(SaveState(path, s));
  const std::string text = FormatState(s);
  // Pieces of 1 and 3 bytes split keys, numbers and line ends at many places, so the result must
  // not depend on where a read stops. 4096 is the default size.
  for (const size_t piece : {size_t{1}, size_t{3}, size_t{4096}}) {
    SCOPED_TRACE(piece);
    DeviceState back;
    ASSERT_EQ(LoadState(path, &back, piece), LoadResult::loaded);
    EXPECT_EQ(FormatState(back), text);
  }
  // The same state at the start of a file larger than any device's, which
  // takes no room on the disk: refused before it is read, the state given
  // unchanged.
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kMaxStateFileBytes) + 1), 0);
  // This subject is neither the file's "Scan" nor empty, so a partial load or a reset of the state
  // would show.
  DeviceState untouched;
  untouched.subject = "as it was";
  EXPECT_EQ(LoadState(path, &untouched), LoadResult::tooLarge);
  EXPECT_EQ(untouched.subject, "as it was");
  // A folder where the file should be cannot be read.
  EXPECT_EQ(LoadState(dir.string(), &untouched), LoadResult::failed);
  std::filesystem::remove_all(dir);
}

TEST(SimStateFileTest, PathComesFromTheEnvironment) {
  const char* home = std::getenv("HOME");
  // Copied because the setenv calls below may invalidate the text that getenv points to;
  // afterwards `home` only tells whether the variable existed.
  const std::string savedHome = home != nullptr ? home : "";
  // The variables are tried from the strongest down, each removed before the next is checked, so a
  // value inherited from the caller cannot decide a later step.
  setenv("SKOLDRIN_STATE", "/x/device.state", 1);
  EXPECT_EQ(StateFilePath(), "/x/device.state");
  unsetenv("SKOLDRIN_STATE");
  setenv("XDG_STATE_HOME", "/state", 1);
  EXPECT_EQ(StateFilePath(), "/state/varno/device.state");
  unsetenv("XDG_STATE_HOME");
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(StateFilePath(), "/home/u/.local/state/varno/device.state");
  // Without HOME (a service, `env -i`) the account's home folder holds it,
  // never the root of the file system.
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  // Null stands for HOME removed, "" for HOME set but empty. Taken literally, the empty one would
  // give "/.local/state/varno/device.state".
  for (const char* unsetHome : {static_cast<const char*>(nullptr), ""}) {
    if (unsetHome == nullptr) {
      unsetenv("HOME");
    } else {
      setenv("HOME", unsetHome, 1);
    }
    EXPECT_EQ(StateFilePath(), std::string(account->pw_dir) + "/.local/state/varno/device.state");
  }
  if (home != nullptr) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace devicesim
