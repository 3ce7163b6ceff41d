#include "platform/office/pdf_export.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/fs/private_folder.h"
#include "platform/office/command_line.h"
#include "platform/office/word_package.h"
#include "platform/xml/xml_document.h"

extern char** environ;

namespace zemdesk::office {

namespace {

namespace stdfs = std::filesystem;

// The office program starts within a minute even on a busy machine; each document adds its own.
constexpr auto kStartTimeout = std::chrono::minutes(2);
constexpr auto kDocumentTimeout = std::chrono::minutes(1);
// A program asked to end has the time to write its profile and close.
constexpr auto kEndTimeout = std::chrono::seconds(10);

// The settings a new profile starts with. A profile that has not yet recorded the program's
// version takes every start for the first after an upgrade and runs the drawing back end's self
// test then, which costs most of a start; the profile of one run records it as already seen.
constexpr std::string_view kProfileSettings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\">"
    "<value>99.99</value></prop></item>\n"
    "</oor:items>\n";

// The profile of a run, made in `work` with its settings: two runs sharing one would wait for
// each other or fail.
std::string Profile(const fs::TPrivateFolder& work) {
  const std::string folder = work.Path() + "profile";
  try {
    stdfs::create_directories(folder + "/user");
    fs::WriteFileBytes(folder + "/user/registrymodifications.xcu", kProfileSettings);
  } catch (const std::exception& e) {
    throw TPdfError("Не удалось подготовить профиль офисной программы: " + std::string(e.what()));
  }
  return QUrl::fromLocalFile(QString::fromStdString(folder)).toString().toStdString();
}

// Starts the program in the process group `group`, or in one of its own when it is 0
// (LibreOffice starts helpers), with its output discarded.
pid_t StartProgram(const std::vector<std::string>& argv, pid_t group = 0) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, group);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw TPdfError("Не удалось запустить \"" + argv[0] + "\": " + std::strerror(error));
  return pid;
}

// Waits for the program `pid` until `deadline`; false when it still runs then.
bool WaitProgram(pid_t pid, std::chrono::steady_clock::time_point deadline, int& status) {
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR) throw TPdfError(std::string("waitpid: ") + std::strerror(errno));
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// Runs the program and returns its exit status, or kills its group when it runs longer than
// `timeout`.
int RunProgram(const std::vector<std::string>& argv, std::chrono::steady_clock::duration timeout) {
  const pid_t pid = StartProgram(argv);
  int status = 0;
  if (!WaitProgram(pid, std::chrono::steady_clock::now() + timeout, status)) {
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    throw TPdfError("\"" + argv[0] + "\" не ответил за отведённое время.");
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The office program's words that every run of one profile begins with.
std::vector<std::string> OfficeCommand(const std::string& profile) {
  std::vector<std::string> argv = CommandWords("ZEMDESK_SOFFICE_COMMAND", "soffice");
  for (const char* option : {"--headless", "--norestore", "--nologo"}) argv.push_back(option);
  argv.push_back("-env:UserInstallation=" + profile);
  return argv;
}

// The file a conversion of `source` into `format` writes in `outFolder`.
std::string Target(const std::string& source, const std::string& format, const std::string& outFolder) {
  return (stdfs::path(outFolder) / stdfs::path(source).stem()).string() + "." + format;
}

// Converts every one of `packages` into PDF in `outFolder`, in one run of the program. When an
// office program of the same profile runs already, this run hands it the documents and waits
// until it has converted them.
void ConvertPackages(const std::string& profile, const std::vector<std::string>& packages, const std::string& outFolder) {
  std::vector<std::string> argv = OfficeCommand(profile);
  for (const std::string& option : {std::string("--convert-to"), std::string("pdf"), std::string("--outdir"), outFolder}) {
    argv.push_back(option);
  }
  argv.insert(argv.end(), packages.begin(), packages.end());
  const int status = RunProgram(argv, kStartTimeout + kDocumentTimeout * packages.size());
  if (status != 0) throw TPdfError("\"" + argv[0] + "\" завершился с кодом " + std::to_string(status) + ".");
}

// Converts `sources` in `work`, whose office profile is `profile`.
std::vector<std::string> ConvertInFolder(const fs::TPrivateFolder& work, const std::string& profile,
                                         const std::vector<std::string>& sources, const std::string& outFolder) {
  if (sources.empty()) return {};
  for (const std::string& source : sources) {
    std::error_code ec;
    // A copy left over from an earlier run must not pass for this one's.
    stdfs::remove(Target(source, "pdf", outFolder), ec);
  }
  // The packages, each named like its source so that its PDF is.
  std::vector<std::string> packages;
  for (const std::string& source : sources) {
    xml::TXmlDocument word;
    if (!word.Load(source)) throw TPdfError("Не удалось прочитать \"" + source + "\": " + word.ParseError());
    packages.push_back(Target(source, "docx", work.Path()));
    try {
      WriteWordPackage(word, packages.back());
    } catch (const TWordPackageError& e) {
      throw TPdfError(e.what());
    }
  }
  ConvertPackages(profile, packages, outFolder);
  std::vector<std::string> targets;
  for (const std::string& source : sources) {
    targets.push_back(Target(source, "pdf", outFolder));
    // The converter reports a document it could not read only on its output: no file is the sign.
    if (!stdfs::exists(targets.back())) throw TPdfError("Не удалось преобразовать \"" + source + "\" в PDF.");
  }
  return targets;
}

// A process of its own, the leader of a new process group, that kills that group when the host
// dies (a crash, a kill) before it could end the office program itself: it waits until the host's
// end of a pipe closes. The program is then started in its group: as the watch is there first, no
// moment is left in which a dying host leaves the program behind. Its group also keeps it out of
// the signals a terminal sends the host's group. Returns 0 when no watch could be set up.
pid_t StartWatch(int& hostEnd) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return 0;
  const pid_t pid = fork();
  if (pid == 0) {
    // Only calls safe after a fork in a process with threads.
    setpgid(0, 0);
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
    return 0;
  }
  // Made the group's leader from here as well, so that the program can join the group whichever
  // process runs first.
  setpgid(pid, pid);
  hostEnd = ends[1];
  return pid;
}

}  // namespace

std::string ConvertToPdf(const std::string& source, const std::string& outFolder) {
  return ConvertToPdf(std::vector<std::string>{source}, outFolder).front();
}

std::vector<std::string> ConvertToPdf(const std::vector<std::string>& sources, const std::string& outFolder) {
  if (sources.empty()) return {};
  const fs::TPrivateFolder work("zemdesk_office_");
  return ConvertInFolder(work, Profile(work), sources, outFolder);
}

TPdfConverter::TPdfConverter() : work_(std::make_unique<fs::TPrivateFolder>("zemdesk_office_")) {
  try {
    profile_ = Profile(*work_);
    watch_ = StartWatch(watchEnd_);
    office_ = StartProgram(OfficeCommand(profile_), watch_);
  } catch (const TPdfError&) {
    // Convert starts the program again and reports what fails.
  }
}

TPdfConverter::~TPdfConverter() {
  const pid_t group = watch_ > 0 ? watch_ : office_;
  if (watch_ > 0) {
    // The watch goes first, so that the program is asked to end rather than killed. Its group
    // lives on with the program in it.
    kill(watch_, SIGKILL);
    waitpid(watch_, nullptr, 0);
    close(watchEnd_);
  }
  if (office_ <= 0) return;
  // The program ends its helpers on the request; one that does not end is killed.
  kill(-group, SIGTERM);
  int status = 0;
  try {
    if (WaitProgram(office_, std::chrono::steady_clock::now() + kEndTimeout, status)) return;
  } catch (const TPdfError&) {
  }
  kill(-group, SIGKILL);
  waitpid(office_, &status, 0);
}

std::vector<std::string> TPdfConverter::Convert(const std::vector<std::string>& sources, const std::string& outFolder) {
  if (profile_.empty()) profile_ = Profile(*work_);
  return ConvertInFolder(*work_, profile_, sources, outFolder);
}

}  // namespace zemdesk::office
