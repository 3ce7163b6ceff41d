#include "platform/process/group_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>
#include <thread>

extern char** environ;

namespace zemdesk::process {

namespace {

std::string StartErrorText(const std::string& program, int error) {
  std::string text = "Не удалось запустить \"" + program + "\"";
  if (error != 0) text += std::string(": ") + std::strerror(error);
  return text;
}

class TSpawnSetup {
 public:
  TSpawnSetup(const TStartOptions& options, pid_t group) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    if (!options.workFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions_, options.workFolder.c_str());
    if (options.discardStreams) {
      posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
      posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    // The program hears the requests to end, and a closed pipe, as a program started on its own
    // does, whatever the host blocks or ignores for itself.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    sigset_t requests;
    sigemptyset(&requests);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM}) sigaddset(&requests, signal);
    posix_spawnattr_setsigdefault(&attributes_, &requests);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes_, group);
  }
  ~TSpawnSetup() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  TSpawnSetup(const TSpawnSetup&) = delete;
  TSpawnSetup& operator=(const TSpawnSetup&) = delete;

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// The argument vector as exec takes it; the words stay owned by `argv`.
std::vector<char*> ArgumentVector(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& word : argv) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  return args;
}

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Both ends of a close-on-exec pipe, closed when it goes out of scope.
struct TPipe {
  int fds[2] = {-1, -1};
  TPipe() {
    if (pipe2(fds, O_CLOEXEC) != 0) fds[0] = fds[1] = -1;
  }
  ~TPipe() {
    CloseRead();
    CloseWrite();
  }
  TPipe(const TPipe&) = delete;
  TPipe& operator=(const TPipe&) = delete;
  bool Open() const { return fds[0] >= 0; }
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

// The caller's environment, with TMPDIR naming `tempFolder` when it is given.
std::vector<std::string> Environment(const std::string& tempFolder) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    if (tempFolder.empty() || std::string_view(*entry).substr(0, 7) != "TMPDIR=") entries.emplace_back(*entry);
  }
  if (!tempFolder.empty()) entries.push_back("TMPDIR=" + tempFolder);
  return entries;
}

// Reads one value of `size` bytes; false when the writers closed the pipe without one.
bool ReadValue(int fd, void* value, size_t size) { return read(fd, value, size) == static_cast<ssize_t>(size); }

}  // namespace

TStartError::TStartError(const std::string& program, int error)
    : std::runtime_error(StartErrorText(program, error)), error_(error) {}

TGroupProcess::TGroupProcess(const std::vector<std::string>& argv, const TStartOptions& options) {
  if (argv.empty()) throw TStartError("", EINVAL);
  if (options.watched) StartWatch();
  std::vector<char*> args = ArgumentVector(argv);
  const std::vector<std::string> environment = Environment(options.tempFolder);
  std::vector<char*> envp = ArgumentVector(environment);
  const TSpawnSetup setup(options, watch_);
  const int error = options.searchPath
                        ? posix_spawnp(&pid_, args[0], setup.Actions(), setup.Attributes(), args.data(), envp.data())
                        : posix_spawn(&pid_, args[0], setup.Actions(), setup.Attributes(), args.data(), envp.data());
  if (error != 0) {
    EndWatch();
    throw TStartError(argv[0], error);
  }
  group_ = watch_ > 0 ? watch_ : pid_;
  running_ = true;
}

TGroupProcess::~TGroupProcess() {
  Stop();
  EndWatch();
}

std::optional<int> TGroupProcess::WaitUntil(std::chrono::steady_clock::time_point deadline) {
  if (!running_) return -1;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (done < 0 && errno != EINTR) {
      running_ = false;
      return -1;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  running_ = false;
  EndWatch();
  return ExitCode(status);
}

void TGroupProcess::End(int signal, std::chrono::steady_clock::time_point deadline) {
  if (!running_) return;
  // The watch, deaf to the request, still ends the group should the host die while it waits.
  ::kill(-group_, signal);
  if (!WaitUntil(deadline)) Stop();
}

void TGroupProcess::Stop() {
  if (!running_) return;
  ::kill(-group_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  running_ = false;
  EndWatch();
}

void TGroupProcess::StartWatch() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  const pid_t pid = fork();
  if (pid == 0) {
    // Only calls safe after a fork in a process with threads. Leading a group of its own also
    // keeps the watch out of the signals a terminal sends the host's group; deaf to every signal
    // but SIGKILL, it outlasts a request to end sent to its group.
    setpgid(0, 0);
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_SETMASK, &all, nullptr);
    dup2(ends[0], STDIN_FILENO);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    char c = 0;
    while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
    kill(0, SIGKILL);
    _exit(0);
  }
  close(ends[0]);
  if (pid < 0) {
    close(ends[1]);
    return;
  }
  // Made the group's leader from here as well, so that the program can join the group whichever
  // process runs first.
  setpgid(pid, pid);
  watch_ = pid;
  watchEnd_ = ends[1];
}

void TGroupProcess::EndWatch() {
  if (watch_ <= 0) return;
  // With it goes whatever the program left in its group: nothing waits for that any more. The
  // group's number stays the watch's until the watch is reaped, so no other group is hit.
  ::kill(-watch_, SIGKILL);
  while (::waitpid(watch_, nullptr, 0) < 0 && errno == EINTR) {
  }
  close(watchEnd_);
  watch_ = 0;
  watchEnd_ = -1;
}

// The program is started from a short-lived intermediate child, so that it is adopted by init and
// never left as a zombie of the host. One pipe carries back its process number, the other, closed
// by a successful exec, an exec failure.
pid_t StartDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) throw TStartError("", EINVAL);
  std::vector<char*> args = ArgumentVector(argv);
  TPipe failure;
  TPipe started;
  if (!failure.Open() || !started.Open()) throw TStartError(argv[0], errno);
  const pid_t child = fork();
  if (child < 0) throw TStartError(argv[0], errno);
  if (child == 0) {
    setsid();
    const pid_t program = fork();
    if (program == 0) {
      execvp(args[0], args.data());
      const int error = errno;
      (void)!write(failure.Write(), &error, sizeof(error));
      _exit(127);
    }
    if (program > 0) (void)!write(started.Write(), &program, sizeof(program));
    _exit(program < 0 ? 1 : 0);
  }
  failure.CloseWrite();
  started.CloseWrite();
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  if (ReadValue(failure.Read(), &error, sizeof(error))) throw TStartError(argv[0], error);
  pid_t program = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !ReadValue(started.Read(), &program, sizeof(program))) {
    throw TStartError(argv[0], 0);
  }
  return program;
}

}  // namespace zemdesk::process
