// gisdesk ended by a stop signal (`kill`, Ctrl+C, a closed terminal) while the library's export
// keeps a private folder: the run ends as the signal ends it, and none of its private folders stays
// for a later run to find.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/process/stop_signals.h"
#include "support/temp_folder.h"
#include "support/waits.h"

extern char** environ;

namespace {

namespace fsys = std::filesystem;

// The entries of `folder` whose names carry process `pid` as a private folder's do.
std::vector<std::string> FoldersOf(const std::string& folder, pid_t pid) {
  std::vector<std::string> found;
  for (const auto& entry : fsys::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find("_" + std::to_string(pid) + "-") != std::string::npos) found.push_back(name);
  }
  return found;
}

TEST(GisdeskStopTest, AStopSignalLeavesNoPrivateFolderBehind) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(zemdesk::process::SignalName(signal));
    zdtest::TTempFolder temp;
    // Standard output a pipe already full: gisdesk waits at its first flush, the export's folder
    // still in use.
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC | O_NONBLOCK), 0);
    const std::string block(4096, 'x');
    while (::write(out[1], block.data(), block.size()) > 0) {
    }
    ASSERT_EQ(::fcntl(out[1], F_SETFL, 0), 0);
    std::vector<std::string> variables = {"TMPDIR=" + temp.Path()};
    for (char** variable = environ; *variable; ++variable) {
      if (!std::string(*variable).starts_with("TMPDIR=")) variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    const std::string program = ZEMDESK_BINARY_DIR "/gisdesk";
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::execle(program.c_str(), "gisdesk", "GetWindowsTempDirEx", static_cast<char*>(nullptr), environment.data());
      ::_exit(127);
    }
    ::close(out[1]);
    const bool made = zdtest::WaitUntil([&] { return !FoldersOf(temp.Path(), child).empty(); }, "the export's private folder");
    ::kill(child, signal);
    const std::optional<int> status = zdtest::WaitForChild(child, "gisdesk's end");
    ::close(out[0]);
    ASSERT_TRUE(made);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << "ended otherwise: " << *status;
    EXPECT_EQ(FoldersOf(temp.Path(), child), std::vector<std::string>()) << "left behind";
  }
}

}  // namespace
