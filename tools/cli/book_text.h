// The device part of an address book as people and scripts read it: a
// table per list, or one JSON object that `trellis device write` takes back.
//
//   {"fax": [{"number": 1, "name": "Lab", "phone": "0123"}],
//    "fax_groups": [{"number": 1, "name": "All", "members": [1]}],
//    "email": [{"number": 1, "name": "Ann", "address": "ann@example.org"}],
//    "email_groups": [{"number": 1, "name": "Team", "members": [1]}],
//    "servers": [{"number": 1, "type": 1, "name": "Scans", "server": "ftp.example.com", "port": 21}],
//    "subject": "Scan", "body": "Attached."}
//
// Server entries carry four further texts that may hold log-in data; they
// are neither printed nor written to JSON, and a server read back from JSON
// keeps the texts of the device's entry with the same number.
#pragma once
#include <string>

namespace cli {

void PrintBookTable(void* book);
std::string BookToJson(void* book);
// Fills `book` (empty) from JSON; server texts come from the entry with the
// same number in `current` (may be null). False with a message on bad input.
bool BookFromJson(const std::string& json, void* book, void* current, std::string* error);

// The PC-fax part of a book (the lists of the address book file), in its own
// JSON object so that the device lists above keep their form:
//
//   {"pcfax": [{"number": 1, "name": "Lab", "phone": "0123", "company": "Acme",
//               "note": "", "comm_mode": 0, "registered": 1700000000, "optional": ""}],
//    "pcfax_groups": [{"number": 1, "name": "All", "members": [1], "registered": 1700000000}]}
//
// "registered" is the registration time in seconds since 1970 (UTC); read
// from JSON it may be left out and then is the current time, as for an
// entry made by hand. "company", "note", "comm_mode" and "optional" may be
// left out too.
void PrintPcFaxTable(void* book);
std::string PcFaxToJson(void* book);
// Fills `book` with the "pcfax" and "pcfax_groups" lists of the JSON; other
// keys are ignored. False with a message on bad input.
bool PcFaxFromJson(const std::string& json, void* book, std::string* error);

}  // namespace cli
