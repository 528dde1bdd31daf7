#include "trellis/core/cabif_data.h"

#include <cstddef>
#include <unordered_map>

namespace trellis {

void CAbifData::RemoveAll() {
  ForEachList([](auto& list) { list.RemoveAll(); });
}

uint32_t CAbifData::Append(const CAbifData& other) {
  uint32_t result = 0;
  // Every list runs to its own end whatever the others did.
  ForEachListPair(const_cast<CAbifData&>(other), [&](auto& mine, auto& theirs) {
    if (mine.Append(theirs) == ABIF_E_LIMIT) result = ABIF_E_LIMIT;
  });
  return result;
}

namespace {

// Entry numbers of the appended book and what they became: 0 for an entry
// that did not fit.
using Renumbering = std::unordered_map<uint16_t, uint16_t>;

template <typename Record>
Renumbering RenumberingOf(const CArray2<Record>& source, const CArray2<Record>& dest, int32_t firstAppended) {
  Renumbering numbers;
  const int32_t appended = dest.GetCount() - firstAppended;
  for (int32_t k = 0; k < source.GetCount(); ++k) {
    const uint16_t to = k < appended ? GetNumber(dest.GetAt(firstAppended + k)) : uint16_t{0};
    numbers.emplace(GetNumber(source.GetAt(k)), to);  // the first of two equal numbers counts
  }
  return numbers;
}

// A group appended from the same book as its members names them by their new
// numbers; a member whose entry did not fit is left out rather than left
// naming whoever holds its old number here. Numbers that name no entry of
// the appended book stay as they are.
template <typename Group>
void FollowRenumbering(CArray2<Group>& groups, int32_t firstAppended, const Renumbering& numbers) {
  for (int32_t i = firstAppended; i < groups.GetCount(); ++i) {
    Group& g = groups.ElementAt(i);
    const int count = MemberCountInArray(g);
    int kept = 0;
    for (int m = 0; m < count; ++m) {
      uint16_t member = GetMember(g, m);
      if (const auto it = numbers.find(member); it != numbers.end()) {
        if (it->second == 0) continue;
        member = it->second;
      }
      SetMember(g, kept++, member);
    }
    if (kept == count) continue;
    for (int m = kept; m < count; ++m) SetMember(g, m, 0);
    StoreField<uint16_t>(reinterpret_cast<char*>(&g) + offsetof(Group, wMemberCount), static_cast<uint16_t>(kept));
  }
}

template <typename Entry, typename Group>
uint32_t AppendEntriesAndGroups(CArray2<Entry>& entries, CArray2<Group>& groups, const CArray2<Entry>& srcEntries,
                                const CArray2<Group>& srcGroups) {
  const int32_t firstEntry = entries.GetCount();
  const int32_t firstGroup = groups.GetCount();
  uint32_t result = 0;
  if (entries.AppendRenumbered(srcEntries) == ABIF_E_LIMIT) result = ABIF_E_LIMIT;
  if (groups.AppendRenumbered(srcGroups) == ABIF_E_LIMIT) result = ABIF_E_LIMIT;
  FollowRenumbering(groups, firstGroup, RenumberingOf(srcEntries, entries, firstEntry));
  return result;
}

}  // namespace

uint32_t CAbifData::AppendRenumbered(const CAbifData& other) {
  if (&other == this) {
    // The lists grow while they are read: a book appended to itself is read
    // from a copy.
    const CAbifData copy(other);  // NOLINT(performance-unnecessary-copy-initialization)
    return AppendRenumbered(copy);
  }
  uint32_t result = 0;
  auto note = [&](uint32_t rc) {
    if (rc == ABIF_E_LIMIT) result = ABIF_E_LIMIT;
  };
  // Kind order, every list to its own end, as the plain append.
  note(AppendEntriesAndGroups(m_MyFax, m_MyFaxGroup, other.m_MyFax, other.m_MyFaxGroup));
  note(AppendEntriesAndGroups(m_Fax, m_FaxGroup, other.m_Fax, other.m_FaxGroup));
  note(AppendEntriesAndGroups(m_EMail, m_EMailGroup, other.m_EMail, other.m_EMailGroup));
  note(m_ServerAddress.AppendRenumbered(other.m_ServerAddress));
  note(m_EMailSubject.AppendRenumbered(other.m_EMailSubject));
  note(m_EMailBody.AppendRenumbered(other.m_EMailBody));
  return result;
}

void CAbifData::Sort() {
  ForEachList([](auto& list) { list.Sort(); });
}

bool CAbifData::IsSorted() const {
  bool sorted = true;
  const_cast<CAbifData*>(this)->ForEachList([&](auto& list) { sorted = sorted && list.m_bSorted; });
  return sorted;
}

bool CAbifData::IsEqual(const CAbifData& other, uint32_t categories) const {
  // Compare sorted working copies so that neither caller's book changes.
  // The copies keep every record of their source (they take its limits), so
  // a list whose limit was raised above the default still compares by
  // content rather than by what a default-limited copy could hold.
  const CAbifData* a = this;
  const CAbifData* b = &other;
  CAbifData copyA, copyB;
  if (!a->IsSorted()) {
    copyA = *a;
    copyA.Sort();
    a = &copyA;
  }
  if (!b->IsSorted()) {
    copyB = *b;
    copyB.Sort();
    b = &copyB;
  }
  if ((categories & ABIF_CAT_PCFAX) &&
      !(a->m_MyFax.IsEqualTo(b->m_MyFax) && a->m_MyFaxGroup.IsEqualTo(b->m_MyFaxGroup)))
    return false;
  if ((categories & ABIF_CAT_FAX) && !(a->m_Fax.IsEqualTo(b->m_Fax) && a->m_FaxGroup.IsEqualTo(b->m_FaxGroup)))
    return false;
  if ((categories & ABIF_CAT_EMAIL) &&
      !(a->m_EMail.IsEqualTo(b->m_EMail) && a->m_EMailGroup.IsEqualTo(b->m_EMailGroup)))
    return false;
  if ((categories & ABIF_CAT_SERVER) && !a->m_ServerAddress.IsEqualTo(b->m_ServerAddress)) return false;
  if ((categories & ABIF_CAT_SUBJECT) && !a->m_EMailSubject.IsEqualTo(b->m_EMailSubject)) return false;
  if ((categories & ABIF_CAT_BODY) && !a->m_EMailBody.IsEqualTo(b->m_EMailBody)) return false;
  return true;
}

}  // namespace trellis
