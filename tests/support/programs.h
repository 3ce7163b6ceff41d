// Runs one of the built programs as a user would, from a shell command line, and keeps what it
// printed on each stream and how it ended.
#pragma once

#include <string>

namespace zdtest {

struct TProgramRun {
  int exitCode = -1;  // -1 when the program did not end normally
  std::string out;
  std::string err;
};

// `command` goes to /bin/sh as it is; it must not redirect the standard error itself.
TProgramRun RunProgram(const std::string& command);

}  // namespace zdtest
