// Where the user's Thunderbird keeps its address book: the default profile
// named by profiles.ini, in the usual folder or in the snap and flatpak
// packages' folders.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"

namespace trellis {

// The profile folders that profiles.ini (its text, read from `root`) names
// as default, best first: the Default= of each install section in file
// order, then the profile marked Default=1, then the first profile listed.
// Relative paths are resolved against `root`.
std::vector<std::string> DefaultProfileCandidates(const platform::CProfileText& ini, const std::string& root);
std::vector<std::string> DefaultProfileCandidates(std::string_view iniText, const std::string& root);

// The folders that hold profiles.ini, in the order they are searched.
std::vector<std::string> ThunderbirdRoots();

// abook.sqlite of the default profile of the first root whose default
// profile has one; empty when there is none.
std::string FindThunderbirdAddressBook();

}  // namespace trellis
