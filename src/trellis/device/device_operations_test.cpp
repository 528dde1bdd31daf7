// The work of the exports: the password check's three paths with the
// password dialog, the progress dialog's frame lines, the device name rule
// and the update's choice of categories.
#include "trellis/device/device_operations.h"

#include <gtest/gtest.h>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/device/cpasscode_dlg.h"
#include "trellis/device/device_jobs_test_support.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

using trellis::testing::PressButton;
using trellis::testing::SetControlText;

using testing::English;

constexpr uint32_t kAsk = ABIF_DEV_CHECK | ABIF_DEV_ASK_USER | ABIF_DEV_HIDDEN;

class DeviceOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trellis::testing::TestApplication();
    CLangId::Set(1033);
  }
  // Answers the password dialog with `text` and OK.
  static trellis::testing::CModalScript::Step Enter(const QString& text) {
    return [text](QWidget* d) {
      SetControlText(d, IDC_PASSWORD, text);
      PressButton(d, IDOK);
    };
  }

  trellis::testing::CSimulatedDevice m_device;
  char16_t m_password[5] = u"0000";
};

TEST_F(DeviceOperationsTest, PasswordCheckWithoutTheCheckOptionDoesNothing) {
  m_device.WriteState("panel_password=1234\n");
  EXPECT_EQ(DeviceCertificationPassword(kDefaultDeviceName, ABIF_DEV_ASK_USER | ABIF_DEV_TRY_GIVEN, m_password), 0u);
  EXPECT_TRUE(m_device.Operations().empty());
}

TEST_F(DeviceOperationsTest, DeviceWithoutLockGrantsAccessWithoutAsking) {
  trellis::testing::CModalScript script;
  EXPECT_EQ(script.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, kAsk, m_password); }), 0u);
  EXPECT_TRUE(script.Seen().empty());
  EXPECT_EQ(std::u16string(m_password), u"0000");
  // One probing job under one progress dialog.
  const auto lines = m_device.LogLines();
  EXPECT_EQ(lines.front(), "CProgressDlg::DoModal: Start");
  EXPECT_EQ(lines.back(), "CProgressDlg::DoModal: End(1)");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  ThreadFunc_CertificationPassword: End(0x0)"), 1);
}

TEST_F(DeviceOperationsTest, ThreeRefusedAttemptsShowTheRetryMessageEachTime) {
  m_device.WriteState("panel_password=1234\n");
  trellis::testing::CModalScript script;
  for (const char* attempt : {"1111", "2222", "3333"}) {
    script.Then(IDD_PASSWORD, Enter(attempt)).ThenAnswerMessageBox(IDOK);
  }
  const uint32_t options = kAsk | ABIF_DEV_PANEL_LOCK | ABIF_DEV_THREE_ATTEMPTS;
  EXPECT_EQ(script.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, options, m_password); }),
            ABIF_E_DEVICE_REFUSED);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.MessageTexts(), QStringList(3, English(3)));
  EXPECT_EQ(std::u16string(m_password), u"0000");
}

TEST_F(DeviceOperationsTest, OneAttemptWithoutTheThreeAttemptsOption) {
  m_device.WriteState("scanfax_password=42\n");
  trellis::testing::CModalScript script;
  script.Then(IDD_PASSWORD, Enter("0041")).ThenAnswerMessageBox(IDOK);
  EXPECT_EQ(script.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, kAsk, m_password); }),
            ABIF_E_DEVICE_REFUSED);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(DeviceOperationsTest, RightPasswordOnTheSecondAttemptIsGivenToTheCaller) {
  m_device.WriteState("panel_password=1234\n");
  trellis::testing::CModalScript script;
  script.Then(IDD_PASSWORD, Enter("4321")).ThenAnswerMessageBox(IDOK).Then(IDD_PASSWORD, Enter("1234"));
  const uint32_t options = kAsk | ABIF_DEV_PANEL_LOCK | ABIF_DEV_THREE_ATTEMPTS;
  EXPECT_EQ(script.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, options, m_password); }), 0u);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(std::u16string(m_password), u"1234");
}

TEST_F(DeviceOperationsTest, CancelledPasswordDialog) {
  m_device.WriteState("panel_password=1234\n");
  trellis::testing::CModalScript script;
  script.Then(IDD_PASSWORD, [](QWidget* d) { PressButton(d, IDCANCEL); });
  EXPECT_EQ(script.Run([&] {
    return DeviceCertificationPassword(kDefaultDeviceName, kAsk | ABIF_DEV_PANEL_LOCK, m_password);
  }),
            ABIF_E_CANCELED);
  EXPECT_EQ(std::u16string(m_password), u"0000");
}

TEST_F(DeviceOperationsTest, GivenPasswordIsTriedFirst) {
  m_device.WriteState("panel_password=1234\n");
  const uint32_t given = ABIF_DEV_CHECK | ABIF_DEV_TRY_GIVEN | ABIF_DEV_PANEL_LOCK | ABIF_DEV_HIDDEN;
  char16_t right[5] = u"1234", wrong[5] = u"9999", empty[5] = u"";
  trellis::testing::CModalScript none;
  EXPECT_EQ(none.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, given, right); }), 0u);
  EXPECT_EQ(none.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, given, wrong); }),
            ABIF_E_DEVICE_REFUSED);
  // An empty text is not tried: nothing ran, nothing refused.
  m_device.ClearLog();
  EXPECT_EQ(none.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, given, empty); }), 0u);
  EXPECT_TRUE(m_device.Operations().empty());
  EXPECT_TRUE(none.Seen().empty());

  // A refused text goes on to the dialog.
  trellis::testing::CModalScript script;
  script.Then(IDD_PASSWORD, Enter("1234"));
  EXPECT_EQ(
      script.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, given | ABIF_DEV_ASK_USER, wrong); }),
      0u);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(std::u16string(wrong), u"1234");
}

TEST_F(DeviceOperationsTest, BusyDeviceEndsThePasswordCheckBeforeTheDialog) {
  m_device.WriteState("panel_password=1234\nfault.busy=1\n");
  trellis::testing::CModalScript script;
  EXPECT_EQ(script.Run([&] { return DeviceCertificationPassword(kDefaultDeviceName, kAsk, m_password); }),
            ABIF_E_DEVICE_BUSY);
  EXPECT_TRUE(script.Seen().empty());
}

TEST_F(DeviceOperationsTest, EmptyDeviceNameBecomesTheDefaultDevice) {
  char16_t buffer[kDeviceNameUnits] = u"";
  EXPECT_EQ(TakeDeviceName(buffer), kDefaultDeviceName);
  EXPECT_EQ(std::u16string(buffer), kDefaultDeviceName);
  char16_t named[kDeviceNameUnits] = u"Other scanner";
  EXPECT_EQ(TakeDeviceName(named), u"Other scanner");
  // A buffer without NUL is read no further than its 260 units.
  char16_t full[kDeviceNameUnits];
  std::fill(std::begin(full), std::end(full), u'x');
  EXPECT_EQ(TakeDeviceName(full).size(), kDeviceNameUnits - 1);
}

TEST_F(DeviceOperationsTest, UpdateWritesTheCategoriesThatDifferAndNoOthers) {
  CAbifData base, changed;
  const auto subject = trellis::testing::Subject(u"Hello");
  changed.AddEMailSubject(1, &subject);
  const auto fax = trellis::testing::Fax(3, u"Lab", u"123");
  changed.AddFax(1, &fax);
  const uint32_t caller = ABIF_CAT_EMAIL | ABIF_CAT_BODY | ABIF_DEV_ASK_OVERWRITE;  // stale category bits
  EXPECT_EQ(UpdateOptions(base, changed, caller), ABIF_CAT_FAX | ABIF_CAT_SUBJECT | ABIF_DEV_ASK_OVERWRITE);
  EXPECT_EQ(UpdateOptions(base, base, caller), ABIF_DEV_ASK_OVERWRITE);
}

// A book may give one entry number twice; the device keeps one of them, and
// the slots the book gave up are freed all the same.
TEST_F(DeviceOperationsTest, AnUpdateWithOneNumberGivenTwiceFreesEverySlotTheBookGaveUp) {
  m_device.WriteState("fax=7|Lab|123\nfax=9|Desk|456\nfax_group=2|All|7\nfax_group=5|Some|9\n");
  CAbifData base;
  ASSERT_EQ(DeviceReadData(kDefaultDeviceName, base, ABIF_DEV_HIDDEN, u""), 0u);
  CAbifData changed;
  const CAbifFaxData faxes[] = {trellis::testing::Fax(7, u"Lab", u"123"), trellis::testing::Fax(7, u"Lab", u"123")};
  changed.AddFax(2, faxes);
  const CAbifFaxGroupData groups[] = {trellis::testing::MakeGroup<CAbifFaxGroupData>(1, u"One", {7}),
                                      trellis::testing::MakeGroup<CAbifFaxGroupData>(1, u"Two", {7}),
                                      trellis::testing::MakeGroup<CAbifFaxGroupData>(1, u"One", {7})};
  changed.AddFaxGroup(3, groups);

  CAbifData result;
  ASSERT_EQ(DeviceUpdateData(kDefaultDeviceName, base, changed, result, ABIF_DEV_HIDDEN, u""), 0u);
  CAbifData now;
  ASSERT_EQ(DeviceReadData(kDefaultDeviceName, now, ABIF_DEV_HIDDEN, u""), 0u);
  EXPECT_TRUE(now.IsEqual(result, ABIF_CAT_FAX));
  ASSERT_EQ(now.m_Fax.GetCount(), 1);
  EXPECT_EQ(GetNumber(now.m_Fax.GetAt(0)), 7);
  ASSERT_EQ(now.m_FaxGroup.GetCount(), 1);
  EXPECT_EQ(GetNumber(now.m_FaxGroup.GetAt(0)), 1);
  const std::string state = m_device.ReadState();
  for (const char* gone : {"fax=9|", "fax_group=2|", "fax_group=5|"}) {
    EXPECT_EQ(state.find(gone), std::string::npos) << gone << " is still on the device:\n" << state;
  }
}

TEST_F(DeviceOperationsTest, ReadUnderTheProgressDialogFillsTheCallersBook) {
  m_device.WriteState("fax=7|Lab|123\n");
  CAbifData book;
  EXPECT_EQ(DeviceReadData(kDefaultDeviceName, book, 0, u""), 0u);  // visible progress
  ASSERT_EQ(book.m_Fax.GetCount(), 1);
  EXPECT_EQ(GetNumber(book.m_Fax.GetAt(0)), 7);
  EXPECT_EQ(m_device.LogLines().back(), "CProgressDlg::DoModal: End(1)");
}

}  // namespace
}  // namespace trellis
