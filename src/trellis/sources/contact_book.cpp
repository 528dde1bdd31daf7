#include "trellis/sources/contact_book.h"

#include <cstring>

namespace trellis {

namespace {

// Entry identifiers are four flag bytes (zero, as MAPI's are), the book's
// provider mark and the entry's index, little-endian.
constexpr char kProviderMark[4] = {'T', 'R', 'L', 'S'};
constexpr size_t kEntryIdSize = 12;

}  // namespace

uint32_t CContactBook::AddIndividual(CPropArray props, bool listed) {
  CContactEntry entry;
  entry.nObjectType = MAPI_MAILUSER;
  entry.props = std::move(props);
  entry.bListed = listed;
  entry.nPosition = listed ? ++m_nOffered : 0;
  m_entries.push_back(std::move(entry));
  return static_cast<uint32_t>(m_entries.size() - 1);
}

uint32_t CContactBook::AddList(CPropArray props) {
  CContactEntry entry;
  entry.nObjectType = MAPI_DISTLIST;
  entry.props = std::move(props);
  entry.nPosition = ++m_nOffered;
  m_entries.push_back(std::move(entry));
  return static_cast<uint32_t>(m_entries.size() - 1);
}

void CContactBook::AddMember(uint32_t list, uint32_t member) { m_entries[list].members.push_back(member); }

std::string CContactBook::EntryId(uint32_t index) {
  std::string id(kEntryIdSize, '\0');
  std::memcpy(id.data() + 4, kProviderMark, 4);
  for (int i = 0; i < 4; ++i) id[8 + static_cast<size_t>(i)] = static_cast<char>((index >> (8 * i)) & 0xFF);
  return id;
}

bool CContactBook::FindEntry(std::string_view entryId, uint32_t& index) const {
  if (entryId.size() != kEntryIdSize || entryId.substr(0, 4) != std::string_view("\0\0\0\0", 4) ||
      std::memcmp(entryId.data() + 4, kProviderMark, 4) != 0) {
    return false;
  }
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(entryId[8 + static_cast<size_t>(i)])) << (8 * i);
  if (value >= m_entries.size()) return false;
  index = value;
  return true;
}

std::u16string CContactBook::DisplayName(uint32_t index) const {
  const std::u16string* name = FindText(m_entries[index].props, PR_DISPLAY_NAME);
  return name ? *name : std::u16string();
}

std::u16string CContactBook::EMailAddress(uint32_t index) const {
  const std::u16string* address = FindText(m_entries[index].props, PR_EMAIL_ADDRESS);
  return address ? *address : std::u16string();
}

}  // namespace trellis
