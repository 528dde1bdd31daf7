#include "trellis/sources/thunderbird_rows.h"

#include "trellis/sources/vcard_contacts.h"

namespace trellis {

namespace {

using CValues = std::unordered_map<std::u16string, std::u16string>;

std::u16string Value(const CValues& values, const char16_t* name) {
  const auto it = values.find(name);
  return it == values.end() ? std::u16string() : it->second;
}

std::u16string Trimmed(const std::u16string& s) { return QString::fromStdU16String(s).trimmed().toStdU16String(); }

void AddText(CPropArray& props, uint32_t tag, std::u16string text) {
  if (!text.empty()) props.push_back(SPropValue::Text(tag, std::move(text)));
}

CPropArray PropsFromColumns(const CValues& card) {
  CPropArray props;
  const std::u16string first = Trimmed(Value(card, u"FirstName"));
  const std::u16string last = Trimmed(Value(card, u"LastName"));
  std::u16string name = Trimmed(Value(card, u"DisplayName"));
  if (name.empty()) {
    name = first;
    if (!name.empty() && !last.empty()) name += u' ';
    name += last;
  }
  AddText(props, PR_DISPLAY_NAME, std::move(name));
  AddText(props, PR_GIVEN_NAME, first);
  AddText(props, PR_SURNAME, last);
  AddText(props, PR_COMPANY_NAME, Trimmed(Value(card, u"Company")));
  AddText(props, PR_TITLE, Trimmed(Value(card, u"JobTitle")));
  AddText(props, PR_COMMENT, Value(card, u"Notes"));
  AddText(props, PR_PRIMARY_FAX_NUMBER, Trimmed(Value(card, u"FaxNumber")));
  const std::u16string primary = Trimmed(Value(card, u"PrimaryEmail"));
  const std::u16string second = Trimmed(Value(card, u"SecondEmail"));
  if (!primary.empty()) {
    props.push_back(SPropValue::Text(PR_EMAIL_ADDRESS, primary));
    props.push_back(SPropValue::Text(PR_ADDRTYPE, u"SMTP"));
    if (!second.empty()) {
      props.push_back(SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, {primary, second}));
      props.push_back(SPropValue::TextList(PR_CONTACT_ADDRTYPES, {u"SMTP", u"SMTP"}));
      props.push_back(SPropValue::Long(PR_CONTACT_DEFAULT_ADDRESS_INDEX, 0));
    }
  } else if (!second.empty()) {
    props.push_back(SPropValue::Text(PR_EMAIL_ADDRESS, second));
    props.push_back(SPropValue::Text(PR_ADDRTYPE, u"SMTP"));
  }
  return props;
}

CPropArray PropsOfCard(const CValues& card) {
  const auto vcard = card.find(u"_vCard");
  if (vcard != card.end()) {
    const std::string bytes = QString::fromStdU16String(vcard->second).toStdString();
    const CVCardFile parsed = ParseVCards(bytes, &IsContactProperty);
    if (!parsed.cards.empty()) return ContactPropsFromVCard(parsed.cards.front());
  }
  return PropsFromColumns(card);
}

}  // namespace

size_t CThunderbirdRows::CardIndex(const QString& uid) {
  auto it = m_cardIndex.find(uid);
  if (it == m_cardIndex.end()) {
    it = m_cardIndex.insert(uid, m_cards.size());
    m_cards.push_back(CCard{uid, {}});
  }
  return *it;
}

void CThunderbirdRows::AddCard(const QString& uid) { CardIndex(uid); }

void CThunderbirdRows::AddProperty(const QString& card, const QString& name, const QString& value) {
  if (m_bCardsListed && !m_cardIndex.contains(card)) return;
  m_cards[CardIndex(card)].values.emplace(name.toStdU16String(), value.toStdU16String());
}

void CThunderbirdRows::AddList(const QString& uid, const QString& name, const QString& description) {
  CList list{uid, {}};
  AddText(list.props, PR_DISPLAY_NAME, name.trimmed().toStdU16String());
  AddText(list.props, PR_COMMENT, description.toStdU16String());
  m_lists.push_back(std::move(list));
}

void CThunderbirdRows::AddListMember(const QString& list, const QString& card) { m_members.emplace_back(list, card); }

void CThunderbirdRows::Build(CContactBook& book) const {
  for (const CCard& card : m_cards) book.AddIndividual(PropsOfCard(card.values));
  // A list named twice is the later row, as a lookup by uid finds it.
  QHash<QString, uint32_t> listIndex;
  for (const CList& list : m_lists) listIndex.insert(list.uid, book.AddList(list.props));
  for (const auto& [list, card] : m_members) {
    const auto l = listIndex.find(list);
    const auto c = m_cardIndex.find(card);
    if (l != listIndex.end() && c != m_cardIndex.end()) book.AddMember(*l, static_cast<uint32_t>(*c));
  }
}

}  // namespace trellis
