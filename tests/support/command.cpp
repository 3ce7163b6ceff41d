/*
 * Runs shell commands through popen, collects their output and turns the pclose status into an
 * exit code. RunCommand does this in one go and RunProgram adds a file for standard error, while
 * TStartedProgram keeps the pipe open between calls.
 */
#include "support/command.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/temp_folder.h"

namespace zdtest {

TStartedProgram::TStartedProgram(const std::string& command) : pipe_(::popen(command.c_str(), "r")) {}

TStartedProgram::~TStartedProgram() {
  if (pipe_) Finish();
}

bool TStartedProgram::ReadUntil(const std::string& text) {
  char line[4096];
  while (pipe_ && std::fgets(line, sizeof line, pipe_)) {
    out_ += line;
    // fgets returns at most 4095 characters, so text must lie within one such piece.
    if (std::string(line).find(text) != std::string::npos) return true;
  }
  return false;
}

int TStartedProgram::Finish() {
  if (!pipe_) return -1;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe_)) out_.append(buffer, n);
  const int status = ::pclose(pipe_);
  // Keeps the destructor from closing the pipe again; another Finish returns -1.
  pipe_ = nullptr;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TCommandRun RunCommand(const std::string& command) {
  TCommandRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (const size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TProgramRun RunProgram(const std::string& command) {
  const TTempFolder folder;
  const std::string errFile = folder / "stderr";
  TCommandRun run = RunCommand(command + " 2>" + ShellQuote(errFile));
  return {run.exitCode, std::move(run.output), ReadAll(errFile)};
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  // A quote closes the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace zdtest
