#include "trellis/sources/vcard_contacts.h"

#include <string>
#include <unordered_map>

#include "platform/ascii.h"
namespace trellis {

namespace {

constexpr std::u16string_view kSmtp = u"SMTP";

using platform::StartsWithNoCase;

std::u16string Trimmed(std::u16string_view s) { return std::u16string(platform::Trim(s, u" \t\r\n")); }

std::u16string TextOf(const CVCardProperty& p) { return Trimmed(UnescapeVCardText(p.strValue)); }

// "tel:+1-418-656-9254;ext=102" dials as "+1-418-656-9254".
std::u16string TelNumber(const CVCardProperty& p) {
  std::u16string number = TextOf(p);
  if (StartsWithNoCase(number, u"tel:")) {
    number.erase(0, 4);
    const size_t semicolon = number.find(u';');
    if (semicolon != std::u16string::npos) number.resize(semicolon);
  }
  return Trimmed(number);
}

std::u16string EMailAddressOf(const CVCardProperty& p) {
  std::u16string address = TextOf(p);
  if (StartsWithNoCase(address, u"mailto:")) address.erase(0, 7);
  return Trimmed(address);
}

// The mail systems of version 2.1 besides the internet's.
std::u16string EMailTypeOf(const CVCardProperty& p) {
  static const char* const kOtherSystems[] = {"AOL",     "APPLELINK",  "ATTMAIL", "CIS", "EWORLD", "IBMMAIL",
                                              "MCIMAIL", "POWERSHARE", "PRODIGY", "TLX", "X400"};
  for (const char* system : kOtherSystems) {
    if (p.HasType(system)) return std::u16string(system, system + std::char_traits<char>::length(system));
  }
  return std::u16string(kSmtp);
}

// "urn:uuid:ABC" and "abc" name the same card.
std::u16string UidKey(std::u16string_view uid) {
  std::u16string key = Trimmed(uid);
  if (StartsWithNoCase(key, u"urn:uuid:")) key.erase(0, 9);
  for (char16_t& c : key) c = platform::AsciiLower(c);
  return key;
}

void AddText(CPropArray& props, uint32_t tag, std::u16string text) {
  if (!text.empty()) props.push_back(SPropValue::Text(tag, std::move(text)));
}

struct CNameParts {
  std::u16string family, given;
};

CNameParts NameParts(const CVCard& card) {
  CNameParts parts;
  if (const CVCardProperty* n = card.Find("N")) {
    const std::vector<std::u16string> components = SplitVCardStructured(n->strValue);
    if (!components.empty()) parts.family = Trimmed(components[0]);
    if (components.size() > 1) parts.given = Trimmed(components[1]);
  }
  return parts;
}

std::u16string DisplayNameOf(const CVCard& card, const CNameParts& parts) {
  if (const CVCardProperty* fn = card.Find("FN")) {
    std::u16string name = TextOf(*fn);
    if (!name.empty()) return name;
  }
  std::u16string name = parts.given;
  if (!name.empty() && !parts.family.empty()) name += u' ';
  name += parts.family;
  return name;
}

void AddFaxNumbers(const CVCard& card, CPropArray& props) {
  std::u16string primary, business, home;
  for (const CVCardProperty& p : card.props) {
    if (p.strName != "TEL" || !p.HasType("FAX")) continue;
    const std::u16string number = TelNumber(p);
    if (number.empty()) continue;
    const bool work = p.HasType("WORK");
    const bool atHome = p.HasType("HOME");
    if (!work && !atHome && primary.empty()) primary = number;
    if (work && business.empty()) business = number;
    if (atHome && home.empty()) home = number;
  }
  AddText(props, PR_PRIMARY_FAX_NUMBER, std::move(primary));
  AddText(props, PR_BUSINESS_FAX_NUMBER, std::move(business));
  AddText(props, PR_HOME_FAX_NUMBER, std::move(home));
}

void AddEMailAddresses(const CVCard& card, CPropArray& props) {
  std::vector<std::u16string> addresses, types;
  size_t preferred = 0;
  int bestPref = 0;
  for (const CVCardProperty& p : card.props) {
    if (p.strName != "EMAIL") continue;
    std::u16string address = EMailAddressOf(p);
    if (address.empty()) continue;
    if (p.nPref > 0 && (bestPref == 0 || p.nPref < bestPref)) {
      bestPref = p.nPref;
      preferred = addresses.size();
    }
    addresses.push_back(std::move(address));
    types.push_back(EMailTypeOf(p));
  }
  if (addresses.empty()) return;
  props.push_back(SPropValue::Text(PR_EMAIL_ADDRESS, addresses[preferred]));
  props.push_back(SPropValue::Text(PR_ADDRTYPE, types[preferred]));
  if (addresses.size() >= 2) {
    props.push_back(SPropValue::TextList(PR_CONTACT_EMAIL_ADDRESSES, std::move(addresses)));
    props.push_back(SPropValue::TextList(PR_CONTACT_ADDRTYPES, std::move(types)));
    props.push_back(SPropValue::Long(PR_CONTACT_DEFAULT_ADDRESS_INDEX, static_cast<int32_t>(preferred)));
  }
}

bool IsMemberProperty(const CVCardProperty& p) {
  return p.strName == "MEMBER" || p.strName == "X-ADDRESSBOOKSERVER-MEMBER";
}

}  // namespace

bool IsContactProperty(std::string_view name) {
  // Laid out by hand: the formatter would set these names in two wide columns.
  // clang-format off
  static constexpr std::string_view kKept[] = {"FN",   "N",   "ORG",  "TITLE",  "NOTE",
                                               "TEL",  "EMAIL", "UID", "KIND", "X-ADDRESSBOOKSERVER-KIND",
                                               "MEMBER", "X-ADDRESSBOOKSERVER-MEMBER"};
  // clang-format on
  for (std::string_view k : kKept) {
    if (k == name) return true;
  }
  return false;
}

bool IsVCardGroup(const CVCard& card) {
  for (const CVCardProperty& p : card.props) {
    if ((p.strName == "KIND" || p.strName == "X-ADDRESSBOOKSERVER-KIND") &&
        UidKey(UnescapeVCardText(p.strValue)) == u"group") {
      return true;
    }
  }
  return false;
}

CPropArray ContactPropsFromVCard(const CVCard& card) {
  CPropArray props;
  props.reserve(12);
  const CNameParts parts = NameParts(card);
  AddText(props, PR_DISPLAY_NAME, DisplayNameOf(card, parts));
  AddText(props, PR_GIVEN_NAME, parts.given);
  AddText(props, PR_SURNAME, parts.family);
  if (const CVCardProperty* org = card.Find("ORG")) {
    const std::vector<std::u16string> units = SplitVCardStructured(org->strValue);
    if (!units.empty()) AddText(props, PR_COMPANY_NAME, Trimmed(units[0]));
  }
  if (const CVCardProperty* title = card.Find("TITLE")) AddText(props, PR_TITLE, TextOf(*title));
  if (const CVCardProperty* note = card.Find("NOTE")) AddText(props, PR_COMMENT, UnescapeVCardText(note->strValue));
  if (IsVCardGroup(card)) return props;
  AddFaxNumbers(card, props);
  AddEMailAddresses(card, props);
  return props;
}

CVCardReadStats ReadVCardContacts(std::string_view bytes, CContactBook& book) {
  CVCardReadStats stats;
  std::unordered_map<std::u16string, uint32_t> byUid;
  // Groups keep their member references until every card is known.
  struct CGroup {
    uint32_t list;
    std::vector<CVCardProperty> members;
  };
  std::vector<CGroup> groups;
  const CVCardCounts counts = ParseVCards(bytes, &IsContactProperty, [&](CVCard&& card) {
    ++stats.nCards;
    const bool group = IsVCardGroup(card);
    const uint32_t index =
        group ? book.AddList(ContactPropsFromVCard(card)) : book.AddIndividual(ContactPropsFromVCard(card));
    if (group) {
      CGroup g{index, {}};
      for (CVCardProperty& p : card.props) {
        if (IsMemberProperty(p)) g.members.push_back(std::move(p));
      }
      groups.push_back(std::move(g));
    }
    if (const CVCardProperty* uid = card.Find("UID")) {
      std::u16string key = UidKey(UnescapeVCardText(uid->strValue));
      if (!key.empty()) byUid.emplace(std::move(key), index);  // the first card of a UID keeps it
    }
  });
  stats.nMalformed = counts.nMalformed;
  stats.nFound = counts.nFound;

  std::unordered_map<std::u16string, uint32_t> byAddress;  // "mailto:" members
  for (const CGroup& g : groups) {
    const uint32_t list = g.list;
    for (const CVCardProperty& p : g.members) {
      const std::u16string value = Trimmed(UnescapeVCardText(p.strValue));
      if (StartsWithNoCase(value, u"mailto:")) {
        const std::u16string address = Trimmed(std::u16string_view(value).substr(7));
        if (address.empty()) {
          ++stats.nUnresolvedMembers;
          continue;
        }
        std::u16string key = address;
        for (char16_t& c : key) c = platform::AsciiLower(c);
        auto it = byAddress.find(key);
        if (it == byAddress.end()) {
          CPropArray props;
          props.push_back(SPropValue::Text(PR_DISPLAY_NAME, address));
          props.push_back(SPropValue::Text(PR_EMAIL_ADDRESS, address));
          props.push_back(SPropValue::Text(PR_ADDRTYPE, std::u16string(kSmtp)));
          it = byAddress.emplace(std::move(key), book.AddIndividual(std::move(props), false)).first;
        }
        book.AddMember(list, it->second);
        continue;
      }
      const auto it = byUid.find(UidKey(value));
      if (it == byUid.end()) {
        ++stats.nUnresolvedMembers;
        continue;
      }
      book.AddMember(list, it->second);
    }
  }
  return stats;
}

}  // namespace trellis
