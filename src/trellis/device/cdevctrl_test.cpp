#include "trellis/device/cdevctrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "testing/test_folder.h"
#include "trellis/core/dump_log.h"
#include "trellis/protocol/test_packets.h"

namespace trellis {
namespace {

using testing::Bytes;

constexpr uint32_t kKey = 0x11223344;

uint32_t BE32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// What the fake driver saw and how it answers. Shared with the test so it
// survives the CDevCtrl that owns the driver.
struct DriverScript {
  bool loadable = true;
  struct Call {
    uint32_t code;
    std::string name;              // Initialize's device name
    std::vector<uint8_t> block;    // the 64-byte block as handed in
    std::vector<uint8_t> request;  // the request it pointed to
  };
  std::vector<Call> calls;
  int loads = 0;

  // Answer of the next command blocks: driver result, status bytes, reply.
  uint32_t result = 0;
  uint8_t status = 0, detail = 0, detail2 = 0;
  std::vector<uint8_t> reply;
  std::optional<uint32_t> replyLength;  // reported length; default the reply's size
  uint32_t otherResult = 0;             // result of the calls other than code 6

  uint32_t statusResult = 0;
  uint32_t statusWord = 1;
  std::vector<uint8_t> statusBlockSeen;

  std::vector<uint32_t> Codes() const {
    std::vector<uint32_t> codes;
    for (const Call& c : calls) codes.push_back(c.code);
    return codes;
  }
};

class CFakeDriver : public CStiDriver {
 public:
  explicit CFakeDriver(std::shared_ptr<DriverScript> script) : m_s(std::move(script)) {}

  bool Load() override {
    ++m_s->loads;
    return m_s->loadable;
  }

  uint32_t StiCommand(uint32_t code, void* parameter) override {
    DriverScript::Call call{code, {}, {}, {}};
    if (code == STI_INITIALIZE) call.name = static_cast<const char*>(parameter);
    if (code != STI_COMMAND) {
      m_s->calls.push_back(call);
      return m_s->otherResult;
    }
    auto* block = static_cast<uint8_t*>(parameter);
    call.block.assign(block, block + 64);
    uint64_t requestAddress, replyAddress;
    std::memcpy(&requestAddress, block + 44, 8);
    std::memcpy(&replyAddress, block + 52, 8);
    const auto* request = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(requestAddress));
    call.request.assign(request, request + BE32(block + 4));
    m_s->calls.push_back(call);
    if (m_s->result != 0) return m_s->result;
    block[2] = m_s->status;
    block[3] = m_s->detail;
    block[12] = m_s->detail2;
    if (block[1] == 0x50) {
      const uint32_t size = BE32(block + 60);
      std::memcpy(reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(replyAddress)), m_s->reply.data(),
                  std::min<size_t>(m_s->reply.size(), size));
      const uint32_t length = m_s->replyLength.value_or(static_cast<uint32_t>(m_s->reply.size()));
      block[4] = static_cast<uint8_t>(length >> 24);
      block[5] = static_cast<uint8_t>(length >> 16);
      block[6] = static_cast<uint8_t>(length >> 8);
      block[7] = static_cast<uint8_t>(length);
    }
    return 0;
  }

  uint32_t StiGetStatus(void* statusBlock) override {
    auto* b = static_cast<uint8_t*>(statusBlock);
    m_s->statusBlockSeen.assign(b, b + 24);
    if (m_s->statusResult != 0) return m_s->statusResult;
    std::memcpy(b + 8, &m_s->statusWord, 4);
    return 0;
  }

 private:
  std::shared_ptr<DriverScript> m_s;
};

class CDevCtrlTest : public ::testing::Test {
 protected:
  std::shared_ptr<DriverScript> script = std::make_shared<DriverScript>();
  std::unique_ptr<CDevCtrl> dev = std::make_unique<CDevCtrl>(std::make_unique<CFakeDriver>(script), kKey);

  const DriverScript::Call& Last() const { return script->calls.back(); }
};

const CDevSpec kSpec = {100, 10, 32, 200, 6, 1, 1};

TEST_F(CDevCtrlTest, InitializeLockAndReleaseOnDestruction) {
  ASSERT_EQ(dev->Initialize(u"Varno Quorin 2950MFP Scanner"), 0u);
  EXPECT_TRUE(dev->IsInitialized());
  EXPECT_EQ(Last().name, "Varno Quorin 2950MFP Scanner");
  ASSERT_EQ(dev->Lock(), 0u);
  EXPECT_TRUE(dev->IsLocked());
  dev.reset();  // a job ending early still gives the device back
  EXPECT_EQ(script->Codes(), (std::vector<uint32_t>{STI_INITIALIZE, STI_LOCK, STI_UNLOCK, STI_DISPOSE}));
}

TEST_F(CDevCtrlTest, UnlockAndDisposeCallTheDriverOnlyWhenThereIsSomethingToRelease) {
  EXPECT_EQ(dev->Unlock(), 0u);
  EXPECT_EQ(dev->Dispose(), 0u);
  EXPECT_TRUE(script->calls.empty());

  ASSERT_EQ(dev->Initialize(u"d"), 0u);
  EXPECT_EQ(dev->Unlock(), 0u);  // not locked
  script->otherResult = 0x80070020;
  EXPECT_EQ(dev->Dispose(), 0x80070020u);  // the driver's result, and closed all the same
  EXPECT_FALSE(dev->IsInitialized());
  dev.reset();
  EXPECT_EQ(script->Codes(), (std::vector<uint32_t>{STI_INITIALIZE, STI_DISPOSE}));
}

TEST_F(CDevCtrlTest, FailedLockLeavesTheDeviceUnreservedAndUnlockClearsWhateverTheResult) {
  ASSERT_EQ(dev->Initialize(u"d"), 0u);
  script->otherResult = 0x22000083;
  EXPECT_EQ(dev->Lock(), 0x22000083u);
  EXPECT_FALSE(dev->IsLocked());
  script->otherResult = 0;
  ASSERT_EQ(dev->Lock(), 0u);
  script->otherResult = 0x80210006;
  EXPECT_EQ(dev->Unlock(), 0x80210006u);
  EXPECT_FALSE(dev->IsLocked());
}

TEST_F(CDevCtrlTest, MissingDriverFailsEveryOperationWithTheDriverCode) {
  script->loadable = false;
  CAbifData book;
  CDevSpec spec = kSpec;
  uint16_t state;
  uint32_t status;
  EXPECT_EQ(dev->Initialize(u"d"), ABIF_E_DRIVER);
  EXPECT_EQ(dev->Lock(), ABIF_E_DRIVER);
  EXPECT_EQ(dev->GetStatus(&status), ABIF_E_DRIVER);
  EXPECT_EQ(dev->CheckPasswordLock(&state, true), ABIF_E_DRIVER);
  EXPECT_EQ(dev->CheckPassword(1, LOCK_PANEL), ABIF_E_DRIVER);
  EXPECT_EQ(dev->ReadSpec(&spec, 0, 0), ABIF_E_DRIVER);
  EXPECT_EQ(dev->ReadEMail(spec, book, 0, 0), ABIF_E_DRIVER);
  EXPECT_EQ(dev->ReadEMailBody(spec, book, 0, 0), ABIF_E_DRIVER);
  EXPECT_EQ(dev->WriteFax(book, 0, 0), ABIF_E_DRIVER);
  EXPECT_EQ(dev->DeleteServerAddress(book, spec, 0, 0), ABIF_E_DRIVER);
  EXPECT_FALSE(dev->IsInitialized());
  EXPECT_TRUE(script->calls.empty());
}

TEST_F(CDevCtrlTest, ExchangeBlockDescribesRequestAndReplyBuffers) {
  script->reply = Bytes().ReplyHeader(1).Sel(1, 7, 0, 0).U8(1).U8(0).Get();
  uint16_t state = 0;
  ASSERT_EQ(dev->CheckPasswordLock(&state, true), 0u);
  EXPECT_EQ(state, LOCK_PANEL);

  const DriverScript::Call& call = Last();
  EXPECT_EQ(call.code, STI_COMMAND);
  Bytes expected;
  expected.U8(0).U8(0x50).U8(0).U8(0).U32(16).U32(0).U8(0).Zeros(27);
  const std::vector<uint8_t>& block = call.block;
  EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 40), expected.Get());
  uint32_t buffers;
  uint64_t replyAddress;
  std::memcpy(&buffers, block.data() + 40, 4);
  std::memcpy(&replyAddress, block.data() + 52, 8);
  EXPECT_EQ(buffers, 2u);
  EXPECT_NE(replyAddress, 0u);
  EXPECT_EQ(BE32(block.data() + 60), 18u);
  // Asking which locks are set carries no password: the scrambled 0.
  EXPECT_EQ(call.request, Bytes().Header(1, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 7, 0, 0).Get());
}

TEST_F(CDevCtrlTest, SendBlockCarriesOnlyTheRequest) {
  CAbifData book;
  const auto subject = testing::Subject(u"Hi");
  book.AddEMailSubject(1, &subject);
  ASSERT_EQ(dev->WriteEMailSubject(book, 1234, LOCK_PANEL), 0u);
  const std::vector<uint8_t>& block = Last().block;
  EXPECT_EQ(block[1], 0x51);
  EXPECT_EQ(BE32(block.data() + 4), 68u);
  uint32_t buffers;
  uint64_t replyAddress;
  std::memcpy(&buffers, block.data() + 40, 4);
  std::memcpy(&replyAddress, block.data() + 52, 8);
  EXPECT_EQ(buffers, 1u);
  EXPECT_EQ(replyAddress, 0u);
  EXPECT_EQ(BE32(block.data() + 60), 0u);
  EXPECT_EQ(Last().request, Bytes().Header(1, 1, {0x44, 0x33, 0x26, 0xC3}).Sel(1, 5, 0, 1).Text("Hi", 52).Get());
}

TEST_F(CDevCtrlTest, ResultRulesOfTheCommandBlock) {
  const std::vector<uint8_t> okReply = Bytes().ReplyHeader(1).Sel(1, 7, 0, 0).Get();
  struct Case {
    const char* what;
    uint32_t driverResult;
    uint8_t status, detail, detail2;
    std::optional<uint32_t> length;
    uint32_t expected;
  } cases[] = {
      {"driver result passes through", 0x80070020, 0, 0, 0, {}, 0x80070020},
      {"password refused", 0, 0x81, 0x12, 0x34, {}, ABIF_E_DEVICE_REFUSED},
      {"busy", 0, 0x83, 0, 0, {}, 0x22000083},
      {"status with details", 0, 0x85, 0x12, 0x34, {}, 0x22341285},
      {"reply length 0", 0, 0, 0, 0, 0u, ABIF_E_REPLY},
      {"reply longer than its buffer", 0, 0, 0, 0, 19u, ABIF_E_REPLY},
      {"reply filling its buffer", 0, 0, 0, 0, 18u, 0},
      {"success", 0, 0, 0, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script->result = c.driverResult;
    script->status = c.status;
    script->detail = c.detail;
    script->detail2 = c.detail2;
    script->replyLength = c.length;
    script->reply = okReply;
    script->reply.resize(18);
    EXPECT_EQ(dev->CheckPassword(1234, LOCK_PANEL), c.expected);
  }
}

TEST_F(CDevCtrlTest, ReplyChecksOfTheReads) {
  // Laid out by hand, as the records go.
  // clang-format off
  const std::vector<uint8_t> good = Bytes()
                                        .ReplyHeader(2)
                                        .Sel(1, 0, 1, 1).U16(1).Text("Ann", 34).Text("a@x", 66)
                                        .Sel(1, 1, 1, 1).U16(1).U16(1).Text("G", 34).U16(1)
                                        .Get();
  // clang-format on
  auto with = [&](size_t offset, uint8_t value) {
    std::vector<uint8_t> r = good;
    r[offset] = value;
    return r;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> reply;
    std::optional<uint32_t> length;
    int32_t limit;
    uint32_t expected;
    int32_t entriesAdded;
  } cases[] = {
      {"well formed", good, {}, 100, 0, 1},
      {"one item instead of two", with(1, 1), {}, 100, ABIF_E_REPLY, 0},
      {"first selector of another type", with(11, 3), {}, 100, ABIF_E_REPLY, 0},
      {"group selector of another category", with(10 + 6 + 102, 2), {}, 100, ABIF_E_REPLY, 1},
      {"eleven group members", with(10 + 6 + 102 + 6 + 3, 11), {}, 100, ABIF_E_REPLY, 1},
      // The bytes are in the buffer, but the device said it sent fewer.
      {"counts beyond the received length", good, static_cast<uint32_t>(good.size() - 1), 100, ABIF_E_REPLY, 1},
      {"book list full", good, {}, 0, ABIF_E_LIMIT, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script->reply = c.reply;
    script->replyLength = c.length;
    CAbifData book;
    book.m_EMail.m_nLimit = c.limit;
    EXPECT_EQ(dev->ReadEMail(kSpec, book, 0, 0), c.expected);
    EXPECT_EQ(book.m_EMail.GetCount(), c.entriesAdded);
  }
}

TEST_F(CDevCtrlTest, SendResultsIgnoreTheReplyLength) {
  script->replyLength = 0;
  CAbifData book;
  EXPECT_EQ(dev->WriteEMailBody(book, 0, 0), 0u);
  script->status = 0x83;
  EXPECT_EQ(dev->DeleteFax(book, kSpec, 0, 0), 0x22000083u);
}

TEST_F(CDevCtrlTest, GetStatusReportsTheLow24BitsAboveTheStatusBase) {
  uint32_t status = 0;
  script->statusWord = 0xAB000001;
  ASSERT_EQ(dev->GetStatus(&status), 0u);
  EXPECT_EQ(status, 0x21000001u);
  uint32_t size, one;
  std::memcpy(&size, script->statusBlockSeen.data(), 4);
  std::memcpy(&one, script->statusBlockSeen.data() + 4, 4);
  EXPECT_EQ(size, 24u);
  EXPECT_EQ(one, 1u);

  script->statusResult = 0x80070015;
  status = 7;
  EXPECT_EQ(dev->GetStatus(&status), 0x80070015u);
  EXPECT_EQ(status, 7u);
}

TEST_F(CDevCtrlTest, ReadsSizeTheirReplyBuffersFromTheSpecAndFillTheBook) {
  script->reply = Bytes().ReplyHeader(2).Sel(1, 3, 1, 1).U16(4).Text("Lab", 34).Text("555", 52).Sel(1, 4, 1, 0).Get();
  CAbifData book;
  ASSERT_EQ(dev->ReadFax(kSpec, book, 0, 0), 0u);
  EXPECT_EQ(BE32(Last().block.data() + 60), (6u * (200 + 19) + 200 * 44) * 2 + 22);
  EXPECT_EQ(Last().request, Bytes().Header(2, 0, {0x44, 0x33, 0x22, 0x11}).Sel(1, 3, 1, 200).Sel(1, 4, 1, 6).Get());
  ASSERT_EQ(book.m_Fax.GetCount(), 1);
  EXPECT_EQ(GetText(TRELLIS_TEXT(book.m_Fax.GetAt(0), szName)), u"Lab");
}

TEST_F(CDevCtrlTest, ReadSpecFillsTheCapacities) {
  Bytes reply = Bytes().ReplyHeader(5);
  for (uint8_t i = 0; i < 5; ++i) reply.Sel(0, i, 0, 1).U16(static_cast<uint16_t>(i + 1)).U16(0);
  script->reply = reply.Get();
  CDevSpec spec{};
  ASSERT_EQ(dev->ReadSpec(&spec, 42, LOCK_SCANFAX), 0u);
  EXPECT_EQ(spec, (CDevSpec{1, 2, 3, 4, 5, 1, 1}));
  EXPECT_EQ(BE32(Last().block.data() + 60), 60u);
}

TEST_F(CDevCtrlTest, CapacitiesBeyondWhatABlockCanDescribeAreRefusedBeforeSending) {
  const CDevSpec huge = {65535, 65535, 65535, 65535, 65535, 1, 1};
  CAbifData book;
  EXPECT_EQ(dev->ReadEMail(huge, book, 0, 0), ABIF_E_REPLY);
  EXPECT_TRUE(script->calls.empty());
}

TEST_F(CDevCtrlTest, BookThatCannotBeSentIsRefusedBeforeTheDriverIsCalled) {
  CAbifData book;
  const auto entry = testing::EMail(1, u"A", u"a@x");
  book.AddEMail(1, &entry);
  const auto group = testing::MakeGroup<CAbifEMailGroupData>(1, u"G", {1, 2});
  book.AddEMailGroup(1, &group);
  EXPECT_EQ(dev->DeleteEMail(book, kSpec, 0, 0), ABIF_E_LIMIT);
  EXPECT_EQ(dev->WriteEMail(book, 0, 0), ABIF_E_LIMIT);
  EXPECT_TRUE(script->calls.empty());
}

TEST_F(CDevCtrlTest, WritesTheStartAndEndLinesOfEachOperation) {
  trellis::testing::CTestFolder dir;
  trellis::testing::WriteFile(dir.File("libtrellis.INI"), "[DumpLog]\nLevel=4\nTimeStamp=0\n");
  g_DumpLog.SetModulePath(dir.File("libtrellis.so"));
  g_DumpLog.ResetForTesting();

  script->reply = Bytes().ReplyHeader(1).Sel(1, 7, 0, 0).Get();
  script->replyLength = 16;
  EXPECT_EQ(dev->CheckPassword(1, LOCK_PANEL), 0u);
  script->status = 0x81;
  EXPECT_EQ(dev->CheckPassword(2, LOCK_PANEL), ABIF_E_DEVICE_REFUSED);
  EXPECT_EQ(dev->Unlock(), 0u);

  const std::string log = trellis::testing::ReadFile(dir.File("libtrellis.Log"));
  // The log never holds the password itself.
  EXPECT_EQ(log,
            "[DEV] [INF]     CheckPassword: Start\r\n"
            "[DEV] [INF]     CheckPassword: End(0x0)\r\n"
            "[DEV] [INF]     CheckPassword: Start\r\n"
            "[DEV] [ERR]     CheckPassword: End(0x20000003)\r\n"
            "[DEV] [INF]     Unlock: Start\r\n"
            "[DEV] [INF]     Unlock: End(0x0)\r\n");

  g_DumpLog.SetModulePath(dir.File("gone/libtrellis.so"));
  g_DumpLog.ResetForTesting();
}

TEST(ScrambleKeyTest, SettingReplacesTheDefaultKey) {
  trellis::testing::CTestFolder dir;
  EXPECT_EQ(ScrambleKeyFromProfile(dir.File("none.INI")), kDefaultScrambleKey);
  trellis::testing::WriteFile(dir.File("a.INI"), "[Device]\nScrambleKey=0xDEADBEEF\n");
  EXPECT_EQ(ScrambleKeyFromProfile(dir.File("a.INI")), 0xDEADBEEFu);
}

TEST(ScrambleKeyTest, FieldIsXoredLowByteFirst) {
  uint8_t field[4] = {0x00, 0x00, 0x04, 0xD2};
  ASSERT_TRUE(ScrambleField(field, 4, 0x11223344));
  EXPECT_EQ(std::vector<uint8_t>(field, field + 4), (std::vector<uint8_t>{0x44, 0x33, 0x26, 0xC3}));
  uint8_t two[2] = {0x01, 0x02};
  ASSERT_TRUE(ScrambleField(two, 2, 0x11223344));  // the low bytes of the key
  EXPECT_EQ(two[0], 0x45);
  EXPECT_EQ(two[1], 0x31);
  EXPECT_FALSE(ScrambleField(field, 0, 1));
  EXPECT_FALSE(ScrambleField(field, 5, 1));
}

}  // namespace
}  // namespace trellis
