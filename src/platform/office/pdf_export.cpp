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
#include <sstream>
#include <thread>
#include <vector>

#include "platform/fs/private_folder.h"
#include "platform/office/command_line.h"
#include "platform/xml/xml_document.h"

extern char** environ;

namespace zemdesk::office {

namespace {

namespace stdfs = std::filesystem;

constexpr auto kTimeout = std::chrono::minutes(2);

// The profile of a run: two runs sharing one would wait for each other or fail.
std::string ProfileUrl(const fs::TPrivateFolder& work) {
  return QUrl::fromLocalFile(QString::fromStdString(work.Path() + "profile")).toString().toStdString();
}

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

// Converts every one of `sources` into `format` in `outFolder`, in one run of the program, and
// returns the new files in the same order.
std::vector<std::string> Convert(const fs::TPrivateFolder& work, const std::vector<std::string>& sources,
                                 const std::string& format, const std::string& outFolder) {
  std::vector<std::string> argv = CommandWords("ZEMDESK_SOFFICE_COMMAND", "soffice");
  const std::vector<std::string> options = {"--headless", "--norestore", "--nologo",
                                            "-env:UserInstallation=" + ProfileUrl(work),
                                            "--convert-to", format, "--outdir", outFolder};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.insert(argv.end(), sources.begin(), sources.end());
  const int status = RunProgram(argv);
  if (status != 0) throw TPdfError("\"" + argv[0] + "\" завершился с кодом " + std::to_string(status) + ".");
  std::vector<std::string> targets;
  for (const std::string& source : sources) {
    targets.push_back(Target(source, format, outFolder));
    // The converter reports a document it could not read only on its output: no file is the sign.
    if (!stdfs::exists(targets.back())) {
      throw TPdfError("Не удалось преобразовать \"" + source + "\" в " + format + ".");
    }
  }
  return targets;
}

// One length of a VML style ("width:15.50cm;height:10.33cm"), empty when it has none.
std::string StyleLength(const std::string& style, const std::string& name) {
  std::istringstream items(style);
  for (std::string item; std::getline(items, item, ';');) {
    const size_t colon = item.find(':');
    if (colon != std::string::npos && item.substr(0, colon) == name) return item.substr(colon + 1);
  }
  return {};
}

// LibreOffice's Word 2003 XML import of this release converts every VML length to zero, so the
// pictures of the document would shrink to dots. The pictures of the body are framed in the same
// order in the flat text document: their frames get the sizes the Word shapes declare. Pictures
// of headers and footers, and a document whose counts differ, are left as they are.
void RestorePictureSizes(const std::string& wordFile, const std::string& flatFile) {
  xml::TXmlDocument word;
  xml::TXmlDocument flat;
  if (!word.Load(wordFile) || !flat.Load(flatFile)) return;
  flat.RegisterNamespace("office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0");
  flat.RegisterNamespace("draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
  const xml::TXmlNodeList shapes =
      word.SelectNodes("/w:wordDocument/w:body//v:shape[v:imagedata][not(ancestor::w:hdr or ancestor::w:ftr)]");
  const xml::TXmlNodeList frames = flat.SelectNodes("/office:document/office:body//draw:frame[draw:image]");
  if (shapes.Length() == 0 || shapes.Length() != frames.Length()) return;
  for (int i = 0; i < shapes.Length(); ++i) {
    const std::string style = shapes.Item(i).GetAttribute("style");
    const std::string width = StyleLength(style, "width");
    const std::string height = StyleLength(style, "height");
    if (width.empty() || height.empty()) continue;
    xml::TXmlNode frame = frames.Item(i);
    frame.SetAttribute("svg:width", width);
    frame.SetAttribute("svg:height", height);
  }
  flat.Save(flatFile);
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

  // The profile and the intermediate documents.
  const fs::TPrivateFolder work("zemdesk_office_");
  const std::vector<std::string> flats = Convert(work, sources, "fodt", work.Path());
  for (size_t i = 0; i < sources.size(); ++i) RestorePictureSizes(sources[i], flats[i]);
  return Convert(work, flats, "pdf", outFolder);
}

}  // namespace zemdesk::office
