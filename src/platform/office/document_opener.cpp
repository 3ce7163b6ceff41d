#include "platform/office/document_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>

namespace zemdesk::office {

namespace {

std::mutex hookMutex;
TOpenHook& Hook() {
  static TOpenHook hook;
  return hook;
}

// The opener is started from a short-lived intermediate child so that it is adopted by init and
// never left as a zombie of the host; a close-on-exec pipe carries back an exec failure.
void Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw TOpenError(std::strerror(errno));
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    throw TOpenError(std::strerror(errno));
  }
  if (child == 0) {
    close(fds[0]);
    setsid();
    const pid_t opener = fork();
    if (opener == 0) {
      execvp(args[0], args.data());
      const int error = errno;
      (void)!write(fds[1], &error, sizeof(error));
      _exit(127);
    }
    _exit(opener < 0 ? 1 : 0);
  }
  close(fds[1]);
  int status = 0;
  waitpid(child, &status, 0);
  int error = 0;
  const ssize_t n = read(fds[0], &error, sizeof(error));
  close(fds[0]);
  if (n == sizeof(error)) {
    throw TOpenError("Не удалось запустить \"" + argv[0] + "\": " + std::strerror(error));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw TOpenError("Не удалось запустить \"" + argv[0] + "\"");
  }
}

}  // namespace

std::vector<std::string> OpenCommandLine(const std::string& path) {
  const char* setting = std::getenv("ZEMDESK_OPEN_COMMAND");
  std::istringstream words(setting && *setting ? setting : "xdg-open");
  std::vector<std::string> argv;
  for (std::string w; words >> w;) argv.push_back(w);
  if (argv.empty()) argv.push_back("xdg-open");
  argv.push_back(path);
  return argv;
}

void OpenDocument(const std::string& path) {
  const std::vector<std::string> argv = OpenCommandLine(path);
  TOpenHook hook;
  {
    std::lock_guard lock(hookMutex);
    hook = Hook();
  }
  if (hook) {
    hook(argv);
    return;
  }
  Spawn(argv);
}

TOpenHook SetOpenHook(TOpenHook hook) {
  std::lock_guard lock(hookMutex);
  TOpenHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace zemdesk::office
