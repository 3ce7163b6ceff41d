#include "support/waits.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace zdtest {
namespace {

constexpr std::chrono::milliseconds kLookAgain{20};
// Each look at the pipes' readers reads every process's entry in /proc.
constexpr std::chrono::milliseconds kLookAtReaders{100};

std::mutex pipesLock;

// Never destroyed: the pipes' writer looks at them until the program ends.
std::vector<std::string>& Pipes() {
  static auto* pipes = new std::vector<std::string>;
  return *pipes;
}

bool IsPipe(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The parent of process `pid` by its /proc entry; 0 when it has ended.
pid_t ParentOf(pid_t pid) {
  const std::string stat = FirstLine("/proc/" + std::to_string(pid) + "/stat");
  const size_t state = stat.rfind(')');
  if (state == std::string::npos) return 0;
  std::istringstream fields(stat.substr(state + 2));
  char letter = 0;
  pid_t parent = 0;
  fields >> letter >> parent;
  return parent;
}

// This process and every process it started, directly or not.
std::vector<pid_t> OwnProcesses() {
  std::map<pid_t, pid_t> parents;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") == std::string::npos) parents[std::stoi(name)] = ParentOf(std::stoi(name));
  }
  std::vector<pid_t> own;
  for (const auto& [pid, parent] : parents) {
    pid_t up = pid;
    while (up > 1 && up != ::getpid()) up = parents.count(up) ? parents[up] : 0;
    if (up == ::getpid()) own.push_back(pid);
  }
  return own;
}

// Whether a thread of this process or of one it started waits in the open of a named pipe for a
// writer, as the kernel tells what each thread waits in.
bool AReaderWaitsForAWriter() {
  for (const pid_t pid : OwnProcesses()) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
      if (FirstLine(task.path().string() + "/wchan") == "wait_for_partner") return true;
    }
  }
  return false;
}

// A reader waiting for a writer fails the case it is in and is then given a writer that writes
// nothing: opening a pipe's writing end without waiting succeeds while a reader waits in its open,
// and closing it at once lets that reader go on, at the end of an empty file.
void WriteNothingToReaders() {
  for (;;) {
    std::vector<std::string> pipes;
    {
      const std::lock_guard<std::mutex> lock(pipesLock);
      std::erase_if(Pipes(), [](const std::string& path) { return !IsPipe(path); });
      pipes = Pipes();
    }
    if (!pipes.empty() && AReaderWaitsForAWriter()) {
      std::string names;
      for (const std::string& path : pipes) names += " " + path;
      ADD_FAILURE() << "a file was read where the case put a named pipe, and waited for a writer:" << names;
      for (const std::string& path : pipes) {
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
      }
    }
    std::this_thread::sleep_for(kLookAtReaders);
  }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, const std::string& what, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) {
      ADD_FAILURE() << "waited " << std::chrono::duration_cast<std::chrono::seconds>(limit).count() << " s in vain for " << what;
      return false;
    }
    std::this_thread::sleep_for(kLookAgain);
  }
  return true;
}

std::optional<int> WaitForChild(pid_t pid, const std::string& what, std::chrono::milliseconds limit) {
  int status = 0;
  pid_t ended = 0;
  if (WaitUntil([&] { return (ended = ::waitpid(pid, &status, WNOHANG)) != 0; }, what, limit)) {
    return ended == pid ? std::optional<int>(status) : std::nullopt;
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return std::nullopt;
}

bool MakePipe(const std::string& path) {
  if (::mkfifo(path.c_str(), 0644) != 0) return false;
  static std::once_flag writerStarted;
  {
    const std::lock_guard<std::mutex> lock(pipesLock);
    Pipes().push_back(path);
  }
  std::call_once(writerStarted, [] { std::thread(WriteNothingToReaders).detach(); });
  return true;
}

}  // namespace zdtest
