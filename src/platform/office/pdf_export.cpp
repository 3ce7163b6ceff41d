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

// Runs the program in a process group of its own (LibreOffice starts helpers) with its output
// discarded; returns its exit status, or kills the group when it runs longer than `timeout`.
int RunProgram(const std::vector<std::string>& argv, std::chrono::steady_clock::duration timeout) {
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
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw TPdfError("Не удалось запустить \"" + argv[0] + "\": " + std::strerror(error));

  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) throw TPdfError(std::string("waitpid: ") + std::strerror(errno));
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      throw TPdfError("\"" + argv[0] + "\" не ответил за отведённое время.");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file a conversion of `source` into `format` writes in `outFolder`.
std::string Target(const std::string& source, const std::string& format, const std::string& outFolder) {
  return (stdfs::path(outFolder) / stdfs::path(source).stem()).string() + "." + format;
}

// Converts every one of `packages` into PDF in `outFolder`, in one run of the program.
void ConvertPackages(const fs::TPrivateFolder& work, const std::vector<std::string>& packages,
                     const std::string& outFolder) {
  std::vector<std::string> argv = CommandWords("ZEMDESK_SOFFICE_COMMAND", "soffice");
  const std::vector<std::string> options = {"--headless", "--norestore", "--nologo",
                                            "-env:UserInstallation=" + Profile(work),
                                            "--convert-to", "pdf", "--outdir", outFolder};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.insert(argv.end(), packages.begin(), packages.end());
  const int status = RunProgram(argv, kStartTimeout + kDocumentTimeout * packages.size());
  if (status != 0) throw TPdfError("\"" + argv[0] + "\" завершился с кодом " + std::to_string(status) + ".");
}

}  // namespace

std::string ConvertToPdf(const std::string& source, const std::string& outFolder) {
  return ConvertToPdf(std::vector<std::string>{source}, outFolder).front();
}

std::vector<std::string> ConvertToPdf(const std::vector<std::string>& sources, const std::string& outFolder) {
  if (sources.empty()) return {};
  for (const std::string& source : sources) {
    std::error_code ec;
    // A copy left over from an earlier run must not pass for this one's.
    stdfs::remove(Target(source, "pdf", outFolder), ec);
  }

  // The profile and the packages, each named like its source so that its PDF is.
  const fs::TPrivateFolder work("zemdesk_office_");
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
  ConvertPackages(work, packages, outFolder);
  std::vector<std::string> targets;
  for (const std::string& source : sources) {
    targets.push_back(Target(source, "pdf", outFolder));
    // The converter reports a document it could not read only on its output: no file is the sign.
    if (!stdfs::exists(targets.back())) throw TPdfError("Не удалось преобразовать \"" + source + "\" в PDF.");
  }
  return targets;
}

}  // namespace zemdesk::office
