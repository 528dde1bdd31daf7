// The user's mail settings that decide which address sources exist: the
// [Mail] section of the per-user win.ini.
#pragma once
#include <string>

namespace trellis {

// "MAPIX" in [Mail] reads 1: an extended MAPI mail profile is configured.
bool IsMapiXConfigured();

// The user's default address book: the file named by "DefaultAddressBook"
// in [Mail] (`configured` true), else $XDG_DATA_HOME/varno/contacts.vcf.
std::string DefaultAddressBookPath(bool* configured = nullptr);

}  // namespace trellis
