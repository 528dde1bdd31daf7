#include "trellis/core/cabif_data.h"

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

uint32_t CAbifData::AppendRenumbered(const CAbifData& other) {
  uint32_t result = 0;
  ForEachListPair(const_cast<CAbifData&>(other), [&](auto& mine, auto& theirs) {
    if (mine.AppendRenumbered(theirs) == ABIF_E_LIMIT) result = ABIF_E_LIMIT;
  });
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
