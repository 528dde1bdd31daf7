// The contacts of one opened address book, as both readers leave them:
// individuals and lists with their MAPI properties, in the order of their
// source, and the members of each list. A list may hold lists, itself
// included; whoever walks the lists stops the cycles.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trellis/sources/mapi_props.h"

namespace trellis {

struct CContactEntry {
  int32_t nObjectType = MAPI_MAILUSER;  // MAPI_MAILUSER or MAPI_DISTLIST
  CPropArray props;                     // besides identifier and object type
  std::vector<uint32_t> members;        // entry indexes, in list order
  bool bListed = true;                  // offered in the selection dialog
  int64_t nPosition = 0;                // its place among the entries offered (1 = first), 0 when not offered
};

class CContactBook {
 public:
  // Add an entry and return its index. An entry that is not listed only
  // exists as a member of a list (a list member known only by its address).
  uint32_t AddIndividual(CPropArray props, bool listed = true);
  uint32_t AddList(CPropArray props);
  void AddMember(uint32_t list, uint32_t member);

  size_t Count() const { return m_entries.size(); }
  const CContactEntry& Entry(uint32_t index) const { return m_entries[index]; }

  // The entry identifier of an entry (PR_ENTRYID), and back; false for an
  // identifier that names no entry of this book.
  static std::string EntryId(uint32_t index);
  bool FindEntry(std::string_view entryId, uint32_t& index) const;

  // What the selection dialog shows of an entry.
  std::u16string DisplayName(uint32_t index) const;
  std::u16string EMailAddress(uint32_t index) const;

 private:
  std::vector<CContactEntry> m_entries;
  int64_t m_nOffered = 0;
};

}  // namespace trellis
