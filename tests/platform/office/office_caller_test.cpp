// The office program goes with the program that started it, however that one ends: a user's or
// a time limit's signal, a kill, a crash. Nothing of the office is left working in the background.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/office/pdf_export.h"
#include "platform/process/process_stat.h"
#include "platform/process/stop_signals.h"
#include "platform/xml/xml_document.h"
#include "support/process_state.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace {

using zdtest::Eventually;

std::vector<pid_t> ReadPids(const std::string& file) {
  std::ifstream in(file);
  std::vector<pid_t> pids;
  for (pid_t pid = 0; in >> pid;) pids.push_back(pid);
  return pids;
}

const char kDocument[] =
    "<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\">"
    "<w:body><w:p><w:r><w:t>Текст</w:t></w:r></w:p></w:body></w:wordDocument>";

// A stand-in office program that starts a helper, as the real one starts its main process from a
// launcher, records both and works on until it is killed: asked to end, it only records that.
class OfficeCallerTest : public ::testing::Test {
 protected:
  OfficeCallerTest()
      : command_("ZEMDESK_SOFFICE_COMMAND", "bash " + folder_ / "office.sh"), tmpdir_("TMPDIR", folder_.Path()) {
    zdtest::WriteAll(folder_ / "office.sh",
                     "trap 'echo asked >> \"" + asked_ + "\"' TERM\n"
                     "echo $$ >> '" + pids_ + "'\n"
                     "bash -c 'trap \"\" TERM; echo $$ >> \"" + pids_ + "\"; while :; do sleep 0.1; done' &\n"
                     "while :; do wait; done\n");
    zdtest::WriteAll(document_, kDocument);
  }

  // Runs `work` in a caller of its own that a crash or a signal may end without ending the test:
  // it keeps the signal's own action, as a program started from a terminal does, and leaves no
  // core behind.
  static pid_t StartCaller(int signal, const std::function<void()>& work) {
    const pid_t caller = ::fork();
    if (caller != 0) return caller;
    ::signal(signal, SIG_DFL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    try {
      work();
    } catch (...) {
    }
    ::_exit(0);
  }

  // The process groups of the `offices` office programs started, each with its helper, once all
  // have started: fewer when they did not.
  std::vector<pid_t> StartedGroups(size_t offices) const {
    Eventually([&] { return ReadPids(pids_).size() == 2 * offices; });
    std::vector<pid_t> groups;
    for (const pid_t pid : ReadPids(pids_)) {
      if (const auto stat = zemdesk::process::ReadProcessStat(pid)) groups.push_back(stat->group);
    }
    return groups;
  }

  // Each of `groups` ends, with its caller `ended`; one that does not is killed.
  static void ExpectEnded(const std::vector<pid_t>& groups, const std::string& ended) {
    for (const pid_t group : groups) {
      const bool gone = Eventually([&] { return !zdtest::GroupRuns(group); });
      EXPECT_TRUE(gone) << "a process of the office's group " << group << " outlived " << ended;
      if (!gone) ::kill(-group, SIGKILL);
    }
  }

  const zdtest::TTempFolder folder_;
  const std::string pids_ = folder_ / "office.pids";
  const std::string asked_ = folder_ / "office.asked";
  const std::string document_ = folder_ / "Документ.xml";

 private:
  const zdtest::TScopedEnv command_;
  const zdtest::TScopedEnv tmpdir_;
};

TEST_F(OfficeCallerTest, NoProcessOfTheOfficeOutlivesItsCaller) {
  struct Caller {
    const char* name;
    std::function<void(const std::string& document, const std::string& out)> work;
    size_t offices;  // the office programs it starts
    bool asks = false;  // it is ended while it waits for the office it asked to end
  };
  const std::vector<Caller> callers = {
      {"a conversion into a folder",
       [](const std::string& document, const std::string& out) { zemdesk::office::ConvertToPdf({document}, out); }, 1},
      {"a document handed to the office started before it",
       [](const std::string& document, const std::string&) {
         zemdesk::xml::TXmlDocument word;
         word.Load(document);
         zemdesk::office::TPdfConverter converter;
         converter.Add(word, "План");
         converter.Convert();
       },
       2},
      {"an office asked to end",
       [&](const std::string&, const std::string&) {
         const zemdesk::office::TPdfConverter converter;
         // Asked once it has started, so that it hears the request.
         Eventually([&] { return ReadPids(pids_).size() == 2; });
       },
       1, true},
  };
  const struct {
    const char* name;
    int signal;
  } endings[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT},   {"SIGHUP", SIGHUP},
                 {"SIGKILL", SIGKILL}, {"a crash", SIGSEGV}, {"an abort", SIGABRT}};
  for (const Caller& c : callers) {
    for (const auto& ending : endings) {
      SCOPED_TRACE(std::string(c.name) + ", ended by " + ending.name);
      std::filesystem::remove(pids_);
      std::filesystem::remove(asked_);
      const pid_t caller = StartCaller(ending.signal, [&] { c.work(document_, folder_ / "out"); });
      ASSERT_GT(caller, 0);
      const std::vector<pid_t> groups = StartedGroups(c.offices);
      const bool asked = !c.asks || Eventually([&] { return std::filesystem::exists(asked_); });
      ::kill(caller, ending.signal);
      int status = 0;
      ::waitpid(caller, &status, 0);
      EXPECT_EQ(groups.size(), 2 * c.offices) << "the office did not start";
      EXPECT_TRUE(asked) << "the office was not asked to end";
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending.signal) << "the caller ended otherwise: " << status;
      ExpectEnded(groups, "its caller");
    }
  }
}

// The office's private folders under the test's TMPDIR.
std::vector<std::string> OfficeFolders(const std::string& tmpdir) {
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(tmpdir)) {
    if (entry.path().filename().string().starts_with("zemdesk_office_")) folders.push_back(entry.path());
  }
  return folders;
}

// A caller killed while its converter keeps the copies (a report's, as gisdesk's) leaves their
// private folder: the next conversion removes it.
TEST_F(OfficeCallerTest, AKilledCallersFolderGoesWithTheNextConversion) {
  const pid_t caller = StartCaller(SIGKILL, [&] {
    zemdesk::xml::TXmlDocument word;
    word.Load(document_);
    zemdesk::office::TPdfConverter converter;
    converter.Add(word, "План");
    for (;;) ::pause();
  });
  ASSERT_GT(caller, 0);
  const std::vector<pid_t> groups = StartedGroups(1);
  ::kill(caller, SIGKILL);
  EXPECT_TRUE(zdtest::WaitForChild(caller, "the killed caller"));
  EXPECT_EQ(groups.size(), 2u) << "the office did not start";
  ExpectEnded(groups, "its caller");
  const std::vector<std::string> left = OfficeFolders(folder_.Path());
  ASSERT_EQ(left.size(), 1u) << "the killed caller left no folder";
  EXPECT_TRUE(std::filesystem::exists(left[0] + "/copy1.docx"));

  // An office that ends at once and makes no PDF: what counts is the folder the conversion makes.
  const zdtest::TScopedEnv quick("ZEMDESK_SOFFICE_COMMAND", "true");
  EXPECT_THROW(zemdesk::office::ConvertToPdf({document_}, folder_ / "out"), zemdesk::office::TPdfError);
  EXPECT_EQ(OfficeFolders(folder_.Path()), std::vector<std::string>()) << "left: " << left[0];
}

// A caller that catches the stop signals (zemdesk_pdf) is not ended by one: the conversion stops
// its office and unwinds, and its private folder goes with it.
TEST_F(OfficeCallerTest, AStopSignalEndsTheConversionWithItsOfficeAndPrivateFolder) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(zemdesk::process::SignalName(signal));
    std::filesystem::remove(pids_);
    const pid_t caller = ::fork();
    if (caller == 0) {
      zemdesk::process::CatchStopSignals();
      try {
        zemdesk::office::ConvertToPdf({document_}, folder_ / "out");
      } catch (const zemdesk::process::TStopAsked& stop) {
        ::_exit(128 + stop.Signal());
      } catch (...) {
      }
      ::_exit(1);
    }
    ASSERT_GT(caller, 0);
    const std::vector<pid_t> groups = StartedGroups(1);
    ::kill(caller, signal);
    const std::optional<int> status = zdtest::WaitForChild(caller, "the conversion to stop");
    EXPECT_EQ(groups.size(), 2u) << "the office did not start";
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + signal) << "the caller ended otherwise";
    ExpectEnded(groups, "the stop");
    EXPECT_EQ(OfficeFolders(folder_.Path()), std::vector<std::string>()) << "a private folder was left";
  }
}

}  // namespace
