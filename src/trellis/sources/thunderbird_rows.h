// The rows of Thunderbird's address book tables and the contacts they make.
// The reader gathers the rows in the order it fetches them; the mapping from
// rows to contacts lives here, apart from the SQL, so that it also runs on
// rows that come from anywhere else (the fuzz target feeds it directly).
#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "trellis/sources/contact_book.h"

namespace trellis {

class CThunderbirdRows {
 public:
  // `cardsListed`: the file has the older layout's `cards` table, whose rows
  // alone are cards; properties of any other card belong to a deleted one.
  explicit CThunderbirdRows(bool cardsListed) : m_bCardsListed(cardsListed) {}

  // A row of `cards`.
  void AddCard(const QString& uid);
  // A row of `properties`; the first value of a name is the card's.
  void AddProperty(const QString& card, const QString& name, const QString& value);
  // A row of `lists`.
  void AddList(const QString& uid, const QString& name, const QString& description);
  // A row of `list_cards`; kept only when it names a known list and card.
  void AddListMember(const QString& list, const QString& card);

  int CardCount() const { return static_cast<int>(m_cards.size()); }
  int ListCount() const { return static_cast<int>(m_lists.size()); }

  // Every card in order (from its _vCard when that holds a card, else from
  // its columns), then every list, then the members of the lists.
  void Build(CContactBook& book) const;

 private:
  struct CCard {
    QString uid;
    std::unordered_map<std::u16string, std::u16string> values;
  };
  struct CList {
    QString uid;
    CPropArray props;
  };

  size_t CardIndex(const QString& uid);

  bool m_bCardsListed;
  std::vector<CCard> m_cards;
  QHash<QString, size_t> m_cardIndex;
  std::vector<CList> m_lists;
  std::vector<std::pair<QString, QString>> m_members;  // list, card
};

}  // namespace trellis
