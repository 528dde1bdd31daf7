// An address book as people and scripts read it: a table per list, or one
// JSON object that the trellis command takes back.
//
//   {"fax": [{"number": 1, "name": "Lab", "phone": "0123"}],
//    "fax_groups": [{"number": 1, "name": "All", "members": [1]}],
//    "email": [{"number": 1, "name": "Ann", "address": "ann@example.org"}],
//    "email_groups": [{"number": 1, "name": "Team", "members": [1]}],
//    "servers": [{"number": 1, "type": 1, "name": "Scans", "server": "ftp.example.com", "port": 21,
//                 "detail1": "scans/in", "detail2": "", "detail3": "", "detail4": ""}],
//    "subject": "Scan", "body": "Attached.",
//    "pcfax": [{"number": 1, "name": "Lab", "phone": "0123", "company": "Acme",
//               "note": "", "comm_mode": 0, "registered": 1700000000, "optional": ""}],
//    "pcfax_groups": [{"number": 1, "name": "All", "members": [1], "registered": 1700000000}],
//    "base": {"email": "3f0c...", "fax": "...", "servers": "...", "subject": "...", "body": "..."}}
//
// Every field of every record is there, so a book goes to JSON and back
// unchanged. The device lists and the PC-fax lists are separate sets: each
// command says which it takes, and a key it does not know is refused. A list
// left out of the JSON is not part of the book; what that means (keep the
// device's list, or an empty one) is the command's business.
//
// "base" is what `trellis device read` adds: a fingerprint (SHA-256 of the
// category's records in entry-number order) of each device category as it
// was read. `trellis device write` compares them with the device and with
// the edited lists, so it can tell an edit from a change someone else made
// on the device in the meantime.
//
// Texts must fit their fields (device fields count UTF-8 bytes, the PC-fax
// file counts UTF-16 units) and hold no control characters (the PC-fax note
// and the e-mail body may hold line breaks and tabs). In a server entry the
// four further texts ("detail1" to "detail4") may be left out; they then
// keep the text of the device's entry with the same number, as JSON written
// before they were part of it expects.
#pragma once
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "failure.h"

namespace cli {

enum ListSet : unsigned {
  kDeviceLists = 1,  // fax, fax_groups, email, email_groups, servers, subject, body (and base)
  kPcFaxLists = 2,   // pcfax, pcfax_groups
};

// What a JSON book held besides its records.
struct JsonBook {
  std::set<std::string> lists;              // the keys of the lists present
  std::map<std::string, std::string> base;  // "base": category name -> fingerprint
  // The optional texts each entry left out: list key -> index in the list
  // -> field keys. They are empty in the book.
  std::map<std::string, std::map<size_t, std::set<std::string>>> textsLeftOut;
};

// Fills `book` (empty) with the lists of `accepted` that the JSON holds.
// False with the reason, naming the list, the entry and the field, on bad
// input.
bool BookFromJson(const std::string& json, unsigned accepted, void* book, JsonBook* info, Reason* error);

// Copies `book`, read from JSON as `info` tells, into `out` (empty), with
// the texts its server entries left out taken from the entry of the same
// number in `current` (the device's book). False when `out` takes no more.
bool TakeLeftOutTexts(void* book, const JsonBook& info, void* current, void* out);

// Entry numbers used once per list, and group members that are entries of
// the book (or of `moreEntries`, when given: the file an add goes to). Only
// the lists named in `fromJson`, and groups whose entries are among them,
// are checked; the others are the device's as it holds them. Faults are
// named by their place in the JSON, or as the device's.
bool CheckBook(void* book, unsigned lists, void* moreEntries, const std::set<std::string>& fromJson, Reason* error);

// The lists of `lists`, every one of them, as indented JSON; with
// `withBase`, the fingerprints of the device categories as well.
std::string BookToJson(void* book, unsigned lists, bool withBase = false);
// Only the lists named by `keys` ("fax", "pcfax", ...), so that a command
// given this JSON changes those lists and leaves the others as they are.
std::string ListsToJson(void* book, const std::set<std::string>& keys);

// The fingerprint of each device category of `book`, by category name.
std::map<std::string, std::string> Fingerprints(void* book);

// Copies the records of the list `key` from one book to another.
bool CopyList(void* from, void* to, const std::string& key);

// The device categories ("email", "fax", ...) in which two books differ,
// record for record as the library compares them when it decides what to
// write (entry-number order; member order counts), in the order the device
// writes them.
std::vector<std::string> DifferingCategories(void* a, void* b);

// The device always holds one subject and one body; having none is having
// an empty one there. Adds an empty record to each of the lists `keys`
// names ("subject", "body") that holds no record, so that writing "none"
// (null in JSON) makes the device hold none, as reading it says.
void NoneAsEmpty(void* book, const std::set<std::string>& keys);

// Tables for the terminal; texts are shown with control characters escaped.
// The device table leaves out the server entries' further texts, which may
// hold log-in data.
void PrintBookTable(void* book, std::FILE* out = stdout);
void PrintPcFaxTable(void* book, std::FILE* out = stdout);

}  // namespace cli
