#include "_common/packaging.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "_common/earlier_package.h"
#include "_common/export_guard.h"
#include "_common/files.h"
#include "platform/db/dataset.h"
#include "platform/fs/paths.h"
#include "platform/fs/private_folder.h"
#include "platform/process/group_process.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"
#include "platform/zip/zip_archive.h"

namespace zemdesk {
namespace stdfs = std::filesystem;

namespace {

// The signing request has one path a line: a path with a line break would add a line of its own.
void RefuseLineBreak(std::string_view path) {
  if (path.find_first_of("\r\n") == std::string_view::npos) return;
  throw std::runtime_error(text::Format("Имя файла \"%s\" содержит перевод строки.", {std::string(path)}));
}

// The request is written in the ANSI code page: a name with a character outside it would reach the
// signer with "?" in its place, naming no file, and the file would go unsigned.
void RefuseOutsideCodePage(const std::string& path) {
  if (text::AnsiToUtf8(text::Utf8ToAnsi(path)) == path) return;
  throw std::runtime_error(text::Format(
      "Имя файла \"%s\" содержит символы вне кодовой страницы Windows-1251: программа подписи не найдет его. "
      "Переименуйте файл.",
      {path}));
}

}  // namespace

void AddSignFile(TSignFiles* list, std::string_view path) {
  if (!list) return;
  RefuseLineBreak(path);
  if (list->size() >= kMaxSignFiles) {
    throw std::runtime_error(text::Format("В списке файлов для подписи уже %d файлов.", {static_cast<int>(kMaxSignFiles)}));
  }
  list->emplace_back(path);
}

std::string SafeFileName(std::string_view name) {
  const size_t cut = name.find_last_of("/\\");
  const std::string base(cut == std::string_view::npos ? name : name.substr(cut + 1));
  if (base.empty() || base == "." || base == "..") {
    throw std::runtime_error(text::Format("Недопустимое имя файла \"%s\".", {std::string(name)}));
  }
  RefuseLineBreak(base);
  return base;
}

bool PreparePackageFolder(std::string_view folder, std::string_view packagePrefix) {
  const std::string native = fs::NativePath(folder);
  std::error_code ec;
  if (stdfs::is_directory(native, ec)) {
    if (stdfs::is_empty(native, ec) && !ec) return true;
    if (!packagePrefix.empty() && HoldsOnlyEarlierPackage(folder, packagePrefix)) {
      for (const auto& entry : stdfs::directory_iterator(native, ec)) stdfs::remove_all(entry.path(), ec);
      if (!ec && stdfs::is_empty(native, ec) && !ec) return true;
      ui::ShowError(text::Format("Не удалось удалить прежний пакет из папки \"%s\".", {std::string(folder)}));
      return false;
    }
    ui::ShowError(text::Format("Папка \"%s\" не пуста. Для пакета выберите новую или пустую папку.", {std::string(folder)}));
    return false;
  }
  if (stdfs::exists(native, ec) || !MakeDirectory(folder)) {
    ui::ShowError(text::Format("Не удалось создать папку \"%s\".", {std::string(folder)}));
    return false;
  }
  return true;
}

std::string UniqueFileName(std::string_view folder, std::string_view name) {
  const std::string base = SafeFileName(name);
  const std::string prefix = fs::IncludeTrailingDelimiter(folder);
  const auto taken = [&prefix](const std::string& candidate) {
    return fs::FileExists(prefix + candidate) || fs::FileExists(prefix + candidate + ".sig");
  };
  if (!taken(base)) return base;
  const size_t dot = base.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > 0;
  const std::string stem = hasExtension ? base.substr(0, dot) : base;
  const std::string extension = hasExtension ? base.substr(dot) : std::string();
  for (int n = 2;; ++n) {
    std::string candidate = stem + "_" + std::to_string(n) + extension;
    if (!taken(candidate)) return candidate;
  }
}

std::string SaveBlobToUniqueFile(std::string_view folder, std::string_view fileName, const db::TField* field,
                                 TSignFiles* list) {
  if (!field || field->IsNull()) return {};
  std::string name = UniqueFileName(folder, fileName);
  SaveBlobToFile(folder, name, field, list);
  return name;
}

bool SaveBlobToFile(std::string_view folder, std::string_view fileName, const db::TField* field, TSignFiles* list) {
  if (!field || field->IsNull()) return false;
  const std::string path = fs::IncludeTrailingDelimiter(folder) + SafeFileName(fileName);
  if (!fs::DirectoryExists(folder)) MakeDirectory(folder);
  field->SaveToFile(path);
  AddSignFile(list, path);
  return true;
}

namespace {

// How long the signer may run: the setting ZEMDESK_SIGN_TIMEOUT in seconds, else half an hour,
// time enough for a person to enter a token's PIN.
std::chrono::milliseconds SignTimeout() {
  const char* setting = std::getenv("ZEMDESK_SIGN_TIMEOUT");
  double seconds = 0;
  if (!setting || !text::TryStrToFloat(setting, seconds) || !(seconds > 0) || seconds > 86400) seconds = 1800;
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

std::string RequestText(const TSignFiles& files) {
  std::string text;
  for (const std::string& path : files) {
    RefuseLineBreak(path);
    RefuseOutsideCodePage(path);
    text += fs::NativePath(path) + "\r\n";
  }
  return text::Utf8ToAnsi(text);
}

}  // namespace

bool SignFiles(std::string_view programFolder, const TSignFiles& files) {
  std::string requestText;
  try {
    requestText = RequestText(files);
  } catch (const std::exception& e) {
    ui::ShowError(e.what());
    return false;
  }
  const fs::TPrivateFolder temp("zemdesk_sign_");
  const std::string request = temp.Path() + "sing.txt";
  fs::WriteFileBytes(request, requestText);
  const std::string folder = fs::IncludeTrailingDelimiter(programFolder);
  // Resolved here: the child changes into the program folder before it starts the program.
  const std::string program = stdfs::absolute(fs::NativePath(folder + "Win64\\sign.exe")).string();
  const std::chrono::milliseconds limit = SignTimeout();
  std::optional<int> code;
  try {
    // A group of its own, so that a signer that never ends is stopped with whatever it started;
    // watched, so that it does not outlive a host that dies while it waits for a PIN.
    process::TStartOptions options;
    options.workFolder = fs::NativePath(folder);
    options.watched = true;
    process::TGroupProcess signer({program, request}, options);
    code = signer.WaitUntil(std::chrono::steady_clock::now() + limit);
  } catch (const process::TStartError& e) {
    ui::ShowError(text::Format("%s: %s", {program, std::string(std::strerror(e.Error()))}));
    return false;
  }
  if (!code) {
    ui::ShowError(text::Format("Программа подписи %s не завершилась за %d с и остановлена.",
                               {program, static_cast<long long>((limit.count() + 999) / 1000)}));
    return false;
  }
  if (*code != 0) {
    ui::ShowError(text::Format("Программа подписи %s завершилась с ошибкой (код %d).", {program, *code}));
    return false;
  }
  return true;
}

namespace {

struct TPackedFile {
  std::string entry;  // relative name with "/"
  stdfs::path path;
};

// Every file below the folder except the archive, in a stable order, and the subfolders seen.
std::vector<TPackedFile> CollectFiles(const stdfs::path& root, const stdfs::path& archive, std::vector<stdfs::path>& folders) {
  std::vector<TPackedFile> files;
  for (const auto& item : stdfs::recursive_directory_iterator(root)) {
    if (item.is_directory()) {
      folders.push_back(item.path());
      continue;
    }
    if (!item.is_regular_file() || item.path() == archive) continue;
    // The archive's part that another packing is writing now is not the package's.
    if (item.path().parent_path() == archive.parent_path() && fs::IsPartName(item.path().filename().string(), archive.filename().string())) {
      continue;
    }
    files.push_back({item.path().lexically_relative(root).generic_string(), item.path()});
  }
  std::sort(files.begin(), files.end(), [](const TPackedFile& a, const TPackedFile& b) { return a.entry < b.entry; });
  return files;
}

// The archive read back must hold exactly the files written, each with a sound CRC.
void VerifyArchive(const stdfs::path& archive, const std::vector<TPackedFile>& files) {
  std::vector<std::string> expected;
  for (const auto& f : files) expected.push_back(f.entry);
  std::vector<std::string> found;
  for (const auto& e : zip::ReadZipEntries(archive.string())) found.push_back(e.name);
  std::sort(found.begin(), found.end());
  if (found != expected) throw std::runtime_error("Zip-архив не содержит всех файлов папки.");
}

// Removes only what went into the archive, then the subfolders left empty (deepest first).
void DeletePacked(const std::vector<TPackedFile>& files, std::vector<stdfs::path> folders) {
  for (const auto& f : files) stdfs::remove(f.path);
  std::sort(folders.begin(), folders.end(), [](const stdfs::path& a, const stdfs::path& b) {
    return a.native().size() > b.native().size();
  });
  for (const auto& folder : folders) {
    std::error_code ec;
    if (stdfs::is_empty(folder, ec)) stdfs::remove(folder, ec);
  }
}

// The verified archive moved from the private folder to its place; across file systems copied
// under a part name first, so that a copy cut short, by a full disk or a kill, never leaves half an
// archive under the archive's name for the user to send.
void PlaceArchive(const stdfs::path& made, const stdfs::path& archive) {
  std::error_code ec;
  stdfs::rename(made, archive, ec);
  if (!ec) return;
  fs::ReplaceFile(archive.string(), [&made](const std::string& part) { stdfs::copy_file(made, part); });
}

}  // namespace

bool ZipFolder(std::string_view folder, std::string_view name, bool deletePacked) {
  const stdfs::path root = fs::NativePath(folder);
  const stdfs::path archive = root / (fs::NativePath(std::string(name)) + ".zip");
  std::vector<TPackedFile> files;
  std::vector<stdfs::path> folders;
  try {
    stdfs::remove(archive);
    // What a packing killed while it placed its archive left is no file of the package.
    fs::RemoveDeadParts(archive.parent_path().string(), archive.filename().string());
    files = CollectFiles(root, archive, folders);
    // Made aside and placed only once it reads back whole: the folder never holds a half-made
    // archive that a user could send.
    const fs::TPrivateFolder aside("zemdesk_zip_");
    const stdfs::path made = stdfs::path(aside.Path()) / "package.zip";
    zip::TZipWriter writer(made.string());
    for (const auto& f : files) writer.AddNativeFile(f.entry, f.path.string());
    writer.Close();
    VerifyArchive(made, files);
    PlaceArchive(made, archive);
  } catch (...) {
    ui::ShowError(CurrentErrorText());
    return false;
  }
  if (deletePacked) {
    try {
      DeletePacked(files, std::move(folders));
    } catch (...) {
      ui::ShowError(CurrentErrorText());
    }
  }
  return stdfs::exists(archive);
}

}  // namespace zemdesk
