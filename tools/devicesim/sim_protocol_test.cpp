#include "sim_protocol.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "sim_bytes.h"

namespace devicesim {
namespace {

constexpr uint32_t kKey = 0x11223344;

std::vector<uint8_t> Request(uint16_t items, uint16_t lockKind, uint32_t password,
                             std::initializer_list<uint8_t> tail) {
  std::vector<uint8_t> r(10);
  Put16(r.data(), items);
  Put16(r.data() + 4, lockKind);
  Put32(r.data() + 6, password);
  for (int i = 0; i < 4; ++i) r[6 + static_cast<size_t>(i)] ^= static_cast<uint8_t>(kKey >> (8 * i));
  for (uint8_t b : tail) r.push_back(b);
  return r;
}

DeviceState Device(int32_t panel, int32_t scanFax) {
  DeviceState s;
  s.scrambleKey = kKey;
  s.panelPassword = panel;
  s.scanFaxPassword = scanFax;
  return s;
}

TEST(SimProtocolTest, PasswordRules) {
  const std::vector<uint8_t> spec = {0, 0, 0, 0, 0, 0};   // capacity item
  const std::vector<uint8_t> locks = {1, 7, 0, 0, 0, 0};  // which locks are set
  struct Case {
    int32_t panel, scanFax;
    uint16_t kind;
    uint32_t password;
    bool lockQuery;
    uint8_t status;
  } cases[] = {
      {-1, -1, 0, 0, false, kStatusOk},
      {1234, -1, 0, 0, true, kStatusOk},  // asking which locks are set is always allowed
      {1234, -1, 0, 0, false, kStatusPasswordRefused},
      {1234, -1, 1, 1234, false, kStatusOk},
      {1234, -1, 1, 1235, false, kStatusPasswordRefused},
      {1234, -1, 1, 1235, true, kStatusPasswordRefused},  // checking a password
      {-1, 42, 2, 42, false, kStatusOk},
      {-1, 42, 1, 42, false, kStatusPasswordRefused},  // the panel lock is not the one set
      {1234, 42, 2, 42, false, kStatusOk},             // either set lock grants access
      {-1, -1, 1, 7, false, kStatusOk},                // no lock: any password
  };
  for (const Case& c : cases) {
    const auto& item = c.lockQuery ? locks : spec;
    std::vector<uint8_t> r = Request(1, c.kind, c.password, {});
    for (uint8_t b : item) r.push_back(b);
    const Outcome o = ProcessRequest(Device(c.panel, c.scanFax), r.data(), r.size(), true);
    EXPECT_EQ(o.status, c.status) << c.panel << " " << c.scanFax << " " << c.kind << " " << c.password;
  }
}

TEST(SimProtocolTest, FailedWriteLeavesTheBookAsItWas) {
  DeviceState s = Device(-1, -1);
  s.email[1] = {"Old", "old@x"};
  // Deletes slot 1, then writes a record whose slot does not exist.
  std::vector<uint8_t> r = Request(2, 0, 0, {2, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 101});
  r.resize(r.size() + 100);
  const Outcome o = ProcessRequest(s, r.data(), r.size(), false);
  EXPECT_EQ(o.status, kStatusOutOfRange);
  EXPECT_EQ(o.detail, kEMail);
  EXPECT_EQ(o.detail2, 1);  // the second item
  EXPECT_FALSE(o.changed);
}

TEST(SimProtocolTest, ReadsAnswerInSlotOrderFromTheStart) {
  DeviceState s = Device(-1, -1);
  s.fax[9] = {"Nine", "9"};
  s.fax[2] = {"Two", "2"};
  s.fax[5] = {"Five", "5"};
  const std::vector<uint8_t> r = Request(1, 0, 0, {1, 3, 0, 3, 0, 2});  // from slot 3, two at most
  const Outcome o = ProcessRequest(s, r.data(), r.size(), true);
  ASSERT_EQ(o.status, kStatusOk);
  ASSERT_EQ(o.reply.size(), 10u + 6 + 2 * 88);
  EXPECT_EQ(Get16(o.reply.data()), 1);
  EXPECT_EQ(Get16(o.reply.data() + 14), 2);  // count
  EXPECT_EQ(Get16(o.reply.data() + 16), 5);
  EXPECT_EQ(Get16(o.reply.data() + 16 + 88), 9);
}

TEST(SimProtocolTest, SubjectTakesOneRecordAtMost) {
  const DeviceState s = Device(-1, -1);
  std::vector<uint8_t> r = Request(1, 0, 0, {1, 5, 0, 0, 0, 2});
  r.resize(r.size() + 2 * 52);
  EXPECT_EQ(ProcessRequest(s, r.data(), r.size(), false).status, kStatusOutOfRange);
  r[15] = 1;
  r[16] = 'H';
  const Outcome o = ProcessRequest(s, r.data(), r.size(), false);
  ASSERT_EQ(o.status, kStatusOk);
  EXPECT_EQ(o.next.subject, "H");
}

}  // namespace
}  // namespace devicesim
