#include "support/programs.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/temp_folder.h"

namespace zdtest {

TProgramRun RunProgram(const std::string& command) {
  const TTempFolder folder;
  const std::string errFile = folder / "stderr";
  TProgramRun run;
  FILE* pipe = popen((command + " 2>'" + errFile + "'").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadAll(errFile);
  return run;
}

}  // namespace zdtest
