// What is ours in reading Thunderbird's address book: the rows of its tables
// made into contacts (each card's _vCard text or its columns, lists and
// their members) and the profiles.ini that says where the book is. SQLite
// itself is not fuzzed here; the rows come straight from the input.
//
// The first byte: bit 1 set, the rest is a profiles.ini; else bit 0 says
// whether the file has the older layout's `cards` table, the bits above
// bit 1 choose the destination the rows are imported into, and the rest is
// rows separated by 0x1E, their fields by 0x1F, each row's first field
// naming its table: "c" cards (uid), "p" properties (card, name, value),
// "l" lists (uid, name, description), "m" list_cards (list, card). Texts
// are UTF-8, as SQLite hands them out.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contact_import_check.h"
#include "thunderbird_rows_text.h"
#include "trellis/sources/thunderbird_profile.h"
#include "trellis/sources/thunderbird_rows.h"

namespace {

void CheckProfiles(std::string_view ini) {
  const std::string root = "/home/user/.thunderbird";
  const std::vector<std::string> candidates = trellis::DefaultProfileCandidates(ini, root);
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].empty()) std::abort();
    for (size_t j = 0; j < i; ++j) {
      if (candidates[j] == candidates[i]) std::abort();
    }
  }
}

void CheckRows(bool cardsListed, size_t pick, std::string_view text) {
  trellis::CThunderbirdRows rows(cardsListed);
  fuzzinput::AddRows(rows, text);
  auto book = std::make_shared<trellis::CContactBook>();
  rows.Build(*book);
  // One entry per card, then one per list.
  if (book->Count() != static_cast<size_t>(rows.CardCount() + rows.ListCount())) std::abort();
  for (uint32_t i = 0; i < book->Count(); ++i) {
    const bool isList = i >= static_cast<uint32_t>(rows.CardCount());
    if ((book->Entry(i).nObjectType == trellis::MAPI_DISTLIST) != isList) std::abort();
    if (!isList && !book->Entry(i).members.empty()) std::abort();
  }
  fuzzcheck::CheckImport(book, pick);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 2) {
    CheckProfiles(rest);
  } else {
    CheckRows((data[0] & 1) != 0, data[0] >> 2, rest);
  }
  return 0;
}
