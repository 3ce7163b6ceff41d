#include "loader/store_aside.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "loader/aside_owner.h"
#include "loader/layer_names.h"
#include "loader/store.h"
#include "loader/store_hold.h"
#include "loader/store_names.h"
#include "loader/store_template.h"
#include "loader/xml_files.h"
#include "platform/firebird/firebird.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/plural.h"

namespace regfeed {

namespace stdfs = std::filesystem;
namespace text = zemdesk::text;
namespace fb = zemdesk::firebird;

namespace {

bool NotBefore(const timespec& time, const timespec& since) {
  return time.tv_sec != since.tv_sec ? time.tv_sec > since.tv_sec : time.tv_nsec >= since.tv_nsec;
}

// The register layers of `folder` whose files (a part of a table, a save's part file or journal)
// changed at `since` or later, in the order they are written: an upload that moved the store aside
// then had begun to rebuild them from its own store.
std::vector<std::string> LayersChangedSince(const std::string& folder, const timespec& since) {
  std::set<std::string> changed;
  std::error_code error;
  for (stdfs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (name.starts_with('~')) name.erase(0, 1);
    struct stat status {};
    if (::lstat(entry->path().c_str(), &status) == 0 && NotBefore(status.st_ctim, since)) changed.insert(name.substr(0, name.find('.')));
  }
  std::vector<std::string> names;
  for (const char* layer : kRegisterLayers) {
    if (changed.contains(layer)) names.push_back(layer);
  }
  return names;
}

// What the user learns of the layers `cut` that the cut upload rebuilt from its store, once the
// previous store is back at `placed`: its loaded files are queued again so that the next upload
// rebuilds every layer from it; where none can be, the user is told to rebuild them.
std::string RequeueForLayers(const std::string& placed, const std::vector<std::string>& cut) {
  std::string layers;
  for (const std::string& layer : cut) layers += (layers.empty() ? "" : ", ") + layer;
  const std::string told = text::Format("Прерванная загрузка успела перестроить по своим файлам слои %s", {layers});
  std::string failure;
  int queued = 0;
  try {
    fb::TFbDatabase store;
    store.Open(placed, fb::TFbCharSet::Win1251);
    queued = RequeueLoadedFiles(store);
  } catch (const std::exception& e) {
    failure = text::Format(" (файлы прежней базы не поставлены в очередь загрузки: %s)", {std::string(e.what())});
  }
  if (queued == 0) {
    return told + failure + ", и они не совпадают с базой: перестройте их, загрузив файлы сведений ЕГРН снова.";
  }
  return text::Format("%s: %d %s прежней базы снова %s в очередь, их загрузка перестроит слои по базе.",
                      {told, queued, text::Plural(queued, "файл", "файла", "файлов"),
                       text::Plural(queued, "поставлен", "поставлены", "поставлены")});
}

}  // namespace

namespace {

// Waits while the upload that set aside the previous store of `folder` still runs on this machine
// (stopped by its user, or about to learn that it lost its lock): that store is its own, to which it
// may yet come back. Throws where that upload ran on another computer, whose end this one cannot
// see, and where the record of whose the store is cannot be read: it may name an upload that runs.
void WaitForAsideOwner(const std::string& folder, const TStoreWait& wait) {
  std::string who;
  TAsideOwnerState state = AsideOwnerState(folder, who);
  if (state == TAsideOwnerState::kRunning) {
    zemdesk::fs::WaitForLock(
        [&] {
          state = AsideOwnerState(folder, who);
          return state != TAsideOwnerState::kRunning;
        },
        [&folder, &who] {
          return text::Format(
              "В папке проекта \"%s\" прежнюю базу сведений ЕГРН отложила загрузка через базу проекта, которая еще не "
              "закончилась (%s), хотя и потеряла блокировку: загрузка начнется, когда та закончит.",
              {folder, who});
        },
        wait);
  }
  if (state == TAsideOwnerState::kElsewhere) {
    throw std::runtime_error(text::Format(
        "В папке проекта \"%s\" лежит \"%s\" - прежняя база сведений ЕГРН, которую отложила загрузка через базу "
        "проекта на другом компьютере (%s). Идет ли та загрузка, отсюда не видно, а вернуть базу на место, пока она "
        "идет, значило бы потерять то, что та загрузит. Когда та загрузка закончится, а прежняя база так и останется "
        "отложенной, удалите файл \"%s\", затем повторите загрузку: прежняя база вернется на место.",
        {folder, kPreviousStoreName, who, kPreviousOwnerName}));
  }
  if (state == TAsideOwnerState::kUnread) {
    throw std::runtime_error(text::Format(
        "В папке проекта \"%s\" лежит \"%s\" - прежняя база сведений ЕГРН, отложенная загрузкой через базу проекта, "
        "но файл \"%s\", где записано, чья это загрузка, прочитать не удалось (%s). Вернуть базу на место, пока та "
        "загрузка, может быть, идет, значило бы потерять то, что она загрузит. Разрешите чтение этого файла всем, кто "
        "загружает в базу, затем повторите загрузку.",
        {folder, kPreviousStoreName, kPreviousOwnerName, who}));
  }
}

}  // namespace

std::string SettleLeftAside(const std::string& folder, TStoreLock& lock, const TStoreWait& wait) {
  const std::string previous = folder + kPreviousStoreName;
  const std::string placed = folder + kStoreName;
  WaitForAsideOwner(folder, wait);
  std::error_code error;
  const stdfs::file_type type = stdfs::symlink_status(previous, error).type();
  if (type == stdfs::file_type::not_found || type == stdfs::file_type::none) {
    RemoveLeftOwner(folder);
    return {};
  }
  RefuseOtherThanFile(folder, kPreviousStoreName);
  RefuseOtherThanFile(folder, kStoreName);
  RefuseOpenStore(placed, kPreviousBackStep);
  // The move aside, the upload's first step, is the last change of the previous store's entry.
  struct stat aside {};
  const std::vector<std::string> cut =
      ::lstat(previous.c_str(), &aside) == 0 ? LayersChangedSince(folder, aside.st_ctim) : std::vector<std::string>{};
  const std::optional<zemdesk::fs::TFileId> left = zemdesk::fs::FileIdOf(placed);
  lock.CheckHeld();
  std::string failure;
  try {
    if (!zemdesk::fs::RenameOver(previous, placed, left)) failure = "под этим именем только что появился другой файл";
  } catch (const std::system_error& e) {
    failure = e.code().message();
  }
  if (!failure.empty()) {
    throw std::runtime_error(text::Format(
        "В папке проекта \"%s\" лежит \"%s\" - прежняя база сведений ЕГРН, оставленная прерванной загрузкой; вернуть "
        "ее на место под именем \"%s\" не удалось: %s. Верните ее сами, затем повторите загрузку.",
        {folder, kPreviousStoreName, kStoreName, failure}));
  }
  RemoveOwnerRecord(folder);
  const std::string told = text::Format(
      "Загрузка в базу сведений ЕГРН \"%s\" была прервана: прежняя база возвращена на место из файла \"%s\", файлы "
      "прерванной загрузки в ней не сохранены.",
      {placed, kPreviousStoreName});
  return cut.empty() ? told : told + " " + RequeueForLayers(placed, cut);
}

TAsideStore::TAsideStore(TdmFib& store)
    : store_(store), folder_(zemdesk::fs::IncludeTrailingDelimiter(store.dbPath)) {
  std::error_code error;
  if (!IsProjectDatabase(store_.dbName) || !stdfs::is_directory(folder_, error)) return;
  const TStoreHold hold(store_);
  const std::string placed = folder_ + kStoreName, previous = folder_ + kPreviousStoreName;
  RefuseOtherThanFile(folder_, kStoreName);
  RefuseOpenStore(placed, kFreshStartStep);
  started_ = true;
  const std::optional<zemdesk::fs::TFileId> found = zemdesk::fs::FileIdOf(placed);
  if (!found) return;
  try {
    // The record comes first: a store set aside always says whose it is.
    owner_ = std::make_unique<TAsideOwner>(folder_, *found);
    store_.Holds.Check();
    if (!zemdesk::fs::RenameOver(placed, previous, std::nullopt)) {
      throw std::system_error(std::make_error_code(std::errc::file_exists));
    }
    if (zemdesk::fs::FileIdOf(previous) != found) {
      // Another program's file came under the name between the look and the move: it goes back.
      zemdesk::fs::RenameOver(previous, placed, std::nullopt);
      throw std::system_error(std::make_error_code(std::errc::file_exists));
    }
  } catch (const std::system_error& e) {
    Unstart();
    throw NoFreshStart(folder_, e.code());
  } catch (...) {
    Unstart();
    throw;
  }
  aside_ = found;
  previous_ = previous;
}

void TAsideStore::Unstart() {
  started_ = false;
  if (owner_) owner_->Remove();
  owner_.reset();
}

TAsideStore::~TAsideStore() {
  try {
    Settle();
  } catch (...) {
    // Nothing to tell at destruction: the next holder of the store puts the previous one back.
  }
}

void TAsideStore::Settle() { End(store_.Loaded()); }

void TAsideStore::GiveBack() { End(false); }

void TAsideStore::End(bool keepNew) {
  if (!std::exchange(started_, false)) return;
  // A holder that lost the lock leaves both stores as they are: the next holder settles them once
  // this upload is over, as after a kill.
  if (store_.Holds.Lost()) return;
  store_.Holds.Check();
  const TStoreHold hold(store_);
  const std::string placed = folder_ + kStoreName;
  std::error_code error;
  if (keepNew) {
    if (previous_.empty()) return;
    // Only the store this upload set aside goes.
    if (zemdesk::fs::FileIdOf(previous_) == aside_) stdfs::remove(previous_, error);
    if (!error) return owner_->Remove();
    throw std::runtime_error(text::Format(
        "Прежняя база сведений ЕГРН \"%s\" не удалена (%s): удалите ее сами, иначе следующая загрузка вернет ее на место "
        "новой \"%s\".",
        {previous_, error.message(), placed}));
  }
  store_.Disconnect();
  RefuseOpenStore(placed,
                  previous_.empty() ? "ни один файл в нее не загружен, и она была бы удалена" : kPreviousBackStep);
  if (previous_.empty()) {
    if (store_.Started && zemdesk::fs::FileIdOf(placed) == store_.Started) stdfs::remove(placed, error);
    store_.WriteLog("Ни один файл не загружен: новая база сведений ЕГРН \"%s\" не оставлена.", {placed});
    return;
  }
  store_.Holds.Check();
  std::string failure;
  try {
    // Only over the new store this upload made, or where it made none.
    if (!zemdesk::fs::RenameOver(previous_, placed, store_.Started)) {
      failure = text::Format("под именем \"%s\" лежит не та база, которую начала эта загрузка", {std::string(kStoreName)});
    }
  } catch (const std::system_error& e) {
    failure = e.code().message();
  }
  if (!failure.empty()) {
    throw std::runtime_error(text::Format(
        "Прежняя база сведений ЕГРН осталась в файле \"%s\": ее не удалось вернуть на место (%s).", {previous_, failure}));
  }
  owner_->Remove();
  store_.WriteLog("Ни один файл не загружен: база сведений ЕГРН \"%s\" оставлена прежней.", {placed});
}

}  // namespace regfeed
