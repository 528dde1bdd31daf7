// Asks the person at the terminal for a password without showing it.
#pragma once
#include <optional>
#include <string>

namespace platform {

// Writes `prompt` to the terminal and reads one line with echo off. None
// when there is no terminal to ask (scripts must pass --password).
std::optional<std::string> PromptPassword(const std::string& prompt);

}  // namespace platform
