#include "trellis/import/import_slots.h"

#include <gtest/gtest.h>

namespace trellis {
namespace {

// The widths of the slots are what the record fields can hold, so that a
// cut text always fits its field.
TEST(ImportSlotsTest, WidthsMatchTheRecordFields) {
  const CImportDestination* pc = FindImportDestination(IMPORT_DEST_PCFAX);
  ASSERT_NE(pc, nullptr);
  EXPECT_EQ(pc->list, Kind::MyFax);
  EXPECT_EQ(pc->aSlot[0].nMaxChars, static_cast<int32_t>(sizeof(CAbifMyFaxData::szName) / 2 - 1));
  EXPECT_EQ(pc->aSlot[1].nMaxChars, static_cast<int32_t>(sizeof(CAbifMyFaxData::szPhoneNumber) / 2 - 1));
  EXPECT_EQ(pc->aSlot[2].nMaxChars, static_cast<int32_t>(sizeof(CAbifMyFaxData::szCompanyName) / 2 - 1));
  EXPECT_EQ(pc->aSlot[3].nMaxChars, static_cast<int32_t>(sizeof(CAbifMyFaxData::szNote) / 2 - 1));
  EXPECT_EQ(pc->aSlot[4].field, ImportField::commMode);

  const CImportDestination* mail = FindImportDestination(IMPORT_DEST_EMAIL);
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->list, Kind::EMail);
  EXPECT_EQ(mail->aSlot[1].field, ImportField::eMailAddress);
  EXPECT_EQ(mail->aSlot[1].nMaxChars, static_cast<int32_t>(sizeof(CAbifEMailData::szEMailAddress) / 2 - 1));

  for (uint32_t fax : {IMPORT_DEST_FAX, IMPORT_DEST_FAX_ONLY}) {
    const CImportDestination* d = FindImportDestination(fax);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->list, Kind::Fax);
    EXPECT_EQ(d->aSlot[1].nMaxChars, static_cast<int32_t>(sizeof(CAbifFaxData::szPhoneNumber) / 2 - 1));
  }
}

TEST(ImportSlotsTest, RequiredAndOfferedSlots) {
  for (uint32_t value : {IMPORT_DEST_PCFAX, IMPORT_DEST_FAX, IMPORT_DEST_FAX_ONLY, IMPORT_DEST_EMAIL}) {
    const CImportDestination* d = FindImportDestination(value);
    ASSERT_NE(d, nullptr);
    for (int slot = 0; slot < kImportSlotCount; ++slot) {
      EXPECT_EQ(d->aSlot[static_cast<size_t>(slot)].bRequired, slot < 2) << value << " slot " << slot;
    }
    // Communication mode is never offered.
    EXPECT_FALSE(d->aSlot[4].bOffered);
  }
  const CImportDestination* pc = FindImportDestination(IMPORT_DEST_PCFAX);
  for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(pc->aSlot[static_cast<size_t>(slot)].bOffered);
  EXPECT_FALSE(FindImportDestination(IMPORT_DEST_FAX)->aSlot[2].bOffered);
}

TEST(ImportSlotsTest, OnlySingleDestinationValuesAreDestinations) {
  for (uint32_t value : {0u, 3u, 6u, 0xEu, 16u, 0x200u}) EXPECT_EQ(FindImportDestination(value), nullptr) << value;
  const CColumnAssignment none;
  for (int32_t c : none.anColumn) EXPECT_EQ(c, -1);
}

}  // namespace
}  // namespace trellis
