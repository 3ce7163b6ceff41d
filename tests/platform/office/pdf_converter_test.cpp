#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/office/pdf_export.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

// Whether the process still runs: a zombie whose parent died and nobody reaps has ended too.
bool Runs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t state = line.rfind(')') + 2;
  return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

std::optional<pid_t> ReadPid(const std::string& file) {
  std::ifstream in(file);
  pid_t pid = 0;
  if (in >> pid && pid > 0) return pid;
  return std::nullopt;
}

template <typename Condition>
bool WithinSeconds(int seconds, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

// A stand-in office program that records its process and waits, as the real one waits for the
// documents it is to convert.
class PdfConverterTest : public ::testing::Test {
 protected:
  PdfConverterTest() : command_("ZEMDESK_SOFFICE_COMMAND", "sh " + (folder_ / "office.sh")) {
    std::ofstream script(folder_ / "office.sh");
    script << "echo $$ > \"" << pidFile_ << "\"\nexec sleep 600\n";
  }

  // The stand-in's process once it has started.
  std::optional<pid_t> Office() const {
    std::optional<pid_t> office;
    WithinSeconds(60, [&] { return (office = ReadPid(pidFile_)).has_value(); });
    return office;
  }

 private:
  const zdtest::TTempFolder folder_;
  const std::string pidFile_ = folder_ / "office.pid";
  const zdtest::TScopedEnv command_;
};

// An office program waiting for documents would otherwise outlive a host that crashed before
// handing them over: nothing would ever end it.
TEST_F(PdfConverterTest, TheWaitingOfficeProgramEndsWhenItsHostIsKilled) {
  const pid_t host = fork();
  ASSERT_GE(host, 0);
  if (host == 0) {
    zemdesk::office::TPdfConverter converter;
    pause();
    _exit(0);
  }
  const std::optional<pid_t> office = Office();
  ASSERT_TRUE(office && Runs(*office)) << "the office program did not start";

  kill(host, SIGKILL);
  waitpid(host, nullptr, 0);
  const bool ended = WithinSeconds(10, [&] { return !Runs(*office); });
  if (!ended) kill(*office, SIGKILL);
  EXPECT_TRUE(ended) << "the office program outlived its killed host";
}

TEST_F(PdfConverterTest, TheOfficeProgramEndsWithTheConverter) {
  std::optional<pid_t> office;
  {
    const zemdesk::office::TPdfConverter converter;
    office = Office();
    ASSERT_TRUE(office) << "the office program did not start";
  }
  EXPECT_FALSE(Runs(*office));
}

}  // namespace
