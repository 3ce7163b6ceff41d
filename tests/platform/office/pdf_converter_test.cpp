#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/office/pdf_export.h"
#include "support/process_state.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

std::optional<pid_t> ReadPid(const std::string& file) {
  std::ifstream in(file);
  pid_t pid = 0;
  if (in >> pid && pid > 0) return pid;
  return std::nullopt;
}

// A stand-in office program that records its process and waits, as the real one waits for the
// documents it is to convert; left alone, it ends after a while and records that it outlived
// whatever should have ended it.
class PdfConverterTest : public ::testing::Test {
 protected:
  PdfConverterTest() : command_("ZEMDESK_SOFFICE_COMMAND", "sh " + (folder_ / "office.sh")) {
    std::ofstream script(folder_ / "office.sh");
    script << "echo $$ > \"" << pidFile_ << "\"\nsleep 120\necho outlived > \"" << outlivedFile_ << "\"\n";
  }

  // The stand-in's process once it has started, however long a busy machine takes to start it.
  std::optional<pid_t> Office() const {
    std::optional<pid_t> office;
    while (!(office = ReadPid(pidFile_))) std::this_thread::sleep_for(50ms);
    return office;
  }

  // Whether the stand-in ran to its own end instead of being ended.
  bool Outlived() const { return std::filesystem::exists(outlivedFile_); }

 private:
  const zdtest::TTempFolder folder_;
  const std::string pidFile_ = folder_ / "office.pid";
  const std::string outlivedFile_ = folder_ / "office.outlived";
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
  ASSERT_TRUE(office && zdtest::ProcessRuns(*office)) << "the office program did not start";

  kill(host, SIGKILL);
  waitpid(host, nullptr, 0);
  // It ends either way, killed with its host or at the end of its own wait: however slowly a
  // busy machine lets the watch run, only the way it ended tells.
  while (zdtest::ProcessRuns(*office)) std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(Outlived()) << "the office program outlived its killed host";
}

TEST_F(PdfConverterTest, TheOfficeProgramEndsWithTheConverter) {
  std::optional<pid_t> office;
  {
    const zemdesk::office::TPdfConverter converter;
    office = Office();
    ASSERT_TRUE(office) << "the office program did not start";
  }
  EXPECT_FALSE(zdtest::ProcessRuns(*office));
}

}  // namespace
