#include "support/command.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/temp_folder.h"

namespace zdtest {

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
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace zdtest
