#include "support/process_state.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace zdtest {

namespace {

// The fields of a process's line of /proc/<pid>/stat after its command name, which may hold
// blanks and parentheses; empty when there is no such process.
std::string StatFields(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return "";
  const size_t nameEnd = line.rfind(')');
  return nameEnd == std::string::npos ? "" : line.substr(nameEnd + 1);
}

bool Runs(const std::string& fields) {
  std::istringstream in(fields);
  std::string state;
  return in >> state && state != "Z" && state != "X";
}

}  // namespace

bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool ProcessRuns(pid_t pid) { return Runs(StatFields(std::to_string(pid))); }

bool ProcessStopped(pid_t pid) {
  std::error_code ec;
  bool any = false;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    const std::string fields = StatFields(std::to_string(pid) + "/task/" + entry.path().filename().string());
    std::istringstream in(fields);
    std::string state;
    if (!(in >> state) || (state != "T" && state != "t")) return false;
    any = true;
  }
  return any;
}

bool GroupRuns(pid_t group) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string pid = entry.path().filename().string();
    if (!std::isdigit(static_cast<unsigned char>(pid[0]))) continue;
    const std::string fields = StatFields(pid);
    std::istringstream in(fields);
    std::string state, parent;
    pid_t itsGroup = 0;
    if (in >> state >> parent >> itsGroup && itsGroup == group && Runs(fields)) return true;
  }
  return false;
}

pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

}  // namespace zdtest
