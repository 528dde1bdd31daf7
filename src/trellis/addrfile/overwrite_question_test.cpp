// The question an update asks before it overwrites a file that someone else
// changed: the library's message box in the caller's language, and what its
// two buttons lead to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "platform/text.h"
#include "testing/modal_driver.h"
#include "trellis/addrfile/gad_test_support.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

// Qt's font set-up keeps a fontconfig allocation for the life of the
// process; it is not ours to free. Weak, so a project-wide list wins.
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace trellis {
namespace {

using namespace gadtest;

class OverwriteQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trellis::testing::TestApplication();
    m_path = platform::Utf8ToUtf16(m_dir.File("asked.gad"));
    m_base = ABIFData_Create();
    m_new = ABIFData_Create();
    m_result = ABIFData_Create();
    *static_cast<CAbifData*>(m_base) = SampleBook(3, 1, 1);
    *static_cast<CAbifData*>(m_new) = SampleBook(4, 2, 3);
    // Someone else wrote another book since the caller read the base.
    void* other = ABIFData_Create();
    *static_cast<CAbifData*>(other) = SampleBook(3, 1, 2);
    EXPECT_EQ(AbifGADFile_Write(m_path.c_str(), other, 0), 0u);
    ABIFData_Delete(other);
    m_before = ReadAll(platform::Utf16ToUtf8(m_path));
  }
  void TearDown() override {
    ABIFData_Delete(m_base);
    ABIFData_Delete(m_new);
    ABIFData_Delete(m_result);
    Abif_Initialize(0);
  }

  // Runs the update with option 0x20, pressing `button` in the box; returns
  // the result and fills the box's caption and text.
  uint32_t UpdateAnswering(int button, QString& caption, QString& text) {
    trellis::testing::CModalScript script;
    script.ThenMessageBox([&](QWidget* box) {
      caption = box->windowTitle();
      if (auto* mb = qobject_cast<QMessageBox*>(box)) text = mb->text();
      EXPECT_NE(trellis::testing::FindControl(box, IDCANCEL), nullptr);
      EXPECT_TRUE(trellis::testing::PressButton(box, button));
    });
    const uint32_t rc =
        script.Run([&] { return AbifGADFile_Update(m_path.c_str(), m_base, m_new, m_result, ABIF_GAD_ASK_OVERWRITE); });
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.Unexpected().isEmpty());
    return rc;
  }

  CTempDir m_dir;
  std::u16string m_path;
  void* m_base = nullptr;
  void* m_new = nullptr;
  void* m_result = nullptr;
  std::vector<uint8_t> m_before;
};

TEST_F(OverwriteQuestionTest, OkOverwritesAndReadsBack) {
  Abif_Initialize(1033);
  QString caption, text;
  EXPECT_EQ(UpdateAnswering(IDOK, caption, text), 0u);
  EXPECT_EQ(caption, "Warning");
  EXPECT_EQ(text, "The file will be overwritten. Are you sure?");
  EXPECT_TRUE(static_cast<CAbifData*>(m_result)->IsEqual(SampleBook(4, 2, 3), ABIF_CAT_PCFAX));
  EXPECT_NE(ReadAll(platform::Utf16ToUtf8(m_path)), m_before);
}

TEST_F(OverwriteQuestionTest, CancelLeavesFileAndResultAlone) {
  Abif_Initialize(1033);
  QString caption, text;
  EXPECT_EQ(UpdateAnswering(IDCANCEL, caption, text), ABIF_E_CANCELED);
  EXPECT_EQ(ReadAll(platform::Utf16ToUtf8(m_path)), m_before);
  EXPECT_EQ(static_cast<CAbifData*>(m_result)->m_MyFax.GetCount(), 0);
}

TEST_F(OverwriteQuestionTest, AsksInTheCallersLanguage) {
  Abif_Initialize(1031);
  QString caption, text;
  EXPECT_EQ(UpdateAnswering(IDCANCEL, caption, text), ABIF_E_CANCELED);
  EXPECT_EQ(caption, "Warnung");
  EXPECT_EQ(text, QString::fromStdU16String(LoadL10nString(IDS_OVERWRITE_FILE)));
  EXPECT_NE(text, "The file will be overwritten. Are you sure?");
}

}  // namespace
}  // namespace trellis
