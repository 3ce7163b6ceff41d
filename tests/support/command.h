// Other programs a test runs (gisdesk, regfeed, the openssl command) and what they printed.
#pragma once

#include <cstdio>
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

// A program started by `command` (to /bin/sh as it is) and what it prints on its standard output,
// read line by line as it goes.
class TStartedProgram {
 public:
  explicit TStartedProgram(const std::string& command);
  // Waits for the end.
  ~TStartedProgram();
  TStartedProgram(const TStartedProgram&) = delete;
  TStartedProgram& operator=(const TStartedProgram&) = delete;

  // Reads until a line holding `text`; false when the program ended first.
  bool ReadUntil(const std::string& text);
  // Reads the rest and waits for the end; the exit code, -1 when it did not end normally.
  int Finish();
  // What it printed so far.
  const std::string& Out() const { return out_; }

 private:
  FILE* pipe_;
  std::string out_;
};

// `text` as one word of a shell command.
std::string ShellQuote(const std::string& text);

}  // namespace zdtest
