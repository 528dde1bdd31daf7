// CAbifData: one address book, nine lists in kind order.
#pragma once
#include <cstdint>
#include <tuple>

#include "trellis/core/carray2.h"

namespace trellis {

class CAbifData {
 public:
  CAbifData() = default;
  CAbifData(const CAbifData&) = default;
  CAbifData& operator=(const CAbifData&) = default;

  CArray2<CAbifMyFaxData> m_MyFax;
  CArray2<CAbifMyFaxGroupData> m_MyFaxGroup;
  CArray2<CAbifFaxData> m_Fax;
  CArray2<CAbifFaxGroupData> m_FaxGroup;
  CArray2<CAbifEMailData> m_EMail;
  CArray2<CAbifEMailGroupData> m_EMailGroup;
  CArray2<CAbifServerAddressData> m_ServerAddress;
  CArray2<CAbifEMailSubjectData> m_EMailSubject;
  CArray2<CAbifEMailBodyData> m_EMailBody;

  uint32_t AddMyFax(int32_t count, const CAbifMyFaxData* records) { return m_MyFax.AddRecords(count, records); }
  uint32_t AddMyFaxGroup(int32_t count, const CAbifMyFaxGroupData* records) {
    return m_MyFaxGroup.AddRecords(count, records);
  }
  uint32_t AddFax(int32_t count, const CAbifFaxData* records) { return m_Fax.AddRecords(count, records); }
  uint32_t AddFaxGroup(int32_t count, const CAbifFaxGroupData* records) {
    return m_FaxGroup.AddRecords(count, records);
  }
  uint32_t AddEMail(int32_t count, const CAbifEMailData* records) { return m_EMail.AddRecords(count, records); }
  uint32_t AddEMailGroup(int32_t count, const CAbifEMailGroupData* records) {
    return m_EMailGroup.AddRecords(count, records);
  }
  uint32_t AddServerAddress(int32_t count, const CAbifServerAddressData* records) {
    return m_ServerAddress.AddRecords(count, records);
  }
  uint32_t AddEMailSubject(int32_t count, const CAbifEMailSubjectData* records) {
    return m_EMailSubject.AddRecords(count, records);
  }
  uint32_t AddEMailBody(int32_t count, const CAbifEMailBodyData* records) {
    return m_EMailBody.AddRecords(count, records);
  }

  // The list of a record kind, for code that works on every kind alike.
  template <typename Record>
  CArray2<Record>& List();
  template <typename Record>
  const CArray2<Record>& List() const {
    return const_cast<CAbifData*>(this)->List<Record>();
  }

  // Calls fn(list) for each of the nine lists in kind order.
  template <typename Fn>
  void ForEachList(Fn&& fn) {
    fn(m_MyFax);
    fn(m_MyFaxGroup);
    fn(m_Fax);
    fn(m_FaxGroup);
    fn(m_EMail);
    fn(m_EMailGroup);
    fn(m_ServerAddress);
    fn(m_EMailSubject);
    fn(m_EMailBody);
  }
  // Calls fn(mine, theirs) for the matching lists of two books in kind order.
  template <typename Fn>
  void ForEachListPair(CAbifData& other, Fn&& fn) {
    fn(m_MyFax, other.m_MyFax);
    fn(m_MyFaxGroup, other.m_MyFaxGroup);
    fn(m_Fax, other.m_Fax);
    fn(m_FaxGroup, other.m_FaxGroup);
    fn(m_EMail, other.m_EMail);
    fn(m_EMailGroup, other.m_EMailGroup);
    fn(m_ServerAddress, other.m_ServerAddress);
    fn(m_EMailSubject, other.m_EMailSubject);
    fn(m_EMailBody, other.m_EMailBody);
  }

  void RemoveAll();
  // Exchanges the whole content and every limit with `other`; never fails,
  // so a book built aside takes a caller's book's place all at once.
  void Swap(CAbifData& other) noexcept {
    ForEachListPair(other, [](auto& mine, auto& theirs) { mine.Swap(theirs); });
  }
  uint32_t Append(const CAbifData& other);
  // Appends under free entry numbers. A group names the members it brings
  // along by their new numbers (see FollowRenumbering in the source).
  uint32_t AppendRenumbered(const CAbifData& other);
  void Sort();
  bool IsEqual(const CAbifData& other, uint32_t categories) const;
  bool IsSorted() const;
};

// The list of each kind, a kind a line.
// clang-format off
template <> inline CArray2<CAbifMyFaxData>& CAbifData::List<CAbifMyFaxData>() { return m_MyFax; }
template <> inline CArray2<CAbifMyFaxGroupData>& CAbifData::List<CAbifMyFaxGroupData>() { return m_MyFaxGroup; }
template <> inline CArray2<CAbifFaxData>& CAbifData::List<CAbifFaxData>() { return m_Fax; }
template <> inline CArray2<CAbifFaxGroupData>& CAbifData::List<CAbifFaxGroupData>() { return m_FaxGroup; }
template <> inline CArray2<CAbifEMailData>& CAbifData::List<CAbifEMailData>() { return m_EMail; }
template <> inline CArray2<CAbifEMailGroupData>& CAbifData::List<CAbifEMailGroupData>() { return m_EMailGroup; }
template <> inline CArray2<CAbifServerAddressData>& CAbifData::List<CAbifServerAddressData>() { return m_ServerAddress; }
template <> inline CArray2<CAbifEMailSubjectData>& CAbifData::List<CAbifEMailSubjectData>() { return m_EMailSubject; }
template <> inline CArray2<CAbifEMailBodyData>& CAbifData::List<CAbifEMailBodyData>() { return m_EMailBody; }
// clang-format on

}  // namespace trellis
