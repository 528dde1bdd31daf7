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

}  // namespace cli
