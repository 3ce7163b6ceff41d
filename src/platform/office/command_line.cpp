/*
 * Splits an environment variable's value at blanks into an argument vector that is never empty.
 */
#include "platform/office/command_line.h"

#include <cstdlib>
#include <sstream>

namespace zemdesk::office {

std::vector<std::string> CommandWords(const char* variable, const char* fallback) {
  const char* setting = std::getenv(variable);
  std::istringstream words(setting && *setting ? setting : fallback);
  std::vector<std::string> argv;
  for (std::string w; words >> w;) argv.push_back(w);
  // A value of blanks alone yields no words.
  if (argv.empty()) argv.push_back(fallback);
  return argv;
}

}  // namespace zemdesk::office
