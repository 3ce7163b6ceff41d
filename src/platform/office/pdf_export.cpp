#include "platform/office/pdf_export.h"

#include <QUrl>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/fs/private_folder.h"
#include "platform/office/command_line.h"
#include "platform/office/office_run.h"
#include "platform/office/word_package.h"
#include "platform/process/group_process.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::office {

namespace {

namespace stdfs = std::filesystem;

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

// Writes `word` as the package `path`; the writer's failure is the conversion's.
void WritePackage(const xml::TXmlDocument& word, const std::string& path) {
  try {
    WriteWordPackage(word, path);
  } catch (const TWordPackageError& e) {
    throw TPdfError(e.what());
  }
}

// Whether `path` is a PDF file written to its end: the program may have been stopped while it
// wrote it.
bool WholePdf(const std::string& path) {
  std::string bytes;
  try {
    bytes = fs::ReadFileBytes(path);
  } catch (const std::exception&) {
    return false;
  }
  // The end-of-file marker may be followed by a line end.
  const size_t end = bytes.find_last_not_of(" \r\n\t");
  return bytes.starts_with("%PDF-") && end != std::string::npos &&
         std::string_view(bytes).substr(0, end + 1).ends_with("%%EOF");
}

// Why the run `status` of `program` made no PDF of the copy `name`.
TPdfError Failure(const std::string& program, std::optional<int> status, const std::string& name) {
  if (!status) return TPdfError(HungText(program), name, HungText(program));
  if (*status != 0) {
    const std::string ended = "\"" + program + "\" завершился с кодом " + std::to_string(*status) + ".";
    return TPdfError(ended, name, ended);
  }
  // The converter reports a document it could not read only on its output: no file is the sign.
  return TPdfError("Не удалось преобразовать \"" + name + "\" в PDF.", name,
                   "\"" + program + "\" не создал его PDF-файл.");
}

// Converts every one of `packages` into PDF in the private folder `folder`, in one run of the
// program, and returns the PDF files in their order. When an office program of the same profile
// runs already (in one of the process groups `helpers`), this run hands it the documents and
// waits until it has converted them.
std::vector<std::string> ConvertPackages(const std::string& profile, const std::vector<TPdfCopy>& packages,
                                         const std::string& folder, const std::vector<pid_t>& helpers) {
  if (packages.empty()) return {};
  std::vector<std::string> targets;
  for (const TPdfCopy& package : packages) {
    targets.push_back(Target(package.file, "pdf", folder));
    std::error_code ec;
    // A copy left over from an earlier conversion must not pass for this one's.
    stdfs::remove(targets.back(), ec);
  }
  std::vector<std::string> argv = OfficeCommand(profile);
  for (const std::string& option : {std::string("--convert-to"), std::string("pdf"), std::string("--outdir"), folder}) {
    argv.push_back(option);
  }
  for (const TPdfCopy& package : packages) argv.push_back(package.file);
  const std::optional<int> status = RunOffice(argv, helpers, folder);
  for (size_t i = 0; i < packages.size(); ++i) {
    // A PDF made is kept however the program ended; after an end that was no success only a
    // whole one.
    const bool made = status == 0 ? stdfs::exists(targets[i]) : WholePdf(targets[i]);
    if (!made) throw Failure(argv[0], status, packages[i].name);
  }
  return targets;
}

// Puts the finished PDF `pdf` at `target`, which only ever holds a whole file.
void Deliver(const std::string& pdf, const std::string& target) {
  try {
    fs::ReplaceFile(target, [&](const std::string& part) {
      std::error_code moved;
      stdfs::rename(pdf, part, moved);
      if (moved) stdfs::copy_file(pdf, part);
    });
  } catch (const std::exception& e) {
    throw TPdfError("Не удалось записать \"" + target + "\": " + e.what());
  }
}

}  // namespace

std::vector<std::string> ConvertToPdf(const std::vector<std::string>& sources, const std::string& outFolder) {
  if (sources.empty()) return {};
  const fs::TPrivateFolder work("zemdesk_office_");
  // The packages, each named like its source so that its PDF is.
  std::vector<TPdfCopy> packages;
  for (const std::string& source : sources) {
    xml::TXmlDocument word;
    if (!word.Load(source)) throw TPdfError("Не удалось прочитать \"" + source + "\": " + word.ParseError());
    packages.push_back({source, Target(source, "docx", work.Path())});
    WritePackage(word, packages.back().file);
  }
  // The program writes its lock and temporary files beside the PDF it makes: the user's folder
  // receives only the finished PDF files.
  const std::vector<std::string> pdfs = ConvertPackages(Profile(work), packages, work.Path(), {});
  // The folder is made when it is missing, as the office program makes its own.
  std::error_code ec;
  stdfs::create_directories(outFolder, ec);
  std::vector<std::string> targets;
  for (const std::string& pdf : pdfs) {
    targets.push_back(Target(pdf, "pdf", outFolder));
    Deliver(pdf, targets.back());
  }
  return targets;
}

TPdfConverter::TPdfConverter() : work_(std::make_unique<fs::TPrivateFolder>("zemdesk_office_")) {
  try {
    profile_ = Profile(*work_);
    office_ = StartWatchedOffice(OfficeCommand(profile_), work_->Path());
  } catch (const std::exception&) {
    // Convert starts the program again and reports what fails.
  }
}

TPdfConverter::~TPdfConverter() {
  // The program ends its helpers on the request; one that does not end is stopped.
  if (office_) office_->End(SIGTERM, std::chrono::steady_clock::now() + kEndTimeout);
}

void TPdfConverter::Add(const xml::TXmlDocument& word, const std::string& name) {
  std::erase_if(copies_, [&](const TPdfCopy& copy) { return copy.name == name; });
  // The office program is given plain file names of the converter's own making.
  const std::string package = work_->Path() + "copy" + std::to_string(++count_) + ".docx";
  WritePackage(word, package);
  copies_.push_back({name, package});
}

std::vector<TPdfCopy> TPdfConverter::Convert() {
  if (profile_.empty()) profile_ = Profile(*work_);
  std::vector<TPdfCopy> pdfs = copies_;
  std::vector<pid_t> helpers;
  if (office_) helpers.push_back(office_->Group());
  const std::vector<std::string> files = ConvertPackages(profile_, copies_, work_->Path(), helpers);
  for (size_t i = 0; i < pdfs.size(); ++i) pdfs[i].file = files[i];
  return pdfs;
}

}  // namespace zemdesk::office
