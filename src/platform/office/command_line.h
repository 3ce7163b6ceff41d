// The programs the office layer starts are named by environment variables, so that a site can
// point at its own installation and tests at a stand-in.
#pragma once

#include <string>
#include <vector>

namespace zemdesk::office {

// The words of the command in the environment variable `variable` (split at blanks), or
// `fallback` when the variable is unset or blank.
std::vector<std::string> CommandWords(const char* variable, const char* fallback);

}  // namespace zemdesk::office
