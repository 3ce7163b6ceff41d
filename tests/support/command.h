// Other programs a test runs (gisdesk, regfeed, the openssl command) and what they printed.
#pragma once

#include <string>

namespace zdtest {

struct TCommandRun {
  int exitCode = -1;   // the program's exit code; -1 when it did not end normally
  std::string output;  // standard output, and standard error where the command sends it there
};

// `command` goes to /bin/sh as it is.
TCommandRun RunCommand(const std::string& command);

struct TProgramRun {
  int exitCode = -1;  // -1 when the program did not end normally
  std::string out;
  std::string err;
};

// Runs a built program as a user would and keeps what it printed on each stream apart;
// `command` must not redirect the standard error itself.
TProgramRun RunProgram(const std::string& command);

// `text` as one word of a shell command.
std::string ShellQuote(const std::string& text);

}  // namespace zdtest
