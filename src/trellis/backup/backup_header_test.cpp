#include "trellis/backup/backup_header.h"

#include <gtest/gtest.h>

#include "trellis/protocol/packet_io.h"
#include "trellis/trellis.h"

namespace trellis {
namespace {

TEST(BackupHeaderTest, SumAddsBigEndianWordsAndWraps) {
  const uint8_t bytes[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02, 0x77};
  EXPECT_EQ(SumBE32(bytes, 8), 1u);
  EXPECT_EQ(SumBE32(bytes, 9), 1u) << "a tail shorter than a word is not summed";
  EXPECT_EQ(SumBE32(bytes, 3), 0u);
  EXPECT_EQ(SumBE32(nullptr, 0), 0u);
}

TEST(BackupHeaderTest, BuiltHeaderHasTheLayoutAndPassesItsOwnCheck) {
  const CBackupHeader h = BuildBackupHeader("202612150506", {896, 0x12345678, kCipherBlowfish});
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.data()), 16), std::string("TORVA-AIO-QLN\0\0\0", 16));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.data() + 16), 16), std::string("202612150506\0\0\0\0", 16));
  EXPECT_EQ(LoadBE32(h.data() + 32), 0x00100007u);
  EXPECT_EQ(LoadBE32(h.data() + 36), 0u);
  EXPECT_EQ(LoadBE32(h.data() + 40), 0u);
  EXPECT_EQ(LoadBE32(h.data() + 44), 896u);
  EXPECT_EQ(LoadBE32(h.data() + 48), 0x12345678u);
  EXPECT_EQ(LoadBE32(h.data() + 52), 0u);
  EXPECT_EQ(LoadBE32(h.data() + 56), 2u);
  EXPECT_EQ(LoadBE32(h.data() + 60), SumBE32(h.data(), 60));

  CBackupPayloadInfo info;
  ASSERT_EQ(CheckBackupHeader(h.data(), &info), 0u);
  EXPECT_EQ(info.length, 896u);
  EXPECT_EQ(info.sum, 0x12345678u);
  EXPECT_EQ(info.cipher, 2u);
}

TEST(BackupHeaderTest, LongStampKeepsItsTerminator) {
  const CBackupHeader h = BuildBackupHeader(std::string(40, '9'), {8, 0, 0});
  EXPECT_EQ(h[16 + 14], '9');
  EXPECT_EQ(h[16 + 15], 0);
}

TEST(BackupHeaderTest, EverySingleByteChangeInTheSummedPartIsRefused) {
  const CBackupHeader good = BuildBackupHeader("202401021504", {896, 0xCAFEF00D, kCipherBlowfish});
  for (size_t at = 0; at < 60; ++at) {
    for (int delta : {0x01, 0x80, 0xFF}) {
      CBackupHeader h = good;
      h[at] = static_cast<uint8_t>(h[at] ^ delta);
      CBackupPayloadInfo info;
      EXPECT_EQ(CheckBackupHeader(h.data(), &info), ABIF_E_FORMAT) << "byte " << at << " ^ " << delta;
    }
  }
}

// A header whose sum was corrected still needs the signature with its zero
// and the format identifier.
TEST(BackupHeaderTest, SignatureAndFormatAreCheckedBehindACorrectSum) {
  struct Change {
    size_t at;
    uint8_t value;
    uint32_t expected;
  };
  const Change changes[] = {
      {0, 'X', ABIF_E_FORMAT},
      {12, 'M', ABIF_E_FORMAT},
      {13, '!', ABIF_E_FORMAT},
      {14, '!', 0},
      {32, 0x01, ABIF_E_FORMAT},
      {35, 0x08, ABIF_E_FORMAT},
      {20, 'x', 0},
      {36, 0x55, 0},
  };
  for (const Change& c : changes) {
    CBackupHeader h = BuildBackupHeader("202401021504", {896, 1, kCipherBlowfish});
    h[c.at] = c.value;
    StoreBE32(h.data() + 60, SumBE32(h.data(), 60));
    CBackupPayloadInfo info;
    EXPECT_EQ(CheckBackupHeader(h.data(), &info), c.expected) << "byte " << c.at;
  }
}

}  // namespace
}  // namespace trellis
