#include "platform/office/document_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/office/command_line.h"
#include "platform/office/opener_processes.h"

namespace zemdesk::office {

namespace {

std::mutex hookMutex;
TOpenHook& Hook() {
  static TOpenHook hook;
  return hook;
}

// Both ends of a close-on-exec pipe, closed when it goes out of scope.
struct TPipe {
  int fds[2] = {-1, -1};
  TPipe() {
    if (pipe2(fds, O_CLOEXEC) != 0) throw TOpenError(std::strerror(errno));
  }
  ~TPipe() {
    CloseRead();
    CloseWrite();
  }
  TPipe(const TPipe&) = delete;
  TPipe& operator=(const TPipe&) = delete;
  int Read() const { return fds[0]; }
  int Write() const { return fds[1]; }
  void CloseRead() { CloseEnd(fds[0]); }
  void CloseWrite() { CloseEnd(fds[1]); }

 private:
  static void CloseEnd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

// Reads one value of `size` bytes; false when the writers closed the pipe without one.
bool ReadValue(int fd, void* value, size_t size) { return read(fd, value, size) == static_cast<ssize_t>(size); }

// The opener is started from a short-lived intermediate child so that it is adopted by init and
// never left as a zombie of the host. One pipe carries back the opener's process number, so that
// the opener is remembered as running; the other, closed by a successful exec, an exec failure.
void Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  TPipe failure;
  TPipe started;
  const pid_t child = fork();
  if (child < 0) throw TOpenError(std::strerror(errno));
  if (child == 0) {
    setsid();
    const pid_t opener = fork();
    if (opener == 0) {
      execvp(args[0], args.data());
      const int error = errno;
      (void)!write(failure.Write(), &error, sizeof(error));
      _exit(127);
    }
    if (opener > 0) (void)!write(started.Write(), &opener, sizeof(opener));
    _exit(opener < 0 ? 1 : 0);
  }
  failure.CloseWrite();
  started.CloseWrite();
  int status = 0;
  waitpid(child, &status, 0);
  int error = 0;
  if (ReadValue(failure.Read(), &error, sizeof(error))) {
    throw TOpenError("Не удалось запустить \"" + argv[0] + "\": " + std::strerror(error));
  }
  pid_t opener = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !ReadValue(started.Read(), &opener, sizeof(opener))) {
    throw TOpenError("Не удалось запустить \"" + argv[0] + "\"");
  }
  RememberOpenerProcess(opener);
}

}  // namespace

std::vector<std::string> OpenCommandLine(const std::string& path) {
  std::vector<std::string> argv = CommandWords("ZEMDESK_OPEN_COMMAND", "xdg-open");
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
