#include "loader/layer_access.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <set>

#include "loader/layer_names.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;
namespace stdfs = std::filesystem;

namespace {

// The names of `layers`, quoted, with commas between them.
std::string Quoted(const std::set<std::string>& layers) {
  std::string names;
  for (const std::string& layer : layers) names += (names.empty() ? "\"" : ", \"") + layer + "\"";
  return names;
}

// Whether `folder` lies on a file system mounted read-only: no one's rights there let anyone write.
bool OnReadOnlyFileSystem(const std::string& folder) {
  struct statvfs system {};
  return ::statvfs(folder.c_str(), &system) == 0 && (system.f_flag & ST_RDONLY) != 0;
}

}  // namespace

void RefuseUnwritableLayers(const std::string& folder) {
  std::set<std::string> anotherUsers, readOnly;
  std::error_code error;
  for (stdfs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    // A table's files are those of its name as spelled, whatever their extension.
    const std::string stem = entry->path().stem().string();
    if (std::find(std::begin(kRegisterLayers), std::end(kRegisterLayers), stem) == std::end(kRegisterLayers)) continue;
    struct stat status {};
    if (!zemdesk::fs::IsReadOnlyFile(entry->path().string()) || ::lstat(entry->path().c_str(), &status) != 0) continue;
    // Another user's file that grants writing to its owner alone, not one made read-only on purpose.
    const bool another = status.st_uid != ::geteuid() && (status.st_mode & 0222) != 0;
    (another ? anotherUsers : readOnly).insert(stem);
  }
  if ((!anotherUsers.empty() || !readOnly.empty()) && OnReadOnlyFileSystem(folder)) {
    throw std::runtime_error(text::Format(
        "Слои ЕГРН в папке проекта \"%s\" нельзя перестроить: папка лежит на файловой системе, доступной только для "
        "чтения, где никакие права записи не помогут. Перенесите проект на диск, доступный для записи (или подключите "
        "этот диск для записи), затем повторите загрузку.",
        {folder}));
  }
  if (!anotherUsers.empty()) {
    throw std::runtime_error(text::Format(
        "Слои ЕГРН в папке проекта \"%s\" нельзя перестроить: файлы слоев %s создал другой пользователь, не разрешив "
        "запись остальным. Разрешите запись в эти файлы всем, кто загружает в базу, затем повторите загрузку.",
        {folder, Quoted(anotherUsers)}));
  }
  if (!readOnly.empty()) {
    throw std::runtime_error(text::Format(
        "Слои ЕГРН в папке проекта \"%s\" нельзя перестроить: файлы слоев %s открыты только для чтения. Разрешите "
        "запись в них, затем повторите загрузку.",
        {folder, Quoted(readOnly)}));
  }
}

}  // namespace regfeed
