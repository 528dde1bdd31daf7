#include "trellis/sources/contact_addr_book.h"

namespace trellis {

namespace {

// The values of `tags` in their order, as GetProps and table rows give them.
HRESULT Select(const CPropArray& all, std::span<const uint32_t> tags, CPropArray& out) {
  HRESULT hr = S_OK;
  out.clear();
  out.reserve(tags.size());
  for (const uint32_t tag : tags) {
    if (const SPropValue* v = FindProp(all, tag)) {
      out.push_back(*v);
    } else {
      out.push_back(SPropValue::Error(tag, static_cast<int32_t>(MAPI_E_NOT_FOUND)));
      hr = MAPI_W_ERRORS_RETURNED;
    }
  }
  return hr;
}

class CMembersTable : public IMapiTable {
 public:
  CMembersTable(std::shared_ptr<const CContactBook> book, uint32_t list) : m_pBook(std::move(book)), m_nList(list) {}

  HRESULT SetColumns(std::span<const uint32_t> tags) override {
    m_columns.assign(tags.begin(), tags.end());
    return S_OK;
  }
  HRESULT SeekRow(int32_t bookmark, int32_t rowCount) override {
    if (bookmark != BOOKMARK_BEGINNING) return MAPI_E_NO_SUPPORT;
    const auto& members = m_pBook->Entry(m_nList).members;
    int64_t row = rowCount;
    if (row < 0) row = 0;
    m_nRow = row > static_cast<int64_t>(members.size()) ? members.size() : static_cast<size_t>(row);
    return S_OK;
  }
  HRESULT QueryRows(int32_t rowCount, CRowSet& rows) override {
    rows.clear();
    const auto& members = m_pBook->Entry(m_nList).members;
    while (rowCount-- > 0 && m_nRow < members.size()) {
      CPropArray row;
      Select(CContactAddrBook::AllProps(*m_pBook, members[m_nRow]), m_columns, row);
      rows.push_back(std::move(row));
      ++m_nRow;
    }
    return S_OK;
  }

 private:
  std::shared_ptr<const CContactBook> m_pBook;
  uint32_t m_nList;
  std::vector<uint32_t> m_columns{PR_DISPLAY_NAME, PR_ENTRYID, PR_OBJECT_TYPE};
  size_t m_nRow = 0;
};

class CContactEntryObject : public IMapiProp {
 public:
  CContactEntryObject(std::shared_ptr<const CContactBook> book, uint32_t index)
      : m_pBook(std::move(book)), m_nIndex(index) {}

  HRESULT GetProps(std::span<const uint32_t> tags, std::unique_ptr<CPropArray>& values) override {
    values = std::make_unique<CPropArray>();
    CPropArray all = CContactAddrBook::AllProps(*m_pBook, m_nIndex);
    if (tags.empty()) {
      *values = std::move(all);
      return S_OK;
    }
    return Select(all, tags, *values);
  }
  HRESULT GetPropList(std::vector<uint32_t>& tags) override {
    tags.clear();
    for (const SPropValue& v : CContactAddrBook::AllProps(*m_pBook, m_nIndex)) tags.push_back(v.ulPropTag);
    return S_OK;
  }
  HRESULT GetContentsTable(std::unique_ptr<IMapiTable>& table) override {
    if (m_pBook->Entry(m_nIndex).nObjectType != MAPI_DISTLIST) return MAPI_E_NO_SUPPORT;
    table = std::make_unique<CMembersTable>(m_pBook, m_nIndex);
    return S_OK;
  }

 private:
  std::shared_ptr<const CContactBook> m_pBook;
  uint32_t m_nIndex;
};

}  // namespace

CAddressPicker PickEveryListedEntry() {
  return [](QWidget*, const CAdrParm&, const CContactBook& book, std::vector<uint32_t>& chosen) -> HRESULT {
    chosen.clear();
    for (uint32_t i = 0; i < book.Count(); ++i) {
      if (book.Entry(i).bListed) chosen.push_back(i);
    }
    return S_OK;
  };
}

CContactAddrBook::CContactAddrBook(std::shared_ptr<const CContactBook> book, CAddressPicker picker)
    : m_pBook(std::move(book)), m_picker(std::move(picker)) {}

CPropArray CContactAddrBook::AllProps(const CContactBook& book, uint32_t index) {
  const CContactEntry& entry = book.Entry(index);
  CPropArray all;
  all.reserve(entry.props.size() + 4);
  const std::string id = CContactBook::EntryId(index);
  all.push_back(SPropValue::Binary(PR_ENTRYID, id));
  all.push_back(SPropValue::Binary(PR_RECORD_KEY, id));
  all.push_back(SPropValue::Long(PR_OBJECT_TYPE, entry.nObjectType));
  all.push_back(SPropValue::Long(PR_DISPLAY_TYPE, entry.nObjectType == MAPI_DISTLIST ? DT_DISTLIST : DT_MAILUSER));
  all.insert(all.end(), entry.props.begin(), entry.props.end());
  return all;
}

HRESULT CContactAddrBook::OpenEntry(std::string_view entryId, uint32_t& objectType, std::unique_ptr<IMapiProp>& entry) {
  uint32_t index = 0;
  if (!m_pBook->FindEntry(entryId, index)) return MAPI_E_INVALID_ENTRYID;
  objectType = static_cast<uint32_t>(m_pBook->Entry(index).nObjectType);
  entry = std::make_unique<CContactEntryObject>(m_pBook, index);
  return S_OK;
}

int64_t CContactAddrBook::PositionOf(std::string_view entryId) const {
  uint32_t index = 0;
  return m_pBook->FindEntry(entryId, index) ? m_pBook->Entry(index).nPosition : 0;
}

HRESULT CContactAddrBook::Address(QWidget* parent, const CAdrParm& parm, std::unique_ptr<CAdrList>& list) {
  std::vector<uint32_t> chosen;
  const HRESULT hr = m_picker(parent, parm, *m_pBook, chosen);
  if (FAILED(hr)) return hr;
  auto result = std::make_unique<CAdrList>();
  static constexpr uint32_t kColumns[] = {PR_ENTRYID, PR_OBJECT_TYPE, PR_DISPLAY_NAME, PR_EMAIL_ADDRESS};
  for (const uint32_t index : chosen) {
    if (index >= m_pBook->Count()) continue;
    CAdrEntry entry;
    entry.props = std::make_unique<CPropArray>();
    Select(AllProps(*m_pBook, index), kColumns, *entry.props);
    result->push_back(std::move(entry));
  }
  list = std::move(result);
  return S_OK;
}

}  // namespace trellis
