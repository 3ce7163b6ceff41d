// Other programs a test runs (gisdesk, the openssl command) and what they printed.
#pragma once

#include <string>

namespace zdtest {

struct TCommandRun {
  int exitCode = -1;   // the shell's status: 0 when the program ended well
  std::string output;  // standard output, and standard error where the command sends it there
};

TCommandRun RunCommand(const std::string& command);

// `text` as one word of a shell command.
std::string ShellQuote(const std::string& text);

}  // namespace zdtest
