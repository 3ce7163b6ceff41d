// A program a test starts and reads as it goes, line by line, while the test holds what the
// program waits for.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace regfeed_test {

class TStartedProgram {
 public:
  // `command` goes to /bin/sh as it is; its standard output is read.
  explicit TStartedProgram(const std::string& command) : pipe_(::popen(command.c_str(), "r")) {}
  ~TStartedProgram() {
    if (pipe_) Finish();
  }
  TStartedProgram(const TStartedProgram&) = delete;
  TStartedProgram& operator=(const TStartedProgram&) = delete;

  // Reads until a line holding `text`; false when the program ended first.
  bool ReadUntil(const std::string& text) {
    char line[4096];
    while (std::fgets(line, sizeof line, pipe_)) {
      out_ += line;
      if (std::string(line).find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Reads the rest and waits for the end; the exit code.
  int Finish() {
    ReadUntil("\x01");
    const int status = ::pclose(pipe_);
    pipe_ = nullptr;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // What it printed so far.
  const std::string& Out() const { return out_; }

 private:
  FILE* pipe_;
  std::string out_;
};

}  // namespace regfeed_test
