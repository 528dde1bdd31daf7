#include "trellis/backup/backup_key.h"

#include <gtest/gtest.h>

#include <fstream>

#include "trellis/backup/backup_test_support.h"

namespace trellis {
namespace {

using namespace backup_testing;

TEST(BackupKeyTest, FourteenHexDigitsMakeTheKeyFirstPairFirst) {
  EXPECT_EQ(ParseBackupKey("0011223344aaBB"), (CBackupKey{0x00, 0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB}));
  for (const char* bad :
       {"", "0011223344aab", "0011223344aabbc", "0x11223344aabb", "0011223344aagg", "0011223344aa b"}) {
    EXPECT_FALSE(ParseBackupKey(bad).has_value()) << bad;
  }
}

TEST(BackupKeyTest, SettingsFileGivesTheKeyOrTheDefault) {
  CTempDir dir;
  const std::string ini = dir.File("Lib64.INI");
  EXPECT_EQ(BackupKeyFromProfile(ini), kDefaultBackupKey) << "no settings file";

  std::ofstream(ini) << "[DumpLog]\nLevel=0\n";
  EXPECT_EQ(BackupKeyFromProfile(ini), kDefaultBackupKey) << "no [Backup] section";

  std::ofstream(ini) << "[backup]\nkey = 0102030405060A\n";
  EXPECT_EQ(BackupKeyFromProfile(ini), (CBackupKey{1, 2, 3, 4, 5, 6, 10}));

  CLogCapture log(dir.Path());
  std::ofstream(ini) << "[Backup]\nKey=0x0102030405060A\n";
  EXPECT_EQ(BackupKeyFromProfile(ini), kDefaultBackupKey) << "malformed: the built-in key";
  EXPECT_EQ(log.Count("[GBK] [ERR] [Backup] Key is not 14 hex digits"), 1);
  EXPECT_EQ(log.Count("0102030405060A"), 0) << "the key never reaches the log";
}

}  // namespace
}  // namespace trellis
