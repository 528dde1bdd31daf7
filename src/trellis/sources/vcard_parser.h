// The vCard reader: cards of versions 2.1, 3.0 and 4.0 as phones, mail
// programs and web address books write them, read into properties with their
// parameters decoded. It turns no card into a contact (vcard_contacts.h does).
//
// Lines may end in CR LF, LF or CR and are unfolded (a line starting with a
// space or tab continues the previous one); names and parameters are taken
// in any case, group prefixes ("item1.") dropped; parameters with and
// without names ("TEL;WORK;FAX", "TYPE=work,fax", "PREF=1", quoted lists);
// quoted-printable values with soft line breaks and CHARSET; base64 values
// (photos, keys, also the unindented lines of version 2.1) are skipped whole;
// an AGENT card nested in a card is passed over. A card without its END, or
// with a line that is no property, is skipped and counted; reading goes on
// with the next card.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trellis {

struct CVCardProperty {
  std::string strName;             // upper case, without group prefix
  std::vector<std::string> types;  // TYPE values and nameless parameters, upper case
  int nPref = 0;                   // 1 (most preferred) to 100; 0 when not preferred
  std::string strValueType;        // VALUE parameter, upper case ("URI")
  bool bBinary = false;            // base64: the value was skipped
  // The value in UTF-16 after quoted-printable and charset decoding, still
  // with its backslash escapes (structured values split on them).
  std::u16string strValue;

  bool HasType(std::string_view upperType) const;
};

struct CVCard {
  std::vector<CVCardProperty> props;

  // The first property of that name, or null.
  const CVCardProperty* Find(std::string_view upperName) const;
};

struct CVCardCounts {
  int nMalformed = 0;  // cards skipped because they were broken
  int nFound = 0;      // cards begun, read or skipped
};

struct CVCardFile : CVCardCounts {
  std::vector<CVCard> cards;
};

// Which properties to keep (upper-case names); the others are passed over
// without decoding their values.
using VCardPropertyFilter = bool (*)(std::string_view upperName);

// Reads every card of a file's bytes (UTF-8, or UTF-16 with a byte-order
// mark). Never fails: what cannot be read is skipped and counted.
CVCardFile ParseVCards(std::string_view bytes, VCardPropertyFilter keep = nullptr);

// The same, handing each card to `sink` as soon as it is read, so that a
// large file is never held as cards all at once.
using VCardSink = std::function<void(CVCard&&)>;
CVCardCounts ParseVCards(std::string_view bytes, VCardPropertyFilter keep, const VCardSink& sink);

// Text values: the escapes "\\", "\,", "\;", "\:" and "\n" ("\N") undone, a
// new line becoming CR LF; any other backslash stays.
std::u16string UnescapeVCardText(std::u16string_view value);
// A structured value (N, ORG, ADR) split on its unescaped semicolons, each
// component unescaped.
std::vector<std::u16string> SplitVCardStructured(std::u16string_view value);

}  // namespace trellis
