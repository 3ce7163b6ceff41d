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

#include "platform/office/command_line.h"

extern char** environ;

namespace zemdesk::office {

namespace {

namespace stdfs = std::filesystem;

constexpr auto kTimeout = std::chrono::minutes(2);

// A private LibreOffice profile: two runs sharing one would wait for each other or fail.
class TProfileFolder {
 public:
  TProfileFolder() {
    std::string pattern = (stdfs::temp_directory_path() / "zemdesk_office_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw TPdfError(std::string("Не удалось создать папку профиля: ") + std::strerror(errno));
    path_ = pattern;
  }
  ~TProfileFolder() {
    std::error_code ec;
    stdfs::remove_all(path_, ec);
  }
  TProfileFolder(const TProfileFolder&) = delete;
  TProfileFolder& operator=(const TProfileFolder&) = delete;
  std::string Url() const {
    return QUrl::fromLocalFile(QString::fromStdString(path_.string())).toString().toStdString();
  }

 private:
  stdfs::path path_;
};

// Runs the program in a process group of its own (LibreOffice starts helpers) with its output
// discarded; returns its exit status, or kills the group when it runs too long.
int RunProgram(const std::vector<std::string>& argv) {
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

  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      throw TPdfError("\"" + argv[0] + "\" не ответил за отведённое время.");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string ConvertToPdf(const std::string& source, const std::string& outFolder) {
  const std::string target = (stdfs::path(outFolder) / stdfs::path(source).stem()).string() + ".pdf";
  std::error_code ec;
  // A copy left over from an earlier run must not pass for this one's.
  stdfs::remove(target, ec);

  const TProfileFolder profile;
  std::vector<std::string> argv = CommandWords("ZEMDESK_SOFFICE_COMMAND", "soffice");
  const std::vector<std::string> options = {
      "--headless", "--norestore", "--nologo", "-env:UserInstallation=" + profile.Url(), "--convert-to", "pdf",
      "--outdir",   outFolder,     source};
  argv.insert(argv.end(), options.begin(), options.end());
  const int status = RunProgram(argv);
  if (status != 0) throw TPdfError("\"" + argv[0] + "\" завершился с кодом " + std::to_string(status) + ".");
  // The converter reports a document it could not read only on its output: no PDF is the sign.
  if (!stdfs::exists(target)) throw TPdfError("Не удалось получить PDF из \"" + source + "\".");
  return target;
}

}  // namespace zemdesk::office
