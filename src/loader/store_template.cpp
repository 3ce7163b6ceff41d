#include "loader/store_template.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "loader/full_disk.h"
#include "loader/layer_access.h"
#include "loader/store_names.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;
namespace stdfs = std::filesystem;

namespace {

const char* const kTemplateName = "EGRN_Template.fdb";

std::function<void(const std::string& part)>& TemplateCopied() {
  static std::function<void(const std::string& part)> hook;
  return hook;
}

// The template copied into a part file beside `store`, put under the store's name only while it
// still holds `expected`; nothing this upload made is left on any way out. The new store's file.
zemdesk::fs::TFileId PlaceTemplate(const std::string& pattern, const std::string& dbPath, const std::string& store,
                                   const std::optional<zemdesk::fs::TFileId>& expected,
                                   const std::function<void()>& checkHeld) {
  // A store the user made read-only stays as it is, as a write into it would have left it.
  if (expected && zemdesk::fs::IsReadOnlyFile(store)) {
    throw NoFreshStart(dbPath, std::make_error_code(std::errc::permission_denied));
  }
  const std::string part = store + ".part" + std::to_string(::getpid());
  zemdesk::fs::TFileId made;
  try {
    // Every user whom the project folder lets in uploads into the store, as into its lock file,
    // whatever this one's umask and the template's mode: set through the descriptor that made the
    // copy, before it bears the store's name. A part this upload did not make (the name was taken
    // before its copy began) is not its to change or remove.
    made = zemdesk::fs::CopyFileBytes(pattern, part, 0666);
  } catch (const std::system_error& e) {
    throw NoFreshStart(dbPath, e.code());
  }
  if (TemplateCopied()) TemplateCopied()(part);
  // The copy is known by the descriptor that made it, never by its name looked up again: what took
  // the part's name since is not this upload's, and is neither moved nor removed.
  const auto removeCopy = [&] {
    if (zemdesk::fs::FileIdOf(part) == made) std::remove(part.c_str());
  };
  try {
    checkHeld();
    if (zemdesk::fs::FileIdOf(part) != made) {
      throw std::runtime_error(text::Format(
          "В папке проекта \"%s\" новая база сведений ЕГРН не начата: копию шаблона \"%s\" подменил другой файл. Он "
          "оставлен как есть; удалите его, затем повторите загрузку.",
          {dbPath, std::filesystem::path(part).filename().string()}));
    }
    if (zemdesk::fs::RenameOver(part, store, expected)) return made;
  } catch (const std::system_error& e) {
    removeCopy();
    throw NoFreshStart(dbPath, e.code());
  } catch (...) {
    removeCopy();
    throw;
  }
  removeCopy();
  throw std::runtime_error(text::Format(
      "В папке проекта \"%s\" новая база сведений ЕГРН не начата: пока копировался шаблон, под именем \"%s\" появилась "
      "база, которую положила туда другая загрузка. Она оставлена как есть; повторите загрузку.",
      {dbPath, kStoreName}));
}

// Throws, naming the store and what to change, where this user may not write it: a store made
// read-only, or one another user made writable by no one but themselves (as the engine makes its
// files), which the others could neither load into nor start afresh. The engine's own refusal would
// name neither.
void RefuseStoreNotWritable(const std::string& store) {
  struct stat status {};
  if (::stat(store.c_str(), &status) != 0) return;
  if (::faccessat(AT_FDCWD, store.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES) return;
  if ((status.st_mode & 0222) == 0) {
    throw std::runtime_error(text::Format(
        "Базу сведений ЕГРН \"%s\" нельзя изменить: файл доступен только для чтения. Разрешите запись в этот файл, "
        "затем повторите загрузку.",
        {store}));
  }
  if (status.st_uid == ::geteuid()) return;
  throw std::runtime_error(text::Format(
      "Базу сведений ЕГРН \"%s\" нельзя изменить: ее создал другой пользователь, не разрешив запись остальным. "
      "Разрешите запись в этот файл всем, кто загружает в базу, затем повторите загрузку.",
      {store}));
}

}  // namespace

void SetTemplateCopiedHook(std::function<void(const std::string& part)> hook) { TemplateCopied() = std::move(hook); }

std::runtime_error NoFreshStart(const std::string& dbPath, const std::error_code& error) {
  // A full disk is no matter of the folder's rights: the user makes room, not a change of rights.
  if (zemdesk::fs::IsDiskFull(error)) return TFullDisk(dbPath, "не удалось начать новую базу сведений ЕГРН");
  return std::runtime_error(text::Format(
      "В папке проекта \"%s\" не удалось начать новую базу сведений ЕГРН: %s. Проверьте право записи в эту папку.",
      {dbPath, error.message()}));
}

std::optional<zemdesk::fs::TFileId> PrepareStoreFile(const std::string& appPath, const std::string& dbPath,
                                                     const std::string& dbName, const std::function<void()>& checkHeld) {
  std::error_code error;
  if (!stdfs::is_directory(dbPath, error)) {
    throw std::runtime_error(text::Format("Не найдена папка проекта \"%s\".", {dbPath}));
  }
  RefuseOtherThanFile(dbPath, kStoreName);
  const std::string store = dbPath + kStoreName;
  RefuseStoreNotWritable(store);
  RefuseUnwritableLayers(dbPath);
  if (dbName == kStoreName) {
    if (!stdfs::exists(store, error)) {
      throw std::runtime_error(text::Format(
          "Не найдена база сведений ЕГРН \"%s\". Новую базу начинает загрузка через базу проекта (%s или %s).",
          {store, "Проект.mdb", "Квадра.mdb"}));
    }
    return std::nullopt;
  }
  const std::optional<zemdesk::fs::TFileId> seen = zemdesk::fs::FileIdOf(store);
  const std::string pattern = appPath + kTemplateName;
  if (!std::ifstream(pattern, std::ios::binary)) {
    const int readError = errno;
    const std::string mend = readError == EACCES ? "Разрешите чтение этого файла всем, кто загружает в базу, затем "
                                                   "повторите загрузку."
                                                 : "Переустановите программу.";
    throw std::runtime_error(text::Format("Не удалось прочитать шаблон базы сведений ЕГРН \"%s\": %s. %s",
                                          {pattern, std::string(std::strerror(readError)), mend}));
  }
  // The template reaches the store's name only whole: a start cut short leaves the earlier store
  // in place, and a program still reading that store keeps reading it.
  return PlaceTemplate(pattern, dbPath, store, seen, checkHeld);
}

}  // namespace regfeed
