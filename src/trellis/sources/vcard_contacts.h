// Cards become contacts: the MAPI properties of an individual or a list from
// a vCard, and a whole vCard file read into a contact book with the members
// of its groups resolved.
#pragma once
#include <string_view>

#include "trellis/sources/contact_book.h"
#include "trellis/sources/vcard_parser.h"

namespace trellis {

// The properties a contact book keeps of a card (see vcard_contacts.cpp).
bool IsContactProperty(std::string_view upperName);

// KIND:group or X-ADDRESSBOOKSERVER-KIND:group.
bool IsVCardGroup(const CVCard& card);

// The properties of the card's contact: display name (FN, else N as "given
// family"), given name and surname, company (first part of ORG), title,
// comment (NOTE), the first fax number of each kind (TEL typed fax: work to
// business, home to home, neither to primary), the preferred e-mail address
// (else the first) with its type, and all addresses with their types and
// the preferred one's index when there are two or more. E-mail addresses
// are SMTP unless version 2.1 typed them for another mail system (X400...).
CPropArray ContactPropsFromVCard(const CVCard& card);

struct CVCardReadStats {
  int nCards = 0;              // contacts and lists read
  int nMalformed = 0;          // broken cards skipped
  int nFound = 0;              // cards begun: read or skipped
  int nUnresolvedMembers = 0;  // group members naming no card of the file
};

// Reads a whole vCard file into `book`: one entry per card in file order,
// groups as lists whose members are found by UID ("urn:uuid:...") among the
// file's cards; a "mailto:" member becomes an individual of its own, known
// only by that address and not offered by itself.
CVCardReadStats ReadVCardContacts(std::string_view bytes, CContactBook& book);

}  // namespace trellis
